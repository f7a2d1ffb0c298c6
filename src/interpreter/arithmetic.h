// The rules of the binary operators: on two integers, two floats, two
// texts and two booleans (which operators take which is in
// operator_table.h).
//
// These are the only statement of those rules: the general operator
// (apply_binary) dispatches to them by operator, and the code tree's
// operator nodes and in-place updates call them directly with the operator
// fixed at compile time, so a fast path cannot compute anything the general
// rule would not.
#pragma once

#include <cmath>
#include <cstdint>

#include <string>
#include <utility>

#include "interpreter/operator_table.h"
#include "interpreter/value.h"

namespace quillo {

// Writes "Error: division by zero" (an integer division or remainder by 0).
void report_division_by_zero();

// Integer power with wrapping multiplication; the exponent is taken modulo
// 2^32 as an unsigned number.
std::int64_t integer_power(std::int64_t base, std::int64_t exponent);

// The truth of a comparison of two integers.
template <TokenKind Op> QUILLO_INLINE bool integer_compare(std::int64_t a, std::int64_t b) {
    static_assert(kIsComparison<Op>);
    if constexpr (Op == TokenKind::Less) return a < b;
    if constexpr (Op == TokenKind::Greater) return a > b;
    if constexpr (Op == TokenKind::LessEqual) return a <= b;
    if constexpr (Op == TokenKind::GreaterEqual) return a >= b;
    if constexpr (Op == TokenKind::Equal) return a == b;
    if constexpr (Op == TokenKind::NotEqual) return a != b;
}

// The truth of a comparison of two floats. Equality is within the machine
// epsilon, so 0.1 + 0.2 == 0.3 holds.
template <TokenKind Op> QUILLO_INLINE bool float_compare(double a, double b) {
    static_assert(kIsComparison<Op>);
    if constexpr (Op == TokenKind::Less) return a < b;
    if constexpr (Op == TokenKind::Greater) return a > b;
    if constexpr (Op == TokenKind::LessEqual) return a <= b;
    if constexpr (Op == TokenKind::GreaterEqual) return a >= b;
    if constexpr (Op == TokenKind::Equal) return std::fabs(a - b) < kFloatEpsilon;
    if constexpr (Op == TokenKind::NotEqual) return std::fabs(a - b) >= kFloatEpsilon;
}

// Op on two integers. Arithmetic wraps around in 64 bits.
template <TokenKind Op> QUILLO_INLINE Value integer_rule(std::int64_t a, std::int64_t b) {
    static_assert(kIsNumeric<Op>);
    const auto ua = static_cast<std::uint64_t>(a);
    const auto ub = static_cast<std::uint64_t>(b);
    if constexpr (kIsComparison<Op>) {
        return Value::boolean(integer_compare<Op>(a, b));
    } else if constexpr (Op == TokenKind::Plus) {
        return Value::number(static_cast<std::int64_t>(ua + ub));
    } else if constexpr (Op == TokenKind::Minus) {
        return Value::number(static_cast<std::int64_t>(ua - ub));
    } else if constexpr (Op == TokenKind::Star) {
        return Value::number(static_cast<std::int64_t>(ua * ub));
    } else if constexpr (Op == TokenKind::Slash) {
        if (b == 0) [[unlikely]] {
            report_division_by_zero();
            return Value::number(0);
        }
        // The one quotient that does not fit wraps, as negation does:
        // -9223372036854775808 / -1 is -9223372036854775808.
        if (b == -1) [[unlikely]]
            return Value::number(static_cast<std::int64_t>(0 - ua));
        return Value::number(a / b);
    } else if constexpr (Op == TokenKind::Percent) {
        // A remainder by zero is a division by zero. Dividing by -1 leaves
        // no remainder, also for the smallest integer, whose quotient
        // overflows.
        if (b == 0) [[unlikely]] {
            report_division_by_zero();
            return Value::number(0);
        }
        if (b == -1) [[unlikely]]
            return Value::number(0);
        return Value::number(a % b);
    } else {
        return Value::number(integer_power(a, b));
    }
}

// Op on two floats (IEEE arithmetic: no message, infinities and NaN).
template <TokenKind Op> QUILLO_INLINE Value float_rule(double a, double b) {
    static_assert(kIsNumeric<Op>);
    if constexpr (kIsComparison<Op>) {
        return Value::boolean(float_compare<Op>(a, b));
    } else if constexpr (Op == TokenKind::Plus) {
        return Value::floating(a + b);
    } else if constexpr (Op == TokenKind::Minus) {
        return Value::floating(a - b);
    } else if constexpr (Op == TokenKind::Star) {
        return Value::floating(a * b);
    } else if constexpr (Op == TokenKind::Slash) {
        return Value::floating(a / b);
    } else if constexpr (Op == TokenKind::Percent) {
        return Value::floating(std::fmod(a, b));
    } else {
        return Value::floating(std::pow(a, b));
    }
}

// Op on two booleans: `and`, `or`, and equality; null for any other.
template <TokenKind Op> QUILLO_INLINE Value boolean_rule(bool a, bool b) {
    if constexpr (Op == TokenKind::And)
        return Value::boolean(a && b);
    else if constexpr (Op == TokenKind::Or)
        return Value::boolean(a || b);
    else if constexpr (Op == TokenKind::Equal)
        return Value::boolean(a == b);
    else if constexpr (Op == TokenKind::NotEqual)
        return Value::boolean(a != b);
    else
        return Value();
}

// Op on two texts: `+` joins them, `==` and `!=` compare them; null for any
// other. The right text goes after the left one in the left one's buffer
// when nobody has appended past it there (see Value), so that a text grown
// a piece at a time is copied only as its buffer grows.
template <TokenKind Op> Value text_rule(Value left, const Value& right) {
    if constexpr (Op == TokenKind::Plus) {
        left.append_text(right.text());
        return left;
    } else if constexpr (Op == TokenKind::Equal) {
        return Value::boolean(left.text() == right.text());
    } else if constexpr (Op == TokenKind::NotEqual) {
        return Value::boolean(left.text() != right.text());
    } else {
        return Value();
    }
}

// Op on any two values: the rule for their kind when both are of one kind
// that Op takes, null otherwise.
template <TokenKind Op> Value general_rule(Value left, Value right) {
    if (left.kind() != right.kind()) return Value();
    switch (left.kind()) {
    case Value::Number:
        if constexpr (kIsNumeric<Op>) return integer_rule<Op>(left.as_number(), right.as_number());
        break;
    case Value::Float:
        if constexpr (kIsNumeric<Op>) return float_rule<Op>(left.as_float(), right.as_float());
        break;
    case Value::String:
        if constexpr (kRow<Op>.texts) return text_rule<Op>(std::move(left), right);
        break;
    case Value::Boolean:
        if constexpr (kRow<Op>.booleans)
            return boolean_rule<Op>(left.as_boolean(), right.as_boolean());
        break;
    default: break;
    }
    return Value();
}

} // namespace quillo
