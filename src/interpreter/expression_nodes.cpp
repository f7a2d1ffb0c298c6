// The code nodes of expressions (other than the binary operators, see
// operator_nodes.cpp), and the compilation of an expression into them.
#include <array>
#include <string>
#include <type_traits>
#include <utility>

#include "interpreter/builtin_interface.h"
#include "interpreter/code.h"
#include "interpreter/dict.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/ranges.h"

namespace quillo {

namespace {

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
        return Value(in.environment().read(name)).release_raw();
    }
    bool test(Interpreter& in) const override { return is_truthy(in.environment().read(name)); }
    std::uint32_t name;
};

struct NegateNode final : ExprNode {
    explicit NegateNode(ExprPtr o) : operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        if (in.check_stop()) return Value();
        return negate(operand->eval(in));
    }
    ExprPtr operand;
};

struct NotNode final : ExprNode {
    explicit NotNode(ExprPtr o) : operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(Value::boolean(test(in))).release_raw();
    }
    bool test(Interpreter& in) const override {
        if (in.check_stop()) return false;
        return !operand->test(in);
    }
    ExprPtr operand;
};

struct BuiltinCallNode final : ExprNode {
    BuiltinCallNode(const BuiltinEntry& e, std::vector<ExprPtr> a) : entry(e), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        if (in.check_stop()) return Value();
        Value result = call_builtin(in, entry, args.arguments(in));
        // A stop recorded inside a built-in (say while displaying a deeply
        // nested value) stops the run like one in the interpreter.
        in.check_stop();
        return result;
    }
    const BuiltinEntry& entry;
    ArgumentNodes args;
};

// A call of a name that is no built-in: the variable of that name must hold
// a function; otherwise the call is null and no argument is evaluated.
// Arguments keep their operand shapes (a name is copied from where the
// variable is kept, a literal from the node), and calls with up to
// kInlineArguments arguments (nearly all) keep their values on the native
// stack: a call allocates nothing.
constexpr std::size_t kInlineArguments = 4;

template <std::size_t N> struct FixedArgs {
    std::array<Operand, N> operands;
    static constexpr std::size_t count() { return N; }
};
struct ManyArgs {
    std::vector<Operand> operands;
    std::size_t count() const { return operands.size(); }
};

template <typename Args> struct UserCallNode final : ExprNode {
    UserCallNode(Symbol n, Args a) : name(n.id()), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        const Value& held = in.environment().read(name);
        if (!held.is(Value::Function)) return Value();
        // The call runs its own copy of the function, so redefining the
        // name while it runs does not change the running body.
        const Value function = held;
        // The arguments are evaluated in the caller's scope, before the
        // call's scope exists.
        if constexpr (std::is_same_v<Args, ManyArgs>) {
            std::vector<Value> values;
            values.reserve(args.count());
            for (const Operand& arg : args.operands)
                values.push_back(operand_value(in, arg));
            return in.call_compiled(function, values.data(), values.size());
        } else if constexpr (Args::count() == 0) {
            return in.call_compiled(function, nullptr, 0);
        } else {
            return call_with(in, function, std::make_index_sequence<Args::count()>());
        }
    }
    // Each argument made where it is kept (a braced list is evaluated left
    // to right), with no null written first.
    template <std::size_t... I>
    QUILLO_INLINE Value call_with(Interpreter& in, const Value& function,
                                  std::index_sequence<I...>) const {
        Value values[] = {operand_value(in, args.operands[I])...};
        return in.call_compiled(function, values, sizeof...(I));
    }
    std::uint32_t name;
    Args args;
};

template <std::size_t N> ExprPtr make_fixed_call(Symbol name, const ExprList& args) {
    FixedArgs<N> fixed;
    for (std::size_t i = 0; i < N; ++i)
        fixed.operands[i] = compile_operand(args[i]);
    return std::make_unique<UserCallNode<FixedArgs<N>>>(name, std::move(fixed));
}

ExprPtr make_user_call(Symbol name, const ExprList& args) {
    static_assert(kInlineArguments == 4);
    switch (args.size()) {
    case 0: return make_fixed_call<0>(name, args);
    case 1: return make_fixed_call<1>(name, args);
    case 2: return make_fixed_call<2>(name, args);
    case 3: return make_fixed_call<3>(name, args);
    case 4: return make_fixed_call<4>(name, args);
    default: {
        ManyArgs many;
        many.operands.reserve(args.size());
        for (const Expr& arg : args)
            many.operands.push_back(compile_operand(arg));
        return std::make_unique<UserCallNode<ManyArgs>>(name, std::move(many));
    }
    }
}

// A call of a name of the extended library: the built-in while no variable
// of that name is bound, otherwise the ordinary call of the variable (see
// builtin_interface.h). Both ways share one compiled node per argument:
// compiling the arguments once for each way would double the nodes at
// every level of `sin(sin(sin(...)))`.
struct ExtendedCallNode final : ExprNode {
    ExtendedCallNode(const BuiltinEntry& e, const Expr::Call& call)
        : name(call.name.id()), builtin(e, compile_list(call.args)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (!in.environment().is_bound(name)) return builtin.eval_raw(in);
        return user_call(in).release_raw();
    }
    // As UserCallNode: null, with no argument evaluated, unless the
    // variable holds a function.
    Value user_call(Interpreter& in) const {
        const Value& held = in.environment().read(name);
        if (!held.is(Value::Function)) return Value();
        const Value function = held;
        const std::size_t count = builtin.args.size();
        ValueBuffer<kInlineArguments> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = builtin.args[i].eval(in);
        return in.call_compiled(function, values.data(), count);
    }
    std::uint32_t name;
    BuiltinCallNode builtin;
};

struct ArrayNode final : ExprNode {
    explicit ArrayNode(std::vector<ExprPtr> e) : elements(std::move(e)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        if (in.check_stop()) return Value();
        std::vector<Value> items;
        items.reserve(elements.size());
        for (const ExprPtr& e : elements)
            items.push_back(e->eval(in));
        return Value::array(std::move(items));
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
        for (const auto& [key, value] : entries)
            map.insert(key, value->eval(in));
        return Value::dict(std::move(map));
    }
};

template <typename O, typename I> struct IndexNode final : ExprNode {
    explicit IndexNode(IndexOperand<O, I> o) : indexing(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(indexing.get(in)).release_raw();
    }
    IndexOperand<O, I> indexing;
};

ExprPtr make_index_node(const Expr& object, const Expr& index) {
    Operand o = compile_operand(object);
    return std::visit(
        [](auto&& o, auto&& i) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            using I = std::decay_t<decltype(i)>;
            return std::make_unique<IndexNode<O, I>>(
                IndexOperand<O, I>{std::move(o), std::move(i)});
        },
        std::move(o), compile_operand(index));
}

template <typename O> struct KeyNode final : ExprNode {
    explicit KeyNode(KeyOperand<O> o) : member(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return Value(member.get(in)).release_raw();
    }
    KeyOperand<O> member;
};

ExprPtr make_key_node(const Expr& object, Symbol key) {
    return std::visit(
        [&](auto&& o) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            return std::make_unique<KeyNode<O>>(KeyOperand<O>{std::move(o), key});
        },
        compile_operand(object));
}

struct RangeNode final : ExprNode {
    RangeNode(ExprPtr s, ExprPtr e) : start(std::move(s)), end(std::move(e)) {}
    RawValue eval_raw(Interpreter& in) const override { return evaluate(in).release_raw(); }
    Value evaluate(Interpreter& in) const {
        if (in.check_stop()) return Value();
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!range_span(in, *start, *end, from, length)) return Value();
        return make_range(in, from, length);
    }
    ExprPtr start, end;
};

} // namespace

std::vector<ExprPtr> compile_list(const ExprList& exprs) {
    std::vector<ExprPtr> out;
    out.reserve(exprs.size());
    for (const Expr& e : exprs)
        out.push_back(compile_expr(e));
    return out;
}

ExprPtr compile_expr(const Expr& expr) {
    if (Warnings* warnings = compiling_watched()) {
        if (ExprPtr watched = compile_watched_expr(expr, *warnings)) return watched;
    }
    return std::visit(
        [](const auto& e) -> ExprPtr {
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
                return std::make_unique<VariableNode>(e.name);
            } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                return compile_binary(e);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                if (e.op.kind == TokenKind::Not) {
                    return std::make_unique<NotNode>(compile_expr(*e.operand));
                }
                return std::make_unique<NegateNode>(compile_expr(*e.operand));
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                // A defined built-in of that name always wins; this is
                // decided by the name alone, once.
                if (const BuiltinEntry* builtin = builtin_named(e.name.text())) {
                    if (builtin->extended) return std::make_unique<ExtendedCallNode>(*builtin, e);
                    return std::make_unique<BuiltinCallNode>(*builtin, compile_list(e.args));
                }
                return make_user_call(e.name, e.args);
            } else if constexpr (std::is_same_v<T, Expr::Array>) {
                return std::make_unique<ArrayNode>(compile_list(e.elements));
            } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                auto node = std::make_unique<DictNode>();
                node->entries.reserve(e.entries.size());
                for (const DictEntry& entry : e.entries) {
                    node->entries.emplace_back(entry.key, compile_expr(*entry.value));
                }
                return node;
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                if (const auto* key = std::get_if<Expr::String>(&e.index->node)) {
                    return make_key_node(*e.object, key->text);
                }
                return make_index_node(*e.object, *e.index);
            } else {
                static_assert(std::is_same_v<T, Expr::Range>);
                return std::make_unique<RangeNode>(compile_expr(*e.start), compile_expr(*e.end));
            }
        },
        expr.node);
}

} // namespace quillo
