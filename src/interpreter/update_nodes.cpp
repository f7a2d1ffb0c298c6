#include "interpreter/update_nodes.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "interpreter/builtin_interface.h"
#include "interpreter/display.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/warnings.h"

namespace quillo {

namespace {

// Op on a variable's text, where it is kept: the text rule extends a text
// that no other value shares in place (and copies a shared one first). Out
// of line, so that the numeric paths of the update nodes keep no registers
// for it.
template <TokenKind Op> [[gnu::noinline]] void update_text(Value& slot, const Value& rhs) {
    slot = text_rule<Op>(std::move(slot), rhs);
}

// `x = x + e`, `x += e` and the like where e neither mentions x nor calls
// anything: e cannot read or change x, so it is evaluated first, which no
// program can tell apart from reading x first. The variable's own storage
// is then updated in place when the result goes back to where x was read
// from: a number is replaced there, and a text is extended there (copied
// first if another value shares it), so building a text piece by piece
// costs time in proportion to its length, not to its square.
// With warnings (see warnings.h), what an update reports when its general
// rule gives null: the places of the operator and of the names involved.
struct UpdateWatch {
    Warnings* warnings;
    WatchSite* site;      // the operator
    WatchSite* name_site; // the updated name, where it is read
    Symbol name;
    WatchSite* operand_site = nullptr; // the operand, when it is a name
    Symbol operand;
};

// Reports a null update: an undefined name where it is read, or else the
// kinds the operator does not take.
[[gnu::noinline]] void report_update(const UpdateWatch& watch, TokenKind op, const Value& old,
                                     const Value& rhs) {
    Warnings& w = *watch.warnings;
    const auto undefined = [&](const Value& v, WatchSite* site, Symbol name) {
        if (site == nullptr || !v.is_unset() || name == "null") return false;
        w.report(*site, [&] { return undefined_message(name.text()); });
        return true;
    };
    if (undefined(old, watch.name_site, watch.name) ||
        undefined(rhs, watch.operand_site, watch.operand))
        return;
    w.report(*watch.site, [&] { return operator_message(old.kind(), op, rhs.kind()); });
}

template <TokenKind Op, typename R> struct UpdateNode final : StmtNode {
    UpdateNode(Kind k, Symbol n, R r) : StmtNode(k), name(n.id()), operand(std::move(r)) {}
    void exec(Interpreter& in) const override {
        decltype(auto) rhs = operand.get(in);
        if constexpr (R::kNode) {
            if (in.stopped()) return;
        }
        if (Value* slot = in.environment().own_slot(name)) {
            if (slot->is(Value::Number) && rhs.is(Value::Number)) {
                *slot = integer_rule<Op>(slot->as_number(), rhs.as_number());
                return;
            }
            if (slot->is(Value::Float) && rhs.is(Value::Float)) {
                *slot = float_rule<Op>(slot->as_float(), rhs.as_float());
                return;
            }
            if constexpr (kRow<Op>.texts) {
                if (slot->is(Value::String) && rhs.is(Value::String)) {
                    update_text<Op>(*slot, rhs);
                    return;
                }
            }
        }
        update(in, rhs);
    }
    // Any other pair, or a variable read from a binding the write does not
    // replace (an outer call's): the general rule, and an ordinary write.
    [[gnu::noinline]] void update(Interpreter& in, const Value& rhs) const {
        Environment& env = in.environment();
        Value result = binary<Op>(env.read(name), rhs);
        if (watch != nullptr && result.is_null()) report_update(*watch, Op, env.read(name), rhs);
        env.set(name, std::move(result));
    }
    std::uint32_t name;
    R operand;
    std::unique_ptr<const UpdateWatch> watch; // only with warnings
};

// The built-in of the given name when the call calls it (a built-in of a
// call's name always wins over a user function), else null.
const BuiltinEntry* called_builtin(const Expr::Call& call, std::string_view name) {
    const BuiltinEntry* entry = builtin_named(call.name.text());
    return entry != nullptr && entry->name == name ? entry : nullptr;
}

// Whether an expression can neither read the variable `name` nor run any
// code that might (a call).
bool independent_of(const Expr& expr, Symbol name) {
    return std::visit(
        [&](const auto& e) -> bool {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Expr::Identifier>) {
                return !(e.name == name);
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                return false;
            } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                return independent_of(*e.left, name) && independent_of(*e.right, name);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                return independent_of(*e.operand, name);
            } else if constexpr (std::is_same_v<T, Expr::Array>) {
                for (const Expr& x : e.elements) {
                    if (!independent_of(x, name)) return false;
                }
                return true;
            } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                for (const DictEntry& x : e.entries) {
                    if (!independent_of(*x.value, name)) return false;
                }
                return true;
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                return independent_of(*e.object, name) && independent_of(*e.index, name);
            } else if constexpr (std::is_same_v<T, Expr::Range>) {
                return independent_of(*e.start, name) && independent_of(*e.end, name);
            } else {
                return true; // literals
            }
        },
        expr.node);
}

// The update node for `name op= operand`.
template <TokenKind Op>
StmtPtr make_update_node(StmtNode::Kind kind, Symbol name, Operand operand,
                         std::unique_ptr<const UpdateWatch> watch) {
    return std::visit(
        [&](auto&& r) -> StmtPtr {
            using R = std::decay_t<decltype(r)>;
            auto node = std::make_unique<UpdateNode<Op, R>>(kind, name, std::move(r));
            node->watch = std::move(watch);
            return node;
        },
        std::move(operand));
}

StmtPtr make_update(StmtNode::Kind kind, Symbol name, TokenKind op, const Expr& operand,
                    std::uint32_t op_offset, std::uint32_t name_offset) {
    if (!independent_of(operand, name)) return nullptr;
    Operand shape;
    std::unique_ptr<const UpdateWatch> watch;
    if (Warnings* w = compiling_watched()) {
        // Watched code updates in place only with a name or a literal
        // operand, whose null the update itself can explain.
        const auto* operand_name = std::get_if<Expr::Identifier>(&operand.node);
        if (operand_name != nullptr) {
            shape = NameOperand{operand_name->name.id()};
        } else {
            shape = compile_operand(operand);
            if (!std::holds_alternative<LiteralOperand>(shape)) return nullptr;
        }
        auto made = std::make_unique<UpdateWatch>(
            UpdateWatch{w, w->site(op_offset), w->site(name_offset), name, nullptr, Symbol()});
        if (operand_name != nullptr) {
            made->operand_site = w->site(operand_name->offset);
            made->operand = operand_name->name;
        }
        watch = std::move(made);
    } else {
        shape = compile_operand(operand);
    }
    // The operators of the compound assignments.
    return dispatch_operator(
        op,
        [&]<TokenKind Op>() -> StmtPtr {
            if constexpr (kRow<Op>.compound != TokenKind::Eof) {
                return make_update_node<Op>(kind, name, std::move(shape), std::move(watch));
            } else {
                return nullptr;
            }
        },
        []() -> StmtPtr { return nullptr; });
}

// `xs = push(xs, e)` where e neither mentions xs nor calls anything: the
// item is appended to the variable's own array (copied first only if
// another value shares it), so building an array item by item costs time
// in proportion to its length, not to its square. As with the call, e is
// evaluated only when xs holds an array, and after xs is read; e cannot
// change xs.
struct PushUpdateNode final : StmtNode {
    PushUpdateNode(Kind k, Symbol n, ExprPtr e) : StmtNode(k), name(n.id()), item(std::move(e)) {}
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        Environment& env = in.environment();
        if (!env.read(name).is(Value::Array)) {
            if (site != nullptr) report(env.read(name));
            env.set(name, Value());
            return;
        }
        Value v = item->eval(in);
        if (in.stopped()) return;
        if (Value* slot = env.own_slot(name)) {
            push_item(*slot, std::move(v));
            return;
        }
        const Value& array = env.read(name);
        // The array was read from a binding that the assignment does not
        // write (an outer function's variable): the result is a new array
        // in this scope.
        Value result = array;
        push_item(result, std::move(v));
        env.set(name, std::move(result));
    }
    // With warnings (see warnings.h): what the call's watched node would
    // say of a push onto what is no array.
    [[gnu::noinline]] void report(const Value& held) const {
        warnings->report(*site, [&] {
            return std::string("`push` cannot use ") + kind_name(held.kind()) +
                   ": the call yields null";
        });
    }
    std::uint32_t name;
    ExprPtr item;
    Warnings* warnings = nullptr;
    WatchSite* site = nullptr;
};

// `let xs = push(xs, e)` or `xs = push(xs, e)`: the push update node when it
// applies.
StmtPtr make_push_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.size() < 2 || called_builtin(*call, "push") == nullptr)
        return nullptr;
    const auto* array = std::get_if<Expr::Identifier>(&call->args[0].node);
    if (array == nullptr || !(array->name == name) || !independent_of(call->args[1], name))
        return nullptr;
    auto node = std::make_unique<PushUpdateNode>(kind, name, compile_expr(call->args[1]));
    if (Warnings* warnings = compiling_watched()) {
        node->warnings = warnings;
        node->site = warnings->site(call->offset);
    }
    return node;
}

// `s = concat(s, e1, e2, ...)` where no e mentions s or calls anything: when
// s holds a text that the assignment would replace, the display texts of
// the e's are appended to it where it is (copied first if another value
// shares it), so building a text piece by piece costs time in proportion
// to its length, not to its square. The e's are all evaluated before the
// text changes, so a run stopped among them leaves s as it was, as the
// call would. Otherwise the call runs as written.
struct ConcatUpdateNode final : StmtNode {
    ConcatUpdateNode(Kind k, Symbol n, const BuiltinEntry& c, std::vector<ExprPtr> a)
        : StmtNode(k), name(n.id()), concat(c), args(std::move(a)) {}
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        Environment& env = in.environment();
        Value* slot = env.own_slot(name);
        if (slot == nullptr || !slot->is(Value::String)) {
            Value result = call_builtin(in, concat, args.arguments(in));
            in.check_stop();
            if (in.stopped()) return;
            env.set(name, std::move(result));
            return;
        }
        const std::size_t count = args.size() - 1;
        ValueBuffer<8> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = args[i + 1].eval(in);
        if (in.stopped()) return;
        std::string& text = env.own_slot(name)->text_mut();
        for (std::size_t i = 0; i < count; ++i) {
            if (values[i].is(Value::String)) {
                text += values[i].text();
            } else {
                append_display(text, values[i]);
            }
        }
    }
    std::uint32_t name;
    const BuiltinEntry& concat;
    ArgumentNodes args; // the call's, s first
};

StmtPtr make_concat_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.empty()) return nullptr;
    const BuiltinEntry* concat = called_builtin(*call, "concat");
    if (concat == nullptr) return nullptr;
    const auto* text = std::get_if<Expr::Identifier>(&call->args[0].node);
    if (text == nullptr || !(text->name == name)) return nullptr;
    for (std::size_t i = 1; i < call->args.size(); ++i) {
        if (!independent_of(call->args[i], name)) return nullptr;
    }
    return std::make_unique<ConcatUpdateNode>(kind, name, *concat, compile_list(call->args));
}

// `let x = x op e` or `x = x op e`: the update node when it applies.
StmtPtr make_assign_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* binary = std::get_if<Expr::Binary>(&value.node);
    if (binary == nullptr) return nullptr;
    const auto* left = std::get_if<Expr::Identifier>(&binary->left->node);
    if (left == nullptr || !(left->name == name)) return nullptr;
    return make_update(kind, name, binary->op.kind, *binary->right, binary->op.offset,
                       left->offset);
}

} // namespace

StmtPtr compile_assign_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    // Watched code keeps the updates (see make_update and PushUpdateNode for
    // what they report).
    if (StmtPtr update = make_assign_update(kind, name, value)) return update;
    if (StmtPtr update = make_push_update(kind, name, value)) return update;
    return make_concat_update(kind, name, value);
}

StmtPtr compile_compound_update(Symbol name, TokenKind op, const Expr& operand,
                                std::uint32_t op_offset, std::uint32_t name_offset) {
    return make_update(StmtNode::Kind::Other, name, op, operand, op_offset, name_offset);
}

} // namespace quillo
