#include "interpreter/update_nodes.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "interpreter/builtin_interface.h"
#include "interpreter/evaluation.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/places.h"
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

// What an update reports, with warnings, when its general rule gives null:
// an undefined name where it is read, or else the kinds the operator does
// not take. Ordinary code uses NoUpdateWatch, which reports nothing and
// takes no room.
struct NoUpdateWatch {
    static void on_null(TokenKind, const Value&, const Value&) {}
};

struct UpdateWatch {
    Warnings* warnings;
    WatchSite* site;      // the operator
    WatchSite* name_site; // the updated name, where it is read
    Symbol name;
    WatchSite* operand_site = nullptr; // the operand, when it is a name
    Symbol operand;

    [[gnu::noinline]] void on_null(TokenKind op, const Value& old, const Value& rhs) const {
        Warnings& w = *warnings;
        const auto undefined = [&](const Value& v, WatchSite* at, Symbol n) {
            if (at == nullptr || !v.is_unset() || n == "null") return false;
            w.report(*at, [&] { return undefined_message(n.text()); });
            return true;
        };
        if (undefined(old, name_site, name) || undefined(rhs, operand_site, operand)) return;
        w.report(*site, [&] { return operator_message(old.kind(), op, rhs.kind()); });
    }
};

// `x = x + e`, `x += e` and the like where e neither mentions x nor calls
// anything: e cannot read or change x, so it is evaluated first, which no
// program can tell apart from reading x first. The variable's own storage
// is then updated in place when the result goes back to where x was read
// from: a number is replaced there, and a text is extended there (copied
// first if another value shares it), so building a text piece by piece
// costs time in proportion to its length, not to its square.
template <TokenKind Op, typename R, typename Watch, typename P> struct UpdateNode final : StmtNode {
    UpdateNode(Kind k, P p, R r, Watch w)
        : StmtNode(k), place(p), operand(std::move(r)), watch(std::move(w)) {}
    void exec(Interpreter& in) const override {
        decltype(auto) rhs = operand.get(in);
        if constexpr (R::kNode) {
            if (in.stopped()) return;
        }
        if (Value* slot = place.own(in)) {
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
        Value result = binary<Op>(place.read(in), rhs);
        if (result.is_null()) watch.on_null(Op, place.read(in), rhs);
        place.set(in, std::move(result));
    }
    P place;
    R operand;
    [[no_unique_address]] Watch watch;
};

// Whether an expression can neither read the variable `name` nor run any
// code that might change it (a call, unless the compiler knows that calls
// keep the caller's variables: see Compiler).
bool independent_of(const Expr& expr, Symbol name, bool calls_keep = false) {
    if (const auto* id = std::get_if<Expr::Identifier>(&expr.node)) return !(id->name == name);
    if (std::holds_alternative<Expr::Call>(expr.node) && !calls_keep) return false;
    bool independent = true;
    for_each_child(expr, [&](const Expr& child) {
        independent = independent && independent_of(child, name, calls_keep);
    });
    return independent;
}

template <TokenKind Op, typename Watch>
StmtPtr make_update_node(const Compiler& c, StmtNode::Kind kind, Symbol name, Operand operand,
                         Watch watch) {
    return with_place(c, name, [&](auto place) {
        using P = decltype(place);
        return std::visit(
            [&](auto&& r) -> StmtPtr {
                using R = std::decay_t<decltype(r)>;
                return std::make_unique<UpdateNode<Op, R, Watch, P>>(kind, place, std::move(r),
                                                                     std::move(watch));
            },
            std::move(operand));
    });
}

// The update node for `name op= operand`, when the operator has an
// in-place form (the operators of the compound assignments).
StmtPtr make_update(Compiler& c, StmtNode::Kind kind, Symbol name, TokenKind op,
                    const Expr& operand, std::uint32_t op_offset, std::uint32_t name_offset) {
    if (!independent_of(operand, name, c.calls_keep_variables())) return nullptr;
    return dispatch_operator<is_compound>(
        op,
        [&]<TokenKind Op>() -> StmtPtr {
            {
                Warnings* w = c.warnings();
                if (w == nullptr)
                    return make_update_node<Op>(c, kind, name, compile_operand(c, operand),
                                                NoUpdateWatch{});
                // Watched code updates in place only with a name or a
                // literal operand, whose null the update itself can explain.
                UpdateWatch watch{w,       w->site(op_offset), w->site(name_offset), name, nullptr,
                                  Symbol()};
                Operand shape;
                if (const auto* id = std::get_if<Expr::Identifier>(&operand.node)) {
                    shape = NameOperand{id->name.id()};
                    watch.operand_site = w->site(id->offset);
                    watch.operand = id->name;
                } else {
                    shape = compile_operand(c, operand);
                    if (!std::holds_alternative<LiteralOperand>(shape)) return nullptr;
                }
                return make_update_node<Op>(c, kind, name, std::move(shape), watch);
            }
        },
        []() -> StmtPtr { return nullptr; });
}

// The general path of the in-place nodes: the call as written, its value
// stored unless the run was stopped.
template <typename P>
[[gnu::noinline]] void run_call(Interpreter& in, const ExprPtr& call, const P& place) {
    Value result = call->eval(in);
    if (in.stopped()) return;
    place.set(in, std::move(result));
}

// `x = f(x, e)` for a built-in f whose in-place form appends one item
// (push), where e neither mentions x nor calls anything. As with the call,
// e is evaluated only when x holds a value of the target kind, and after x
// is read; e cannot change x. Any other case runs the call as written
// (compiled as any call is, so with warnings it reports as a call does).
template <typename P> struct AppendNode final : StmtNode {
    AppendNode(Kind k, P p, const InPlaceUpdate& u, ExprPtr i, ExprPtr c)
        : StmtNode(k), place(p), target(u.target), append(u.append), item(std::move(i)),
          call(std::move(c)) {}
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        if (!place.read(in).is(target)) return run_call(in, call, place);
        Value v = item->eval(in);
        if (in.stopped()) return;
        if (Value* slot = place.own(in)) return append(*slot, std::move(v));
        // The value was read from a binding that the assignment does not
        // write (an outer call's variable): the result is a new value in
        // this scope.
        Value result = place.read(in);
        append(result, std::move(v));
        place.set(in, std::move(result));
    }
    P place;
    Value::Kind target;
    void (*append)(Value&, Value);
    ExprPtr item;
    ExprPtr call;
};

// `x = f(x, e1, e2, ...)` for a built-in f whose in-place form appends all
// the other arguments (concat), where no e mentions x or calls anything.
// The e's are all evaluated before the value changes, so a run stopped
// among them leaves x as it was, as the call would.
template <typename P> struct AppendAllNode final : StmtNode {
    AppendAllNode(Kind k, P p, const InPlaceUpdate& u, std::vector<ExprPtr> e, ExprPtr c)
        : StmtNode(k), place(p), update(u), extra(std::move(e)), call(std::move(c)) {}
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        const Value* slot = place.own(in);
        if (slot == nullptr || !slot->is(update.target)) return run_call(in, call, place);
        ValueBuffer<4> values(extra.size());
        for (std::size_t i = 0; i < extra.size(); ++i)
            values[i] = extra[i]->eval(in);
        if (in.stopped()) return;
        update.append_all(*place.own(in), values.data(), extra.size());
    }
    P place;
    const InPlaceUpdate& update;
    std::vector<ExprPtr> extra; // the arguments after x
    ExprPtr call;
};

// The built-in a call calls, for a call of a defined built-in (which
// always wins over a variable of its name); else null.
const BuiltinEntry* defined_builtin(const Expr::Call& call) {
    const BuiltinEntry* entry = builtin_named(call.name.text());
    return entry != nullptr && !entry->extended ? entry : nullptr;
}

// `let x = f(x, ...)` or `x = f(x, ...)`: the in-place node when it applies.
StmtPtr make_in_place_call(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.empty()) return nullptr;
    const BuiltinEntry* builtin = defined_builtin(*call);
    if (builtin == nullptr || builtin->traits.update == nullptr ||
        call->args.size() < builtin->minimum)
        return nullptr;
    const auto* target = std::get_if<Expr::Identifier>(&call->args[0].node);
    if (target == nullptr || !(target->name == name)) return nullptr;
    const InPlaceUpdate& update = *builtin->traits.update;
    const std::size_t taken = update.append != nullptr ? 1 : call->args.size() - 1;
    if (taken >= call->args.size()) return nullptr;
    for (std::size_t i = 1; i <= taken; ++i) {
        if (!independent_of(call->args[i], name, c.calls_keep_variables())) return nullptr;
    }
    std::vector<ExprPtr> extra;
    for (std::size_t i = 1; i <= taken; ++i)
        extra.push_back(compile_expr(c, call->args[i]));
    ExprPtr whole = compile_expr(c, value);
    return with_place(c, name, [&](auto place) -> StmtPtr {
        using P = decltype(place);
        if (update.append != nullptr)
            return std::make_unique<AppendNode<P>>(kind, place, update, std::move(extra[0]),
                                                   std::move(whole));
        return std::make_unique<AppendAllNode<P>>(kind, place, update, std::move(extra),
                                                  std::move(whole));
    });
}

// `let x = x op e` or `x = x op e`: the update node when it applies.
StmtPtr make_assign_update(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* binary = std::get_if<Expr::Binary>(&value.node);
    if (binary == nullptr) return nullptr;
    const auto* left = std::get_if<Expr::Identifier>(&binary->left->node);
    if (left == nullptr || !(left->name == name)) return nullptr;
    return make_update(c, kind, name, binary->op.kind, *binary->right, binary->op.offset,
                       left->offset);
}

} // namespace

StmtPtr compile_assign_update(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value) {
    if (StmtPtr update = make_assign_update(c, kind, name, value)) return update;
    return make_in_place_call(c, kind, name, value);
}

std::optional<std::size_t> moving_argument(const Compiler& c, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.empty() || call->args.size() > kInlineArguments ||
        builtin_named(call->name.text()) != nullptr || !c.calls_keep_variables() ||
        c.warnings() != nullptr || !c.frame_variable(name.id()) || call->name == name)
        return std::nullopt;
    for (std::size_t i = 0; i < call->args.size(); ++i) {
        const auto* arg = std::get_if<Expr::Identifier>(&call->args[i].node);
        if (arg == nullptr || !(arg->name == name)) continue;
        for (std::size_t j = i + 1; j < call->args.size(); ++j) {
            if (!independent_of(call->args[j], name, true)) return std::nullopt;
        }
        return i;
    }
    return std::nullopt;
}

StmtPtr compile_compound_update(Compiler& c, Symbol name, TokenKind op, const Expr& operand,
                                std::uint32_t op_offset, std::uint32_t name_offset) {
    return make_update(c, StmtNode::Kind::Other, name, op, operand, op_offset, name_offset);
}

} // namespace quillo
