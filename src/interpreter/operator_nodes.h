// The binary operators in the code tree: the rule every operator node
// applies, and the compilation of an operator expression into its node.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>

#include "interpreter/arithmetic.h"
#include "interpreter/code.h"
#include "interpreter/interpreter.h"
#include "interpreter/operators.h"

namespace quillo {

// Op on two operands, taken as the operand shapes give them (a reference
// to a variable's or a node's value, or a temporary that may be moved
// from, as `a + b + c` does to extend its left text in place).
template <TokenKind Op, typename A, typename B> QUILLO_INLINE Value binary(A&& left, B&& right) {
    if constexpr (kIsNumeric<Op>) {
        if (left.is(Value::Number) && right.is(Value::Number))
            return integer_rule<Op>(left.as_number(), right.as_number());
        if (left.is(Value::Float) && right.is(Value::Float))
            return float_rule<Op>(left.as_float(), right.as_float());
    } else if constexpr (Op == TokenKind::And || Op == TokenKind::Or) {
        if (left.is(Value::Boolean) && right.is(Value::Boolean)) {
            return Value::boolean(Op == TokenKind::And ? left.as_boolean() && right.as_boolean()
                                                       : left.as_boolean() || right.as_boolean());
        }
    }
    return apply_binary(Value(std::forward<A>(left)), Op, Value(std::forward<B>(right)));
}

// The truth of Op on two operands, for conditions: comparisons of two
// integers or two floats make no value.
template <TokenKind Op, typename A, typename B>
QUILLO_INLINE bool binary_test(A&& left, B&& right) {
    if constexpr (kIsComparison<Op>) {
        if (left.is(Value::Number) && right.is(Value::Number))
            return integer_compare<Op>(left.as_number(), right.as_number());
        if (left.is(Value::Float) && right.is(Value::Float))
            return float_compare<Op>(left.as_float(), right.as_float());
    }
    return is_truthy(binary<Op>(std::forward<A>(left), std::forward<B>(right)));
}

// The three shapes of an operand (see operator_nodes.cpp): each gives its
// value through get(), a name and a literal by reference, a node as a
// temporary; kNode says whether getting it runs code.
struct NameOperand {
    static constexpr bool kNode = false;
    std::uint32_t id;
    QUILLO_INLINE const Value& get(Interpreter& in) const { return in.environment().get(id); }
};

struct LiteralOperand {
    static constexpr bool kNode = false;
    Value value;
    QUILLO_INLINE const Value& get(Interpreter&) const { return value; }
};

struct NodeOperand {
    static constexpr bool kNode = true;
    ExprPtr node;
    QUILLO_INLINE Value get(Interpreter& in) const { return node->eval(in); }
};

using Operand = std::variant<NameOperand, LiteralOperand, NodeOperand>;

// The shape an expression takes as an operand, compiled.
Operand compile_operand(const Expr& expr);

// Compiles `left op right` into the node for its operator and the shapes
// of its operands (see operator_nodes.cpp).
ExprPtr compile_binary(const Expr::Binary& binary);

} // namespace quillo
