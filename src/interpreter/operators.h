// The binary operators of the language.
#pragma once

#include <cstdint>

#include "interpreter/value.h"
#include "lexer/token.h"

namespace quillo {

// Applies a binary operator. Both operands must be of the same kind among
// numbers (wrapping 64-bit arithmetic), floats, texts (+, ==, !=) and
// booleans (and, or, ==, !=); every other combination gives null. Integer
// division or remainder by zero writes "Error: division by zero" to standard
// error and gives 0.
Value apply_binary(Value left, TokenKind op, Value right);

// Unary minus: integers wrap (the negation of the smallest integer is
// itself), floats change sign, every other kind gives null.
inline Value negate(const Value& v) {
    if (v.is(Value::Number))
        return Value::number(
            static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v.as_number())));
    if (v.is(Value::Float)) return Value::floating(-v.as_float());
    return Value();
}

// The operator of a compound assignment (+= gives +, and so on).
TokenKind compound_operator(TokenKind assign);

} // namespace quillo
