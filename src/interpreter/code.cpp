#include "interpreter/code.h"

#include <array>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "builtins/builtins.h"
#include "interpreter/console.h"
#include "interpreter/dict.h"
#include "interpreter/display.h"
#include "interpreter/interpreter.h"
#include "interpreter/memory.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/operators.h"

namespace quillo {

namespace {

std::vector<ExprPtr> compile_list(const std::vector<Expr>& exprs);

// ------------------------------------------------------------- expressions

struct ConstNode final : ExprNode {
    explicit ConstNode(Value v) : value(std::move(v)) {}
    Value eval(Interpreter&) const override { return value; }
    bool test(Interpreter&) const override { return is_truthy(value); }
    Value value;
};

// Names are kept as their symbols' ids, which is what the environment
// indexes by.
struct VariableNode final : ExprNode {
    explicit VariableNode(Symbol n) : name(n.id()) {}
    Value eval(Interpreter& in) const override { return in.environment().get(name); }
    bool test(Interpreter& in) const override { return is_truthy(in.environment().get(name)); }
    std::uint32_t name;
};

struct NegateNode final : ExprNode {
    explicit NegateNode(ExprPtr o) : operand(std::move(o)) {}
    Value eval(Interpreter& in) const override {
        if (in.stopping()) return Value();
        const Value v = operand->eval(in);
        // Wraps: the negation of the smallest integer is itself.
        if (v.is(Value::Number))
            return Value::number(
                static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(v.as_number())));
        if (v.is(Value::Float)) return Value::floating(-v.as_float());
        return Value();
    }
    ExprPtr operand;
};

struct NotNode final : ExprNode {
    explicit NotNode(ExprPtr o) : operand(std::move(o)) {}
    Value eval(Interpreter& in) const override { return Value::boolean(test(in)); }
    bool test(Interpreter& in) const override {
        if (in.stopping()) return false;
        return !operand->test(in);
    }
    ExprPtr operand;
};

struct BuiltinCallNode final : ExprNode {
    BuiltinCallNode(Builtin b, std::vector<ExprPtr> a) : builtin(b), args(std::move(a)) {}
    Value eval(Interpreter& in) const override {
        if (in.stopping()) return Value();
        Value result = call_builtin(in, builtin, args);
        // A stop recorded inside a built-in (say while displaying a deeply
        // nested value) stops the run like one in the interpreter.
        in.stopping();
        return result;
    }
    Builtin builtin;
    std::vector<ExprPtr> args;
};

// A call of a name that is no built-in: the variable of that name must hold
// a function; otherwise the call is null and no argument is evaluated.
// Calls with up to kInlineArguments arguments (nearly all) keep their
// argument values on the native stack: a call allocates nothing.
constexpr std::size_t kInlineArguments = 4;

template <std::size_t N> struct FixedArgs {
    std::array<ExprPtr, N> nodes;
    static constexpr std::size_t count() { return N; }
};
struct ManyArgs {
    std::vector<ExprPtr> nodes;
    std::size_t count() const { return nodes.size(); }
};

// Room for N argument values, each made in place as its argument is
// evaluated; only the values made are destroyed (an allocation failure can
// leave the room part full).
template <std::size_t N> class ArgumentValues {
  public:
    ArgumentValues() = default;
    ArgumentValues(const ArgumentValues&) = delete;
    ArgumentValues& operator=(const ArgumentValues&) = delete;
    ~ArgumentValues() {
        for (std::size_t i = 0; i < made_; ++i)
            data()[i].~Value();
    }
    void push(Value&& v) { new (storage_ + made_++ * sizeof(Value)) Value(std::move(v)); }
    Value* data() { return std::launder(reinterpret_cast<Value*>(storage_)); }

  private:
    alignas(Value) unsigned char storage_[(N == 0 ? 1 : N) * sizeof(Value)];
    std::size_t made_ = 0;
};

template <typename Args> struct UserCallNode final : ExprNode {
    UserCallNode(Symbol n, Args a) : name(n.id()), args(std::move(a)) {}
    Value eval(Interpreter& in) const override {
        const Value& held = in.environment().get(name);
        if (!held.is(Value::Function)) return Value();
        // The call runs its own copy of the function, so redefining the
        // name while it runs does not change the running body.
        const Value function = held;
        // The arguments are evaluated in the caller's scope, before the
        // call's scope exists.
        if constexpr (std::is_same_v<Args, ManyArgs>) {
            std::vector<Value> values;
            values.reserve(args.count());
            for (const ExprPtr& arg : args.nodes)
                values.push_back(arg->eval(in));
            return in.call_function(function, values.data(), values.size());
        } else {
            ArgumentValues<Args::count()> values;
            for (std::size_t i = 0; i < Args::count(); ++i)
                values.push(args.nodes[i]->eval(in));
            return in.call_function(function, values.data(), Args::count());
        }
    }
    std::uint32_t name;
    Args args;
};

template <std::size_t N> ExprPtr make_fixed_call(Symbol name, std::vector<ExprPtr> args) {
    FixedArgs<N> fixed;
    for (std::size_t i = 0; i < N; ++i)
        fixed.nodes[i] = std::move(args[i]);
    return std::make_unique<UserCallNode<FixedArgs<N>>>(name, std::move(fixed));
}

ExprPtr make_user_call(Symbol name, std::vector<ExprPtr> args) {
    static_assert(kInlineArguments == 4);
    switch (args.size()) {
    case 0: return make_fixed_call<0>(name, std::move(args));
    case 1: return make_fixed_call<1>(name, std::move(args));
    case 2: return make_fixed_call<2>(name, std::move(args));
    case 3: return make_fixed_call<3>(name, std::move(args));
    case 4: return make_fixed_call<4>(name, std::move(args));
    default: return std::make_unique<UserCallNode<ManyArgs>>(name, ManyArgs{std::move(args)});
    }
}

struct ArrayNode final : ExprNode {
    explicit ArrayNode(std::vector<ExprPtr> e) : elements(std::move(e)) {}
    Value eval(Interpreter& in) const override {
        if (in.stopping()) return Value();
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
    Value eval(Interpreter& in) const override {
        if (in.stopping()) return Value();
        // Every value is evaluated; a key written twice keeps the last one.
        DictMap map;
        map.reserve(entries.size());
        for (const auto& [key, value] : entries)
            map.insert(key, value->eval(in));
        return Value::dict(std::move(map));
    }
};

Value index_value(const Value& object, const Value& key) {
    if (object.is(Value::Array) && key.is(Value::Number)) {
        // Compared as unsigned: every negative index is out of range.
        const auto i = static_cast<std::uint64_t>(key.as_number());
        const std::vector<Value>& items = object.items();
        return i < items.size() ? items[i] : Value();
    }
    if (object.is(Value::Dict) && key.is(Value::String)) {
        const Value* found = object.entries().find(std::string_view(key.text()));
        return found != nullptr ? *found : Value();
    }
    return Value();
}

// An object read by name and an index that is a name or a literal are read
// in place; a node object is copied before a node index runs, which could
// change the variable the object came from.
template <typename O, typename I> struct IndexNode final : ExprNode {
    IndexNode(O o, I i) : object(std::move(o)), index(std::move(i)) {}
    Value eval(Interpreter& in) const override {
        if constexpr (O::kNode || I::kNode) {
            if (in.stopping()) return Value();
        }
        if constexpr (!O::kNode && I::kNode) {
            const Value o = object.get(in);
            return index_value(o, index.get(in));
        } else {
            decltype(auto) o = object.get(in);
            return index_value(o, index.get(in));
        }
    }
    O object;
    I index;
};

ExprPtr make_index_node(const Expr& object, const Expr& index) {
    Operand o = compile_operand(object);
    return std::visit(
        [](auto&& o, auto&& i) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            using I = std::decay_t<decltype(i)>;
            return std::make_unique<IndexNode<O, I>>(std::move(o), std::move(i));
        },
        std::move(o), compile_operand(index));
}

// Indexing by a text literal, as in d.name or d["name"]: the key is known.
// A name's dict is read where the variable keeps it.
template <typename O> struct KeyNode final : ExprNode {
    KeyNode(O o, Symbol k) : object(std::move(o)), key(k) {}
    Value eval(Interpreter& in) const override {
        if constexpr (O::kNode) {
            if (in.stopping()) return Value();
        }
        decltype(auto) o = object.get(in);
        if (!o.is(Value::Dict)) return Value();
        const Value* found = o.entries().find(key);
        return found != nullptr ? *found : Value();
    }
    O object;
    Symbol key;
};

ExprPtr make_key_node(const Expr& object, Symbol key) {
    return std::visit(
        [&](auto&& o) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            return std::make_unique<KeyNode<O>>(std::move(o), key);
        },
        compile_operand(object));
}

// The number of elements of start..end (0 when it would count down).
std::uint64_t range_length(std::int64_t start, std::int64_t end) {
    if (start >= end) return 0;
    return static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start);
}

// A range is built in full, so its length is limited by memory. One that
// cannot be built gives a message and null, and the run goes on.
bool range_fits(std::uint64_t length) {
    return length <= memory_ceiling() / sizeof(Value);
}

void report_range_too_large(std::uint64_t length) {
    write_diagnostic("Error: range too large: " + std::to_string(length) +
                     " elements do not fit in memory\n");
}

// Evaluates both bounds of a range, start first, and works out where it
// begins and how many numbers it holds. False when it is no range: a bound
// that is not a number, or one too large for memory (reported).
bool range_span(Interpreter& in, const ExprNode& start, const ExprNode& end, std::int64_t& from,
                std::uint64_t& length) {
    const Value start_value = start.eval(in);
    const Value end_value = end.eval(in);
    std::int64_t to = 0;
    // Bounds are read as integers (floats truncated toward zero).
    if (!as_integer(start_value, from) || !as_integer(end_value, to)) return false;
    length = range_length(from, to);
    if (!range_fits(length)) {
        report_range_too_large(length);
        return false;
    }
    return true;
}

struct RangeNode final : ExprNode {
    RangeNode(ExprPtr s, ExprPtr e) : start(std::move(s)), end(std::move(e)) {}
    Value eval(Interpreter& in) const override {
        if (in.stopping()) return Value();
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!range_span(in, *start, *end, from, length)) return Value();
        if (in.spend_steps(length / Interpreter::kRangeStepNumbers)) return Value();
        std::vector<Value> items;
        try {
            items.reserve(static_cast<std::size_t>(length));
        } catch (const std::bad_alloc&) {
            report_range_too_large(length);
            return Value();
        }
        for (std::uint64_t i = 0; i < length; ++i) {
            items.push_back(
                Value::number(static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + i)));
        }
        return Value::array(std::move(items));
    }
    ExprPtr start, end;
};

// -------------------------------------------------------------- statements

// `let` and plain assignment run identically; only hoisting tells them
// apart.
// The value is kept in its shape (see with_shape), so `x = a + b`
// computes the sum inline.
template <typename V> struct AssignNode final : StmtNode {
    AssignNode(Kind k, Symbol n, V v) : StmtNode(k), name(n.id()), value(std::move(v)) {}
    void exec(Interpreter& in) const override {
        if constexpr (V::kNode) {
            Value v = value.get(in);
            // A run being stopped changes no more variables.
            if (in.stopped()) return;
            in.environment().set(name, std::move(v));
        } else {
            in.environment().set(name, value.get(in));
        }
    }
    std::uint32_t name;
    V value;
};

StmtPtr make_assign(StmtNode::Kind kind, Symbol name, const Expr& value) {
    return with_shape<ShapeUse::kArithmetic>(value, [&](auto&& v) -> StmtPtr {
        using V = std::decay_t<decltype(v)>;
        return std::make_unique<AssignNode<V>>(kind, name, std::move(v));
    });
}

struct CompoundAssignNode final : StmtNode {
    CompoundAssignNode(Symbol n, TokenKind o, ExprPtr v)
        : name(n.id()), op(o), value(std::move(v)) {}
    void exec(Interpreter& in) const override {
        // The old value is read before the operand is evaluated.
        Value old = in.environment().get(name);
        Value operand = value->eval(in);
        if (in.stopped()) return;
        Value result;
        switch (op) {
        case TokenKind::Plus:
            result = binary<TokenKind::Plus>(std::move(old), std::move(operand));
            break;
        case TokenKind::Minus:
            result = binary<TokenKind::Minus>(std::move(old), std::move(operand));
            break;
        case TokenKind::Star:
            result = binary<TokenKind::Star>(std::move(old), std::move(operand));
            break;
        case TokenKind::Slash:
            result = binary<TokenKind::Slash>(std::move(old), std::move(operand));
            break;
        default: result = apply_binary(std::move(old), op, std::move(operand)); break;
        }
        in.environment().set(name, std::move(result));
    }
    std::uint32_t name;
    TokenKind op;
    ExprPtr value;
};

// `x = x + e`, `x += e` and the like where e neither mentions x nor calls
// anything: e cannot read or change x, so it is evaluated first, which no
// program can tell apart from reading x first. The variable's own storage
// is then updated in place when the result goes back to where x was read
// from: a number is replaced there, and a text is extended there (copied
// first if another value shares it), so building a text piece by piece
// costs time in proportion to its length, not to its square.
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
            if constexpr (Op == TokenKind::Plus) {
                if (slot->is(Value::String) && rhs.is(Value::String)) {
                    slot->text_mut() += rhs.text();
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
        env.set(name, binary<Op>(env.get(name), rhs));
    }
    std::uint32_t name;
    R operand;
};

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

// The update node for `name op= operand`, or null when the shape does not
// allow one.
template <TokenKind Op> StmtPtr make_update_node(StmtNode::Kind kind, Symbol name, const Expr& e) {
    return std::visit(
        [&](auto&& r) -> StmtPtr {
            using R = std::decay_t<decltype(r)>;
            return std::make_unique<UpdateNode<Op, R>>(kind, name, std::move(r));
        },
        compile_operand(e));
}

StmtPtr make_update(StmtNode::Kind kind, Symbol name, TokenKind op, const Expr& operand) {
    if (!independent_of(operand, name)) return nullptr;
    switch (op) {
    case TokenKind::Plus: return make_update_node<TokenKind::Plus>(kind, name, operand);
    case TokenKind::Minus: return make_update_node<TokenKind::Minus>(kind, name, operand);
    case TokenKind::Star: return make_update_node<TokenKind::Star>(kind, name, operand);
    case TokenKind::Slash: return make_update_node<TokenKind::Slash>(kind, name, operand);
    default: return nullptr;
    }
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
        if (in.stopping()) return;
        Environment& env = in.environment();
        if (!env.get(name).is(Value::Array)) {
            env.set(name, Value());
            return;
        }
        Value v = item->eval(in);
        if (in.stopped()) return;
        if (Value* slot = env.own_slot(name)) {
            push_item(*slot, std::move(v));
            return;
        }
        const Value& array = env.get(name);
        // The array was read from a binding that the assignment does not
        // write (an outer function's variable): the result is a new array
        // in this scope.
        Value result = array;
        push_item(result, std::move(v));
        env.set(name, std::move(result));
    }
    std::uint32_t name;
    ExprPtr item;
};

// `let xs = push(xs, e)` or `xs = push(xs, e)`: the push update node when it
// applies.
StmtPtr make_push_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.size() < 2 || builtin_named(call->name) != Builtin::Push)
        return nullptr;
    const auto* array = std::get_if<Expr::Identifier>(&call->args[0].node);
    if (array == nullptr || !(array->name == name) || !independent_of(call->args[1], name))
        return nullptr;
    return std::make_unique<PushUpdateNode>(kind, name, compile_expr(call->args[1]));
}

// `s = concat(s, e1, e2, ...)` where no e mentions s or calls anything: when
// s holds a text that the assignment would replace, the display texts of
// the e's are appended to it where it is (copied first if another value
// shares it), so building a text piece by piece costs time in proportion
// to its length, not to its square. The e's are all evaluated before the
// text changes, so a run stopped among them leaves s as it was, as the
// call would. Otherwise the call runs as written.
struct ConcatUpdateNode final : StmtNode {
    ConcatUpdateNode(Kind k, Symbol n, std::vector<ExprPtr> a)
        : StmtNode(k), name(n.id()), args(std::move(a)) {}
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        Environment& env = in.environment();
        Value* slot = env.own_slot(name);
        if (slot == nullptr || !slot->is(Value::String)) {
            Value result = call_builtin(in, Builtin::Concat, args);
            in.stopping();
            if (in.stopped()) return;
            env.set(name, std::move(result));
            return;
        }
        constexpr std::size_t kInline = 8;
        Value inline_values[kInline];
        std::vector<Value> more;
        const std::size_t count = args.size() - 1;
        Value* values = inline_values;
        if (count > kInline) {
            more.resize(count);
            values = more.data();
        }
        for (std::size_t i = 0; i < count; ++i)
            values[i] = args[i + 1]->eval(in);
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
    std::vector<ExprPtr> args; // the call's, s first
};

StmtPtr make_concat_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* call = std::get_if<Expr::Call>(&value.node);
    if (call == nullptr || call->args.empty() || builtin_named(call->name) != Builtin::Concat)
        return nullptr;
    const auto* text = std::get_if<Expr::Identifier>(&call->args[0].node);
    if (text == nullptr || !(text->name == name)) return nullptr;
    for (std::size_t i = 1; i < call->args.size(); ++i) {
        if (!independent_of(call->args[i], name)) return nullptr;
    }
    return std::make_unique<ConcatUpdateNode>(kind, name, compile_list(call->args));
}

// `let x = x op e` or `x = x op e`: the update node when it applies.
StmtPtr make_assign_update(StmtNode::Kind kind, Symbol name, const Expr& value) {
    const auto* binary = std::get_if<Expr::Binary>(&value.node);
    if (binary == nullptr) return nullptr;
    const auto* left = std::get_if<Expr::Identifier>(&binary->left->node);
    if (left == nullptr || !(left->name == name)) return nullptr;
    return make_update(kind, name, binary->op.kind, *binary->right);
}

struct FunctionDefNode final : StmtNode {
    FunctionDefNode(Symbol n, Value f)
        : StmtNode(Kind::FunctionDef), name(n.id()), function(std::move(f)) {}
    // Every execution stores a function value; all of them share the one
    // compiled body, which never changes.
    void exec(Interpreter& in) const override { in.environment().set(name, function); }
    std::uint32_t name;
    Value function;
};

// Conditions are kept in their shapes (see with_shape), so `if i < n`
// compares inline.
template <typename C> struct IfNode final : StmtNode {
    explicit IfNode(C c) : condition(std::move(c)) {}
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        if (condition.test(in)) {
            in.execute_block(then_body);
        } else if (has_else) {
            in.execute_block(else_body);
        }
    }
    C condition;
    CodeBlock then_body;
    CodeBlock else_body;
    bool has_else = false;
};

template <typename C> struct WhileNode final : StmtNode {
    explicit WhileNode(C c) : condition(std::move(c)) {}
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        while (condition.test(in)) {
            in.execute_block(body);
            if (in.loop_turn_ends()) break;
        }
        in.loop_left();
    }
    C condition;
    CodeBlock body;
};

struct ForNode final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        // The loop runs over the array as it was evaluated here; changing
        // the variable it came from does not change the iteration.
        const Value array = iterable->eval(in);
        if (!array.is(Value::Array)) return;
        for (const Value& item : array.items()) {
            in.environment().set(variable, item);
            in.execute_block(body);
            if (in.loop_turn_ends()) break;
        }
        in.loop_left();
    }
    std::uint32_t variable;
    ExprPtr iterable;
    CodeBlock body;
};

// A `for` over a range written in the loop header counts through the range
// instead of building its array first; the loop sees the same numbers. A
// range that could not be built gives the same message, and no iteration,
// as building it would.
struct ForRangeNode final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!range_span(in, *start, *end, from, length)) return;
        for (std::uint64_t i = 0; i < length; ++i) {
            in.environment().set(variable, Value::number(static_cast<std::int64_t>(
                                               static_cast<std::uint64_t>(from) + i)));
            in.execute_block(body);
            if (in.loop_turn_ends()) break;
        }
        in.loop_left();
    }
    std::uint32_t variable;
    ExprPtr start, end;
    CodeBlock body;
};

// A literal pattern is kept as a ready value and compared in place; when
// every pattern is a literal or the wildcard and the subject is a name,
// nothing runs before an arm is chosen, so the subject is read in place too.
struct MatchNode final : StmtNode {
    struct Arm {
        enum class Kind : std::uint8_t { Wildcard, Literal, Expression } kind;
        Value literal;   // Kind::Literal
        ExprPtr pattern; // Kind::Expression
        CodeBlock body;
    };
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        if (subject_name) {
            const Arm* arm = literal_arm(in.environment().get(*subject_name));
            if (arm != nullptr) in.execute_block(arm->body);
            return;
        }
        const Value value = subject->eval(in);
        for (const Arm& arm : arms) {
            // Patterns are evaluated lazily, up to the first match.
            if (arm.kind == Arm::Kind::Wildcard || matches(in, value, arm)) {
                in.execute_block(arm.body);
                return;
            }
        }
    }
    static bool matches(Interpreter& in, const Value& value, const Arm& arm) {
        if (arm.kind == Arm::Kind::Literal) return literal_matches(value, arm.literal);
        return values_match(value, arm.pattern->eval(in));
    }
    // The first arm a value matches when every pattern is a literal or the
    // wildcard.
    const Arm* literal_arm(const Value& value) const {
        for (const Arm& arm : arms) {
            if (arm.kind == Arm::Kind::Wildcard || literal_matches(value, arm.literal)) return &arm;
        }
        return nullptr;
    }
    static bool literal_matches(const Value& value, const Value& literal) {
        if (literal.is(Value::Number))
            return value.is(Value::Number) && value.as_number() == literal.as_number();
        return values_match(value, literal);
    }
    ExprPtr subject;
    std::optional<std::uint32_t> subject_name; // set when the subject is read in place
    std::vector<Arm> arms;
};

// Nothing raises an error that a handler could catch: the body runs, the
// handler never does.
struct TryNode final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.stopping()) return;
        in.execute_block(body);
    }
    CodeBlock body;
};

struct ReturnNode final : StmtNode {
    explicit ReturnNode(ExprPtr v) : value(std::move(v)) {}
    void exec(Interpreter& in) const override {
        // Replaces any value already pending.
        in.signal_return(value ? value->eval(in) : Value());
    }
    ExprPtr value; // null: a bare return
};

struct BreakNode final : StmtNode {
    void exec(Interpreter& in) const override { in.signal_break(); }
};

struct ContinueNode final : StmtNode {
    void exec(Interpreter& in) const override { in.signal_continue(); }
};

struct GlobalNode final : StmtNode {
    explicit GlobalNode(Symbol n) : name(n) {}
    void exec(Interpreter& in) const override { in.environment().declare_global(name); }
    Symbol name;
};

struct ExpressionNode final : StmtNode {
    explicit ExpressionNode(ExprPtr e) : expr(std::move(e)) {}
    void exec(Interpreter& in) const override { expr->eval(in); }
    ExprPtr expr;
};

// ---------------------------------------------------------------- compiler

std::vector<ExprPtr> compile_list(const std::vector<Expr>& exprs) {
    std::vector<ExprPtr> out;
    out.reserve(exprs.size());
    for (const Expr& e : exprs)
        out.push_back(compile_expr(e));
    return out;
}

} // namespace

ExprPtr compile_expr(const Expr& expr) {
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
                // A built-in of that name always wins; this is decided by
                // the name alone, once.
                const Builtin builtin = builtin_named(e.name);
                if (builtin != Builtin::None) {
                    return std::make_unique<BuiltinCallNode>(builtin, compile_list(e.args));
                }
                return make_user_call(e.name, compile_list(e.args));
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

StmtPtr compile_stmt(const Stmt& stmt) {
    return std::visit(
        [](const auto& s) -> StmtPtr {
            using T = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<T, Stmt::Let> || std::is_same_v<T, Stmt::Assign>) {
                const StmtNode::Kind kind =
                    std::is_same_v<T, Stmt::Let> ? StmtNode::Kind::Let : StmtNode::Kind::Other;
                if (StmtPtr update = make_assign_update(kind, s.name, s.value)) return update;
                if (StmtPtr update = make_push_update(kind, s.name, s.value)) return update;
                if (StmtPtr update = make_concat_update(kind, s.name, s.value)) return update;
                return make_assign(kind, s.name, s.value);
            } else if constexpr (std::is_same_v<T, Stmt::CompoundAssign>) {
                if (StmtPtr update = make_update(StmtNode::Kind::Other, s.name,
                                                 compound_operator(s.op.kind), s.value)) {
                    return update;
                }
                return std::make_unique<CompoundAssignNode>(s.name, compound_operator(s.op.kind),
                                                            compile_expr(s.value));
            } else if constexpr (std::is_same_v<T, Stmt::FunctionDef>) {
                return std::make_unique<FunctionDefNode>(s.name,
                                                         Value::function(compile_function(s.code)));
            } else if constexpr (std::is_same_v<T, Stmt::If>) {
                return with_shape<ShapeUse::kConditions>(s.condition, [&](auto&& c) -> StmtPtr {
                    using C = std::decay_t<decltype(c)>;
                    auto node = std::make_unique<IfNode<C>>(std::move(c));
                    node->then_body = compile_block(s.then_body);
                    if (s.else_body) {
                        node->has_else = true;
                        node->else_body = compile_block(*s.else_body);
                    }
                    return node;
                });
            } else if constexpr (std::is_same_v<T, Stmt::While>) {
                return with_shape<ShapeUse::kConditions>(s.condition, [&](auto&& c) -> StmtPtr {
                    using C = std::decay_t<decltype(c)>;
                    auto node = std::make_unique<WhileNode<C>>(std::move(c));
                    node->body = compile_block(s.body);
                    return node;
                });
            } else if constexpr (std::is_same_v<T, Stmt::For>) {
                if (const auto* range = std::get_if<Expr::Range>(&s.iterable.node)) {
                    auto node = std::make_unique<ForRangeNode>();
                    node->variable = s.variable.id();
                    node->start = compile_expr(*range->start);
                    node->end = compile_expr(*range->end);
                    node->body = compile_block(s.body);
                    return node;
                }
                auto node = std::make_unique<ForNode>();
                node->variable = s.variable.id();
                node->iterable = compile_expr(s.iterable);
                node->body = compile_block(s.body);
                return node;
            } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                auto node = std::make_unique<MatchNode>();
                node->subject = compile_expr(s.subject);
                bool all_literal = true;
                for (const MatchArm& arm : s.arms) {
                    MatchNode::Arm compiled{MatchNode::Arm::Kind::Wildcard, Value(), nullptr, {}};
                    if (arm.pattern) {
                        Operand pattern = compile_operand(*arm.pattern);
                        if (auto* literal = std::get_if<LiteralOperand>(&pattern)) {
                            compiled.kind = MatchNode::Arm::Kind::Literal;
                            compiled.literal = std::move(literal->value);
                        } else {
                            all_literal = false;
                            compiled.kind = MatchNode::Arm::Kind::Expression;
                            auto* node = std::get_if<NodeOperand>(&pattern);
                            compiled.pattern = node != nullptr ? std::move(node->node)
                                                               : compile_expr(*arm.pattern);
                        }
                    }
                    compiled.body = compile_block(arm.body);
                    node->arms.push_back(std::move(compiled));
                }
                if (const auto* name = std::get_if<Expr::Identifier>(&s.subject.node);
                    name != nullptr && all_literal) {
                    node->subject_name = name->name.id();
                }
                return node;
            } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                auto node = std::make_unique<TryNode>();
                node->body = compile_block(s.body);
                return node;
            } else if constexpr (std::is_same_v<T, Stmt::Return>) {
                return std::make_unique<ReturnNode>(s.value ? compile_expr(*s.value) : nullptr);
            } else if constexpr (std::is_same_v<T, Stmt::Break>) {
                return std::make_unique<BreakNode>();
            } else if constexpr (std::is_same_v<T, Stmt::Continue>) {
                return std::make_unique<ContinueNode>();
            } else if constexpr (std::is_same_v<T, Stmt::Global>) {
                return std::make_unique<GlobalNode>(s.name);
            } else {
                static_assert(std::is_same_v<T, Stmt::Expression>);
                return std::make_unique<ExpressionNode>(compile_expr(s.expr));
            }
        },
        stmt.node);
}

CodeBlock compile_block(const Block& block) {
    CodeBlock out;
    out.reserve(block.size());
    for (const Stmt& s : block)
        out.push_back(compile_stmt(s));
    return out;
}

std::shared_ptr<const CompiledFunction> compile_function(std::shared_ptr<const FunctionCode> code) {
    auto compiled = std::make_shared<CompiledFunction>();
    compiled->body = compile_block(code->body);
    compiled->param_ids.reserve(code->params.size());
    for (Symbol p : code->params)
        compiled->param_ids.push_back(p.id());
    compiled->source = std::move(code);
    return compiled;
}

} // namespace quillo
