// The binary operators in the code tree: the rule every operator node
// applies, and the compilation of an operator expression into its node.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <variant>

#include "interpreter/arithmetic.h"
#include "interpreter/code.h"
#include "interpreter/dict.h"
#include "interpreter/interpreter.h"
#include "interpreter/operators.h"

// Makes a lambda always inlined where it is called.
#define QUILLO_LAMBDA_INLINE __attribute__((always_inline))

namespace quillo {

// Op on two operands, taken as the operand shapes give them (a reference
// to a variable's or a node's value, or a temporary that may be moved
// from, as `a + b + c` does to extend its left text in place).
// `==` and `!=` compare two texts here too (text_rule's comparison, without
// the copies of the general path).
template <TokenKind Op>
inline constexpr bool kIsEquality = Op == TokenKind::Equal || Op == TokenKind::NotEqual;
template <TokenKind Op> QUILLO_INLINE bool text_equality(const Value& left, const Value& right) {
    return (left.text() == right.text()) == (Op == TokenKind::Equal);
}

template <TokenKind Op, typename A, typename B> QUILLO_INLINE Value binary(A&& left, B&& right) {
    if constexpr (kIsNumeric<Op>) {
        if (left.is(Value::Number) && right.is(Value::Number))
            return integer_rule<Op>(left.as_number(), right.as_number());
        if (left.is(Value::Float) && right.is(Value::Float))
            return float_rule<Op>(left.as_float(), right.as_float());
        if constexpr (kIsEquality<Op>) {
            if (left.is(Value::String) && right.is(Value::String))
                return Value::boolean(text_equality<Op>(left, right));
        }
    } else {
        if (left.is(Value::Boolean) && right.is(Value::Boolean))
            return boolean_rule<Op>(left.as_boolean(), right.as_boolean());
    }
    return apply_binary_to(std::forward<A>(left), Op, std::forward<B>(right));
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
        if constexpr (kIsEquality<Op>) {
            if (left.is(Value::String) && right.is(Value::String))
                return text_equality<Op>(left, right);
        }
    }
    return is_truthy(binary<Op>(std::forward<A>(left), std::forward<B>(right)));
}

// The shapes of an operand (see operator_nodes.cpp): each gives its value
// through get(), a name, a frame parameter and a literal by reference, a
// node as a temporary; kNode says whether getting it runs code.
//
// Each shape also has get_inline(): the value when it can be had without
// running code or calling out of line (a name, a literal, an element of an
// array, an operator on two numbers that computes inline), else false with
// nothing done. A statement that tries it first and leaves every other case
// to a general path of its own runs its common case with no call at all,
// so the compiler need not keep anything in saved registers for it. The
// values are the ones get() gives: the same rules compute them.
struct NameOperand {
    static constexpr bool kNode = false;
    std::uint32_t id;
    QUILLO_INLINE const Value& get(Interpreter& in) const { return in.environment().read(id); }
    QUILLO_INLINE bool get_inline(Interpreter& in, Value& out) const {
        out = get(in);
        return true;
    }
    QUILLO_INLINE bool test(Interpreter& in) const { return is_truthy(get(in)); }
};

// A parameter that lives in the frame (see parameter_slots.h), by its
// position.
struct SlotOperand {
    static constexpr bool kNode = false;
    std::uint32_t index;
    QUILLO_INLINE const Value& get(Interpreter& in) const { return in.environment().slot(index); }
    QUILLO_INLINE bool get_inline(Interpreter& in, Value& out) const {
        out = get(in);
        return true;
    }
    QUILLO_INLINE bool test(Interpreter& in) const { return is_truthy(get(in)); }
};

struct LiteralOperand {
    static constexpr bool kNode = false;
    Value value;
    QUILLO_INLINE const Value& get(Interpreter&) const { return value; }
    QUILLO_INLINE bool get_inline(Interpreter&, Value& out) const {
        out = value;
        return true;
    }
    QUILLO_INLINE bool test(Interpreter&) const { return is_truthy(value); }
};

struct NodeOperand {
    static constexpr bool kNode = true;
    ExprPtr node;
    QUILLO_INLINE Value get(Interpreter& in) const { return node->eval(in); }
    QUILLO_INLINE bool get_inline(Interpreter&, Value&) const { return false; }
    QUILLO_INLINE bool test(Interpreter& in) const { return node->test(in); }
};

using Operand = std::variant<NameOperand, LiteralOperand, NodeOperand, SlotOperand>;

// The value of an operand whose shape is known only at run time.
// (Tried in the order of how often each shape is a call's argument in the
// functions that are called most: those with their parameters in the
// frame.)
QUILLO_INLINE Value operand_value(Interpreter& in, const Operand& operand) {
    if (const auto* slot = std::get_if<SlotOperand>(&operand)) return slot->get(in);
    if (const auto* node = std::get_if<NodeOperand>(&operand)) return node->get(in);
    if (const auto* literal = std::get_if<LiteralOperand>(&operand)) return literal->value;
    return std::get<NameOperand>(operand).get(in);
}

// Gets two operands, left first, and applies f to them. A name on the left
// whose right operand is a node is copied before that node runs, since the
// node may change the variable (a call can) or move where it is kept.
template <typename L, typename R, typename F>
QUILLO_INLINE auto take_both(Interpreter& in, const L& left, const R& right, F f) {
    if constexpr (!L::kNode && R::kNode) {
        Value l = left.get(in);
        return f(std::move(l), right.get(in));
    } else {
        decltype(auto) l = left.get(in);
        return f(static_cast<decltype(l)&&>(l), right.get(in));
    }
}

// An operator on two operands of given shapes, itself usable as an operand
// shape: a statement that takes a value (an assignment) can then compute
// `a + b` inline instead of through an operator node. Both operands are
// always evaluated, left first (take_both).
template <TokenKind Op, typename L, typename R> struct BinaryOperand {
    static constexpr bool kNode = L::kNode || R::kNode;
    L left;
    R right;

    QUILLO_INLINE Value get(Interpreter& in) const {
        // Only a node operand can nest deeper; names and literals cannot
        // take the stack further.
        if constexpr (kNode) {
            if (in.check_stop()) return Value();
        }
        return take_both(in, left, right, [](auto&& l, auto&& r) QUILLO_LAMBDA_INLINE {
            return binary<Op>(std::forward<decltype(l)>(l), std::forward<decltype(r)>(r));
        });
    }

    QUILLO_INLINE bool test(Interpreter& in) const {
        if constexpr (kNode) {
            if (in.check_stop()) return false;
        }
        return take_both(in, left, right, [](auto&& l, auto&& r) QUILLO_LAMBDA_INLINE {
            return binary_test<Op>(std::forward<decltype(l)>(l), std::forward<decltype(r)>(r));
        });
    }

    // Two integers or two floats, under an operator whose rule for them
    // makes no call: every rule but a power, a float remainder, and an
    // integer division or remainder by zero (which reports).
    QUILLO_INLINE bool get_inline(Interpreter& in, Value& out) const {
        if constexpr (kNode || !kIsNumeric<Op> || Op == TokenKind::Power) {
            return false;
        } else {
            const Value& l = left.get(in);
            const Value& r = right.get(in);
            if (l.is(Value::Number) && r.is(Value::Number)) {
                if constexpr (Op == TokenKind::Slash || Op == TokenKind::Percent) {
                    if (r.as_number() == 0) return false;
                }
                out = integer_rule<Op>(l.as_number(), r.as_number());
                return true;
            }
            if constexpr (Op != TokenKind::Percent) {
                if (l.is(Value::Float) && r.is(Value::Float)) {
                    out = float_rule<Op>(l.as_float(), r.as_float());
                    return true;
                }
            }
            return false;
        }
    }
};

// The value of a literal: a number, float, text or truth literal, or a
// negated number literal (`-1`, `-0.5`), whose negation has no effect but
// its value, computed here once as the negation would compute it. Empty
// for any other expression.
std::optional<Value> literal_value(const Expr& expr);

// The shape an expression takes as an operand, compiled.
Operand compile_operand(Compiler& c, const Expr& expr);

// The entry of a dict under a text; null for anything but a dict and a
// text, and for a missing key.
// (Handed back as its two words, so that indexing keeps its result in
// registers on either path.)
RawValue dict_entry(const Value& object, const Value& key);

// The element of an array at a number in range; null when the object is no
// array, the key no number, or the number out of range.
QUILLO_INLINE const Value* array_element(const Value& object, const Value& key) {
    if (!object.is(Value::Array) || !key.is(Value::Number)) return nullptr;
    // Compared as unsigned: every negative index is out of range.
    const auto i = static_cast<std::uint64_t>(key.as_number());
    const std::span<const Value> items = object.items();
    return i < items.size() ? &items[i] : nullptr;
}

// The element of an array at a number, or the entry of a dict under a text;
// null for anything else (an index out of range, a missing key).
QUILLO_INLINE Value index_value(const Value& object, const Value& key) {
    if (object.is(Value::Array) && key.is(Value::Number)) {
        const Value* element = array_element(object, key);
        return element != nullptr ? *element : Value();
    }
    return Value::adopt(dict_entry(object, key));
}

// Indexing (`xs[i]`, `d["k"]`) as an operand shape: the object and the
// index are taken as an operator's operands are (take_both).
template <typename O, typename I> struct IndexOperand {
    static constexpr bool kNode = O::kNode || I::kNode;
    O object;
    I index;
    // With a watch (see evaluation.h), whose index_null hook sees the
    // object and the index when the value is null.
    template <typename W = Unwatched>
    QUILLO_INLINE Value get(Interpreter& in, const W& w = W()) const {
        if constexpr (kNode) {
            if (in.check_stop()) return Value();
        }
        return take_both(in, object, index, [&](auto&& o, auto&& i) QUILLO_LAMBDA_INLINE {
            Value v = index_value(o, i);
            if constexpr (!std::is_same_v<W, Unwatched>) {
                if (v.is_null()) w.index_null(o, i);
            }
            return v;
        });
    }
    QUILLO_INLINE bool test(Interpreter& in) const { return is_truthy(get(in)); }
    // An element of an array in range (index_value's first case).
    QUILLO_INLINE bool get_inline(Interpreter& in, Value& out) const {
        if constexpr (kNode) {
            return false;
        } else {
            const Value* element = array_element(object.get(in), index.get(in));
            if (element == nullptr) return false;
            out = *element;
            return true;
        }
    }
};

// Indexing by a text literal (`d.name`, `d["name"]`) as an operand shape:
// the key is known.
template <typename O> struct KeyOperand {
    static constexpr bool kNode = O::kNode;
    O object;
    Symbol key;
    QUILLO_INLINE Value get(Interpreter& in) const {
        if constexpr (kNode) {
            if (in.check_stop()) return Value();
        }
        decltype(auto) o = object.get(in);
        if (!o.is(Value::Dict)) return Value();
        const Value* found = o.entries().find(key);
        return found != nullptr ? *found : Value();
    }
    QUILLO_INLINE bool test(Interpreter& in) const { return is_truthy(get(in)); }
    QUILLO_INLINE bool get_inline(Interpreter&, Value&) const { return false; }
};

// Calls f with the shape an expression takes where a statement uses it:
// an operator of the given kind (kArithmetic: + - * / %, for assigned
// values; kConditions: the comparisons, `and` and `or`, for conditions) on
// two operands as a BinaryOperand of their shapes; for values also indexing
// and member access as an IndexOperand or KeyOperand; anything else as one
// of the operand shapes. The operands are compiled left first.
enum class ShapeUse { kArithmetic, kConditions };

template <ShapeUse Use, typename F> auto with_shape(Compiler& c, const Expr& expr, F&& f) {
    // The result of f, named: clang does not emit the virtual functions of
    // the nodes f makes when the lambdas below deduce their results.
    using Result = decltype(f(std::declval<NameOperand>()));
    // Watched code applies operators and indexing in nodes that can report
    // them.
    const bool watched = c.warnings() != nullptr;
    if (const auto* b = std::get_if<Expr::Binary>(&expr.node); b && !watched) {
        auto with_op = [&]<TokenKind Op>() -> Result {
            Operand left = compile_operand(c, *b->left);
            Operand right = compile_operand(c, *b->right);
            return std::visit(
                [&](auto&& l, auto&& r) -> Result {
                    using L = std::decay_t<decltype(l)>;
                    using R = std::decay_t<decltype(r)>;
                    return f(BinaryOperand<Op, L, R>{std::move(l), std::move(r)});
                },
                std::move(left), std::move(right));
        };
        // Arithmetic whose rule computes inline, for values; comparisons
        // and logic, for conditions.
        std::optional<Result> shaped = dispatch_operator(
            b->op.kind,
            [&]<TokenKind Op>() -> std::optional<Result> {
                constexpr bool arithmetic = kRow<Op>.kind == OperatorClass::Arithmetic;
                if constexpr (Use == ShapeUse::kArithmetic ? arithmetic && kRow<Op>.inline_rule
                                                           : !arithmetic) {
                    return with_op.template operator()<Op>();
                } else {
                    return std::nullopt;
                }
            },
            []() -> std::optional<Result> { return std::nullopt; });
        if (shaped) return std::move(*shaped);
    }
    if constexpr (Use == ShapeUse::kArithmetic) {
        if (const auto* e = std::get_if<Expr::Index>(&expr.node); e && !watched) {
            Operand object = compile_operand(c, *e->object);
            if (const auto* key = std::get_if<Expr::String>(&e->index->node)) {
                return std::visit(
                    [&](auto&& o) -> Result {
                        using O = std::decay_t<decltype(o)>;
                        return f(KeyOperand<O>{std::move(o), key->text});
                    },
                    std::move(object));
            }
            return std::visit(
                [&](auto&& o, auto&& i) -> Result {
                    using O = std::decay_t<decltype(o)>;
                    using I = std::decay_t<decltype(i)>;
                    return f(IndexOperand<O, I>{std::move(o), std::move(i)});
                },
                std::move(object), compile_operand(c, *e->index));
        }
    }
    return std::visit([&](auto&& v) -> Result { return f(std::move(v)); },
                      compile_operand(c, expr));
}

// Compiles `left op right` into the node for its operator and the shapes
// of its operands (see operator_nodes.cpp).
ExprPtr compile_binary(Compiler& c, const Expr::Binary& binary);

} // namespace quillo
