#include "interpreter/operators.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "interpreter/arithmetic.h"
#include "interpreter/console.h"
#include "interpreter/stack_guard.h"

namespace quillo {

namespace {

// Calls Rule<Op>(a, b) for the operator given at run time.
#define QUILLO_NUMERIC_OPERATORS(RULE)                                                             \
    switch (op) {                                                                                  \
    case TokenKind::Plus: return RULE<TokenKind::Plus>(a, b);                                      \
    case TokenKind::Minus: return RULE<TokenKind::Minus>(a, b);                                    \
    case TokenKind::Star: return RULE<TokenKind::Star>(a, b);                                      \
    case TokenKind::Slash: return RULE<TokenKind::Slash>(a, b);                                    \
    case TokenKind::Percent: return RULE<TokenKind::Percent>(a, b);                                \
    case TokenKind::Power: return RULE<TokenKind::Power>(a, b);                                    \
    case TokenKind::Equal: return RULE<TokenKind::Equal>(a, b);                                    \
    case TokenKind::NotEqual: return RULE<TokenKind::NotEqual>(a, b);                              \
    case TokenKind::Less: return RULE<TokenKind::Less>(a, b);                                      \
    case TokenKind::Greater: return RULE<TokenKind::Greater>(a, b);                                \
    case TokenKind::LessEqual: return RULE<TokenKind::LessEqual>(a, b);                            \
    case TokenKind::GreaterEqual: return RULE<TokenKind::GreaterEqual>(a, b);                      \
    default: return Value();                                                                       \
    }

Value number_op(std::int64_t a, TokenKind op,
                std::int64_t b){QUILLO_NUMERIC_OPERATORS(integer_rule)}

Value float_op(double a, TokenKind op, double b){QUILLO_NUMERIC_OPERATORS(float_rule)}

#undef QUILLO_NUMERIC_OPERATORS

Value string_op(Value left, TokenKind op, const Value& right) {
    switch (op) {
    case TokenKind::Plus:
        if (left.unshared()) {
            // A temporary (such as the left part of a + b + c) is extended
            // in place instead of copied.
            left.text_mut() += right.text();
            return left;
        } else {
            std::string joined;
            joined.reserve(left.text().size() + right.text().size());
            joined += left.text();
            joined += right.text();
            return Value::string(std::move(joined));
        }
    case TokenKind::Equal: return Value::boolean(left.text() == right.text());
    case TokenKind::NotEqual: return Value::boolean(left.text() != right.text());
    default: return Value();
    }
}

Value boolean_op(bool a, TokenKind op, bool b) {
    switch (op) {
    case TokenKind::And: return Value::boolean(a && b);
    case TokenKind::Or: return Value::boolean(a || b);
    case TokenKind::Equal: return Value::boolean(a == b);
    case TokenKind::NotEqual: return Value::boolean(a != b);
    default: return Value();
    }
}

} // namespace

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
    if (left.kind() != right.kind()) return Value();
    switch (left.kind()) {
    case Value::Number: return number_op(left.as_number(), op, right.as_number());
    case Value::Float: return float_op(left.as_float(), op, right.as_float());
    case Value::String: return string_op(std::move(left), op, right);
    case Value::Boolean: return boolean_op(left.as_boolean(), op, right.as_boolean());
    default: return Value();
    }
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

TokenKind compound_operator(TokenKind assign) {
    switch (assign) {
    case TokenKind::PlusAssign: return TokenKind::Plus;
    case TokenKind::MinusAssign: return TokenKind::Minus;
    case TokenKind::StarAssign: return TokenKind::Star;
    case TokenKind::SlashAssign: return TokenKind::Slash;
    default: return assign;
    }
}

} // namespace quillo
