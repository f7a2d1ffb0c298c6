#include "interpreter/operators.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "interpreter/arithmetic.h"
#include "interpreter/console.h"
#include "interpreter/stack_guard.h"

namespace quillo {

void report_division_by_zero() {
    // A run being stopped has no further effects, and this message is one:
    // an operand's call may have stopped the run, and operator nodes do not
    // check for a stop themselves.
    if (stop_message() != nullptr) return;
    write_diagnostic("Error: division by zero\n");
}

std::int64_t integer_power(std::int64_t base, std::int64_t exponent) {
    auto e = static_cast<std::uint32_t>(static_cast<std::uint64_t>(exponent));
    std::uint64_t b = static_cast<std::uint64_t>(base);
    std::uint64_t result = 1;
    while (e != 0) {
        if (e & 1u) result *= b;
        b *= b;
        e >>= 1;
    }
    return static_cast<std::int64_t>(result);
}

Value apply_binary(Value left, TokenKind op, Value right) {
    return dispatch_operator(
        op, [&]<TokenKind Op>() { return general_rule<Op>(std::move(left), std::move(right)); },
        [] { return Value(); });
}

Value apply_binary_to(const Value& left, TokenKind op, const Value& right) {
    return apply_binary(left, op, right);
}

Value apply_binary_to(Value&& left, TokenKind op, const Value& right) {
    return apply_binary(std::move(left), op, right);
}

Value apply_binary_to(const Value& left, TokenKind op, Value&& right) {
    return apply_binary(left, op, std::move(right));
}

Value apply_binary_to(Value&& left, TokenKind op, Value&& right) {
    return apply_binary(std::move(left), op, std::move(right));
}

} // namespace quillo
