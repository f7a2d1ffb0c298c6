// The binary operators of the language.
#pragma once

#include <cstdint>

#include "interpreter/operator_table.h"
#include "interpreter/value.h"
#include "lexer/token.h"

namespace quillo {

// Applies a binary operator. Both operands must be of the same kind among
// numbers (wrapping 64-bit arithmetic), floats, texts (+, ==, !=) and
// booleans (and, or, ==, !=); every other combination gives null. Integer
// division or remainder by zero writes "Error: division by zero" to standard
// error and gives 0.
Value apply_binary(Value left, TokenKind op, Value right);

// apply_binary for operands a caller holds by reference (copied) or as
// temporaries (moved, so that `a + b + c` extends its left text in place).
// Out of line: the operator nodes call these only when their fast paths
// do not apply, and should not keep room for the copies.
Value apply_binary_to(const Value& left, TokenKind op, const Value& right);
Value apply_binary_to(Value&& left, TokenKind op, const Value& right);
Value apply_binary_to(const Value& left, TokenKind op, Value&& right);
Value apply_binary_to(Value&& left, TokenKind op, Value&& right);

// Unary minus: integers wrap (the negation of the smallest integer is
// itself), floats change sign, every other kind gives null.
inline Value negate(const Value& v) {
    if (v.is(Value::Number))
        return Value::number(
            static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v.as_number())));
    if (v.is(Value::Float)) return Value::floating(-v.as_float());
    return Value();
}

} // namespace quillo
