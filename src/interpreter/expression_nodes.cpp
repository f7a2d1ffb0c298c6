// The code nodes of expressions (other than the binary operators, see
// operator_nodes.cpp), and the compilation of an expression into them.
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "interpreter/builtin_interface.h"
#include "interpreter/code.h"
#include "interpreter/dict.h"
#include "interpreter/evaluation.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/ranges.h"

namespace quillo {

namespace {

// A literal: each evaluation hands the caller its own Value built from the stored one, so the
// node's value stays in place for the next run; test reads truthiness straight from the stored
// value.
struct ConstNode final : ExprNode {
    explicit ConstNode(Value v) : value(std::move(v)) {}
    RawValue eval_raw(Interpreter&) const override { return Value(value).release_raw(); }
    bool test(Interpreter&) const override { return is_truthy(value); }
    Value value;
};

// Names are kept as their symbols' ids, which is what the environment
// indexes by.
struct VariableNode final : ExprNode {
    explicit VariableNode(Symbol n) : name(n.id()) {}
    RawValue eval_raw(Interpreter& in) const override {
        // The cell is found by the symbol id kept in name, and the result is given to the caller
        // through release_raw.
        return Value(in.environment().read(name)).release_raw();
    }
    // A condition reads truthiness from the environment directly, without building a Value and
    // releasing it.
    bool test(Interpreter& in) const override { return is_truthy(in.environment().read(name)); }
    std::uint32_t name;
};

// A read of a parameter that lives in the frame (see parameter_slots.h).
struct SlotNode final : ExprNode {
    // index is the position that Compiler::slot_of gave for this name, read against whatever frame
    // the environment currently holds.
    explicit SlotNode(std::uint32_t k) : index(k) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(in.environment().slot(index)).release_raw();
    }
    bool test(Interpreter& in) const override { return is_truthy(in.environment().slot(index)); }
    std::uint32_t index;
};

struct NegateNode final : ExprNode {
    explicit NegateNode(ExprPtr o) : operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        // This is the form without warnings; when the compiler has warnings, compile_expr tries
        // compile_watched_expr before it reaches this node.
        return evaluate_negation(in, *operand, Unwatched()).release_raw();
    }
    ExprPtr operand;
};

struct NotNode final : ExprNode {
    explicit NotNode(ExprPtr o) : operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        // Evaluation goes through test, so the stop check and the negation of truthiness exist in
        // one place only.
        return Value(Value::boolean(test(in))).release_raw();
    }
    bool test(Interpreter& in) const override {
        // With a stop pending, the operand is never evaluated and the result is false.
        if (in.check_stop()) return false;
        return !operand->test(in);
    }
    ExprPtr operand;
};

struct BuiltinCallNode final : ExprNode {
    BuiltinCallNode(const BuiltinEntry& e, std::vector<ExprPtr> a) : entry(e), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return evaluate_builtin(in, *this, Unwatched()).release_raw();
    }
    // Held by reference, so the entry returned by builtin_named must outlive this node.
    const BuiltinEntry& entry;
    // make_extended_call points a user call's SharedArgs at this member, so its address must stay
    // fixed while that node lives.
    ArgumentNodes args;
};

// A call of a name that is no built-in: the variable of that name must hold
// a function (see call_user). Arguments keep their operand shapes (a name
// is copied from where the variable is kept, a literal from the node).
template <typename Args, bool Borrows = false> struct UserCallNode final : ExprNode {
    // Borrows is true for calls made when the compiler reports calls_keep_variables, and for every
    // moving call.
    static constexpr bool kBorrows = Borrows; // see call_user
    UserCallNode(std::uint32_t n, Args a) : name(n), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return call_user(in, *this, Unwatched()).release_raw();
    }
    std::uint32_t name;
    Args args;
};

// N is the exact argument count, so the operands sit in a fixed array. The caller passes an args
// list of size N, since args[i] is read for each i below N.
template <std::size_t N> ExprPtr make_fixed_call(Compiler& c, Symbol name, const ExprList& args) {
    FixedArgs<N> fixed;
    for (std::size_t i = 0; i < N; ++i)
        fixed.operands[i] = compile_operand(c, args[i]);
    if (c.calls_keep_variables())
        return std::make_unique<UserCallNode<FixedArgs<N>, true>>(name.id(), std::move(fixed));
    return std::make_unique<UserCallNode<FixedArgs<N>>>(name.id(), std::move(fixed));
}

// Always builds the borrowing form, and records which argument is moved and the slot it concerns
// alongside the operands.
template <std::size_t N>
ExprPtr make_moving_call(Compiler& c, Symbol name, const ExprList& args, std::size_t moved,
                         std::uint32_t slot) {
    MovingArgs<N> moving;
    for (std::size_t i = 0; i < N; ++i)
        moving.operands[i] = compile_operand(c, args[i]);
    // moved is narrowed to 32 bits to fit the field.
    moving.moved = static_cast<std::uint32_t>(moved);
    moving.slot = slot;
    return std::make_unique<UserCallNode<MovingArgs<N>, true>>(name.id(), std::move(moving));
}

} // namespace

ExprPtr compile_moving_call(Compiler& c, const Expr::Call& call, std::size_t moved,
                            std::uint32_t slot) {
    // Only 1 to 4 arguments have a moving form. Zero arguments, or more than four, give a null
    // node, which means no moving call was made.
    switch (call.args.size()) {
    case 1: return make_moving_call<1>(c, call.name, call.args, moved, slot);
    case 2: return make_moving_call<2>(c, call.name, call.args, moved, slot);
    case 3: return make_moving_call<3>(c, call.name, call.args, moved, slot);
    case 4: return make_moving_call<4>(c, call.name, call.args, moved, slot);
    default: return nullptr;
    }
}

namespace {

ExprPtr make_user_call(Compiler& c, Symbol name, const ExprList& args) {
    // Ties the fixed cases below to the inline limit, so the limit cannot change without this
    // switch being updated.
    static_assert(kInlineArguments == 4);
    switch (args.size()) {
    case 0: return make_fixed_call<0>(c, name, args);
    case 1: return make_fixed_call<1>(c, name, args);
    case 2: return make_fixed_call<2>(c, name, args);
    case 3: return make_fixed_call<3>(c, name, args);
    case 4: return make_fixed_call<4>(c, name, args);
    // More than four arguments, such as six, go into a ManyArgs vector that holds all six
    // operands. This form never borrows, even when calls_keep_variables is set.
    default: {
        ManyArgs many;
        many.operands.reserve(args.size());
        for (const Expr& arg : args)
            many.operands.push_back(compile_operand(c, arg));
        return std::make_unique<UserCallNode<ManyArgs>>(name.id(), std::move(many));
    }
    }
}

// Builds one node that holds both the built-in call and a user call of the same name. The
// arguments are compiled once and shared between them.
ExprPtr make_extended_call(Compiler& c, const BuiltinEntry& entry, const Expr::Call& call) {
    using Node = ExtendedCallNode<BuiltinCallNode, UserCallNode<SharedArgs>>;
    auto node = std::make_unique<Node>();
    // Set first, because the user node below copies node->name.
    node->name = call.name.id();
    node->builtin = std::make_unique<BuiltinCallNode>(entry, compile_list(c, call.args));
    // The user node points into the built-in node's argument list, so the built-in node must be
    // created first and must not be replaced afterwards.
    node->user =
        std::make_unique<UserCallNode<SharedArgs>>(node->name, SharedArgs{&node->builtin->args});
    return node;
}

struct ArrayNode final : ExprNode {
    explicit ArrayNode(std::vector<ExprPtr> e) : elements(std::move(e)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        // With a stop pending, the result is null and no element is evaluated.
        if (in.check_stop()) return Value();
        ItemBuffer items;
        items.reserve(elements.size());
        // Elements are evaluated left to right, and each result goes into the buffer in source
        // order.
        for (const ExprPtr& e : elements)
            items.push_back(e->eval(in));
        return Value::array_from(std::move(items));
    }
    std::vector<ExprPtr> elements;
};

struct DictNode final : ExprNode {
    std::vector<std::pair<Symbol, ExprPtr>> entries;
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        if (in.check_stop()) return Value();
        // Every value is evaluated; a key written twice keeps the last one.
        DictMap map;
        map.reserve(entries.size());
        // Values are evaluated in the order of the written entries, so side effects follow the
        // source order.
        for (const auto& [key, value] : entries)
            map.insert(key, value->eval(in));
        return Value::dict(std::move(map));
    }
};

// One node type per pair of operand kinds, so each access runs code specialised to the shapes of
// its object and index.
template <typename O, typename I> struct IndexNode final : ExprNode {
    explicit IndexNode(IndexOperand<O, I> o) : indexing(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(indexing.get(in)).release_raw();
    }
    IndexOperand<O, I> indexing;
};

ExprPtr make_index_node(Compiler& c, const Expr& object, const Expr& index) {
    // The object is compiled in its own statement so that it is compiled before the index. If both
    // were arguments of std::visit, their order of evaluation would be unspecified.
    Operand o = compile_operand(c, object);
    return std::visit(
        [](auto&& o, auto&& i) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            using I = std::decay_t<decltype(i)>;
            // The visit produces one IndexNode instantiation for every combination of the two
            // operands' variant alternatives.
            return std::make_unique<IndexNode<O, I>>(
                IndexOperand<O, I>{std::move(o), std::move(i)});
        },
        std::move(o), compile_operand(c, index));
}

template <typename O> struct KeyNode final : ExprNode {
    explicit KeyNode(KeyOperand<O> o) : member(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(member.get(in)).release_raw();
    }
    KeyOperand<O> member;
};

// Used for an index written as a string literal. The key is kept as a symbol, and the object keeps
// its operand shape.
ExprPtr make_key_node(Compiler& c, const Expr& object, Symbol key) {
    return std::visit(
        [&](auto&& o) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            return std::make_unique<KeyNode<O>>(KeyOperand<O>{std::move(o), key});
        },
        compile_operand(c, object));
}

struct RangeNode final : ExprNode {
    RangeNode(ExprPtr s, ExprPtr e) : start(std::move(s)), end(std::move(e)) {}
    RawValue eval_raw(Interpreter& in) const override {
        // The start and end nodes are handed to evaluate_range, in the form without warnings, as
        // with negation.
        return evaluate_range(in, *start, *end, Unwatched()).release_raw();
    }
    ExprPtr start, end;
};

} // namespace

std::vector<ExprPtr> compile_list(Compiler& c, const ExprList& exprs) {
    std::vector<ExprPtr> out;
    // Reserving first means the vector is allocated once; the expressions are compiled in order,
    // one node each.
    out.reserve(exprs.size());
    for (const Expr& e : exprs)
        out.push_back(compile_expr(c, e));
    return out;
}

ExprPtr compile_expr(Compiler& c, const Expr& expr) {
    // With warnings on, the watched compilation gets the first chance. A null result falls through
    // to the plain nodes below.
    if (c.warnings() != nullptr) {
        if (ExprPtr watched = compile_watched_expr(c, expr)) return watched;
    }
    return std::visit(
        [&](const auto& e) -> ExprPtr {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Expr::Number>) {
                return std::make_unique<ConstNode>(Value::number(e.value));
            } else if constexpr (std::is_same_v<T, Expr::Float>) {
                return std::make_unique<ConstNode>(Value::floating(e.value));
            } else if constexpr (std::is_same_v<T, Expr::String>) {
                return std::make_unique<ConstNode>(Value::string(e.text.text()));
            } else if constexpr (std::is_same_v<T, Expr::Boolean>) {
                return std::make_unique<ConstNode>(Value::boolean(e.value));
            } else if constexpr (std::is_same_v<T, Expr::Identifier>) {
                // A name that the slot plan places in the frame is read by its index; any other
                // name is read through the environment by its id.
                if (const std::optional<std::uint32_t> slot = c.slot_of(e.name.id()))
                    return std::make_unique<SlotNode>(*slot);
                return std::make_unique<VariableNode>(e.name);
            } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                return compile_binary(c, e);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                // Not gets its own node; every other unary operator is compiled as a negation.
                if (e.op.kind == TokenKind::Not) {
                    return std::make_unique<NotNode>(compile_expr(c, *e.operand));
                }
                return std::make_unique<NegateNode>(compile_expr(c, *e.operand));
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                // A defined built-in of that name always wins; this is
                // decided by the name alone, once.
                if (const BuiltinEntry* builtin = builtin_named(e.name.text())) {
                    // An extended built-in yields to a variable of its name,
                    // unless no code of the program can bind one.
                    if (builtin->extended && !c.never_bound(e.name.id()))
                        return make_extended_call(c, *builtin, e);
                    return std::make_unique<BuiltinCallNode>(*builtin, compile_list(c, e.args));
                }
                // A name with no built-in always compiles to a user call, chosen by argument
                // count.
                return make_user_call(c, e.name, e.args);
            } else if constexpr (std::is_same_v<T, Expr::Array>) {
                return std::make_unique<ArrayNode>(compile_list(c, e.elements));
            } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                auto node = std::make_unique<DictNode>();
                node->entries.reserve(e.entries.size());
                for (const DictEntry& entry : e.entries) {
                    node->entries.emplace_back(entry.key, compile_expr(c, *entry.value));
                }
                return node;
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                // A literal string index such as d["k"] becomes a key lookup on the literal's
                // symbol rather than a general index.
                if (const auto* key = std::get_if<Expr::String>(&e.index->node)) {
                    return make_key_node(c, *e.object, key->text);
                }
                return make_index_node(c, *e.object, *e.index);
            } else {
                // Range must be the last alternative left: adding a kind of Expr stops this from
                // compiling until the new kind is handled above.
                static_assert(std::is_same_v<T, Expr::Range>);
                return std::make_unique<RangeNode>(compile_expr(c, *e.start),
                                                   compile_expr(c, *e.end));
            }
        },
        expr.node);
}

} // namespace quillo
