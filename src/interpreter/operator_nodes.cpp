// The code nodes of the binary operators, and their compilation.
//
// An operator node has its operator fixed in its type, and each operand in
// one of four shapes, also fixed in the type:
//
// - a name (`x`): its value is read where the variable keeps it, without
//   a virtual call or a copy;
// - a parameter that lives in the call's frame (parameter_slots.h): read
//   where the caller made the argument, in the same way;
// - a literal (`1`, `2.0`, `"a"`, `true`): a ready value kept in the node;
// - anything else: a code node, evaluated into a temporary.
//
// Two integers and two floats go straight to their rules (arithmetic.h);
// every other pair of values goes to the general operator (apply_binary),
// so that each shape computes exactly what the general rule computes. Both
// operands are always evaluated, left first: a name on the left whose
// right operand is a node is copied before that node runs, since the node
// may change the variable (a call can) or move where it is kept.
#include "interpreter/operator_nodes.h"

#include <type_traits>
#include <utility>
#include <variant>

#include "interpreter/dict.h"
#include "interpreter/evaluation.h"
#include "interpreter/interpreter.h"

namespace quillo {

namespace {

template <TokenKind Op, typename L, typename R> struct BinaryNode final : ExprNode {
    explicit BinaryNode(BinaryOperand<Op, L, R> o) : operation(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(operation.get(in)).release_raw();
    }
    bool test(Interpreter& in) const override { return operation.test(in); }
    BinaryOperand<Op, L, R> operation;
};

template <TokenKind Op> ExprPtr make_binary(Operand left, Operand right) {
    return std::visit(
        [](auto&& l, auto&& r) -> ExprPtr {
            using L = std::decay_t<decltype(l)>;
            using R = std::decay_t<decltype(r)>;
            return std::make_unique<BinaryNode<Op, L, R>>(
                BinaryOperand<Op, L, R>{std::move(l), std::move(r)});
        },
        std::move(left), std::move(right));
}

// Any operator the grammar allows that no value supports (a compound
// assignment's token in operator position, say): decided at run time by
// the general rule, which gives null.
struct GenericBinaryNode final : ExprNode {
    GenericBinaryNode(ExprPtr l, TokenKind o, ExprPtr r)
        : left(std::move(l)), op(o), right(std::move(r)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return evaluate_generic_binary(in, *left, op, *right, Unwatched()).release_raw();
    }
    ExprPtr left;
    TokenKind op;
    ExprPtr right;
};

} // namespace

std::optional<Value> literal_value(const Expr& expr) {
    if (const auto* e = std::get_if<Expr::Number>(&expr.node)) return Value::number(e->value);
    if (const auto* e = std::get_if<Expr::Float>(&expr.node)) return Value::floating(e->value);
    if (const auto* e = std::get_if<Expr::String>(&expr.node)) return Value::string(e->text.text());
    if (const auto* e = std::get_if<Expr::Boolean>(&expr.node)) return Value::boolean(e->value);
    if (const auto* e = std::get_if<Expr::Unary>(&expr.node); e && e->op.kind == TokenKind::Minus) {
        if (const auto* n = std::get_if<Expr::Number>(&e->operand->node))
            return negate(Value::number(n->value));
        if (const auto* f = std::get_if<Expr::Float>(&e->operand->node))
            return negate(Value::floating(f->value));
    }
    return std::nullopt;
}

Operand compile_operand(Compiler& c, const Expr& expr) {
    // Watched code reads names through nodes that can report them.
    if (const auto* e = std::get_if<Expr::Identifier>(&expr.node); e && c.warnings() == nullptr) {
        if (const std::optional<std::uint32_t> slot = c.slot_of(e->name.id()))
            return SlotOperand{*slot};
        return NameOperand{e->name.id()};
    }
    if (std::optional<Value> literal = literal_value(expr))
        return LiteralOperand{std::move(*literal)};
    return NodeOperand{compile_expr(c, expr)};
}

RawValue dict_entry(const Value& object, const Value& key) {
    if (object.is(Value::Dict) && key.is(Value::String)) {
        const Value* found = object.entries().find(std::string_view(key.text()));
        if (found != nullptr) return Value(*found).release_raw();
    }
    return Value().release_raw();
}

ExprPtr compile_binary(Compiler& c, const Expr::Binary& e) {
    // The operands are compiled left first, as the whole tree is compiled in
    // source order.
    return dispatch_operator(
        e.op.kind,
        [&]<TokenKind Op>() {
            Operand left = compile_operand(c, *e.left);
            return make_binary<Op>(std::move(left), compile_operand(c, *e.right));
        },
        [&] {
            ExprPtr left = compile_expr(c, *e.left);
            return ExprPtr(std::make_unique<GenericBinaryNode>(std::move(left), e.op.kind,
                                                               compile_expr(c, *e.right)));
        });
}
} // namespace quillo
