// The code nodes of statements, and the compilation of statements, blocks
// and function bodies into them. In-place updates have nodes of their own
// (update_nodes.h).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "interpreter/code.h"
#include "interpreter/evaluation.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/places.h"
#include "interpreter/ranges.h"
#include "interpreter/update_nodes.h"

namespace quillo {

namespace {

// `let` and plain assignment run identically; only hoisting tells them
// apart. The value is kept in its shape (see with_shape), so `x = a + b`
// computes the sum inline.
template <typename V, typename P> struct AssignNode final : StmtNode {
    AssignNode(Kind k, P p, V v) : StmtNode(k), place(p), value(std::move(v)) {}
    void exec(Interpreter& in) const override {
        // The common case with no call (see get_inline), the rest out of
        // line.
        if constexpr (V::kNode) {
            assign(in);
        } else {
            Value v;
            if (value.get_inline(in, v)) return place.set(in, std::move(v));
            assign_out_of_line(in);
        }
    }
    QUILLO_INLINE void assign(Interpreter& in) const {
        if constexpr (V::kNode) {
            Value v = value.get(in);
            // A run being stopped changes no more variables.
            if (in.stopped()) return;
            place.set(in, std::move(v));
        } else {
            place.set(in, Value(value.get(in)));
        }
    }
    [[gnu::noinline]] void assign_out_of_line(Interpreter& in) const { assign(in); }
    P place;
    V value;
};

// `let x = row[0]` with both names in the frame and a number as the index:
// the statement an unpacking is made of.
using ElementAssign = AssignNode<IndexOperand<SlotOperand, LiteralOperand>, FramePlace>;

// Statements in a row that each set a frame variable to an element of one
// array in the frame at a fixed position (`let op = ins[0]`, `let a =
// ins[1]`, ...), none of them setting the array's own variable. When the
// array holds every position asked for, its elements are copied in turn
// with one check; otherwise the statements run as written, each giving its
// own result (null for a missing element). Either way the effect is theirs:
// nothing else runs between them, and the array cannot change while its
// variable is not written.
struct UnpackNode final : StmtNode {
    struct Item {
        std::uint32_t target;
        std::uint32_t position;
    };
    void exec(Interpreter& in) const override {
        Environment& env = in.environment();
        const Value& array = env.slot(source);
        if (array.is(Value::Array) && array.items().size() > highest) [[likely]] {
            const Value* elements = array.items().data();
            for (const Item& item : items)
                env.set_slot(item.target, Value(elements[item.position]));
            return;
        }
        in.execute_block(statements);
    }
    std::uint32_t source = 0;
    std::uint64_t highest = 0;
    std::vector<Item> items;
    CodeBlock statements;
};

// The element assignment a statement is, when it can be part of an
// unpacking.
const ElementAssign* element_assign(const StmtPtr& stmt) {
    const auto* node = dynamic_cast<const ElementAssign*>(stmt.get());
    if (node == nullptr) return nullptr;
    const Value& index = node->value.index.value;
    if (!index.is(Value::Number) || index.as_number() < 0 ||
        index.as_number() > std::numeric_limits<std::uint32_t>::max())
        return nullptr;
    return node->place.index == node->value.object.index ? nullptr : node;
}

// Replaces each run of two or more element assignments from one array
// with an unpacking.
void unpack_runs(CodeBlock& block) {
    CodeBlock out;
    out.reserve(block.size());
    std::vector<const ElementAssign*> run;
    for (std::size_t i = 0; i < block.size();) {
        run.clear();
        for (std::size_t k = i; k < block.size(); ++k) {
            const ElementAssign* item = element_assign(block[k]);
            if (item == nullptr ||
                (!run.empty() && item->value.object.index != run[0]->value.object.index))
                break;
            run.push_back(item);
        }
        if (run.size() < 2) {
            out.push_back(std::move(block[i++]));
            continue;
        }
        auto node = std::make_unique<UnpackNode>();
        node->source = run[0]->value.object.index;
        for (std::size_t k = 0; k < run.size(); ++k) {
            const auto position = static_cast<std::uint32_t>(run[k]->value.index.value.as_number());
            node->items.push_back({run[k]->place.index, position});
            node->highest = std::max<std::uint64_t>(node->highest, position);
            node->statements.push_back(std::move(block[i + k]));
        }
        i += run.size();
        out.push_back(std::move(node));
    }
    block = std::move(out);
}

StmtPtr make_assign(Compiler& c, StmtNode::Kind kind, Symbol name, const Expr& value) {
    return with_place(c, name, [&](auto place) {
        using P = decltype(place);
        return with_shape<ShapeUse::kArithmetic>(c, value, [&](auto&& v) -> StmtPtr {
            using V = std::decay_t<decltype(v)>;
            return std::make_unique<AssignNode<V, P>>(kind, place, std::move(v));
        });
    });
}

template <typename P> struct CompoundAssignNode final : StmtNode {
    CompoundAssignNode(P p, TokenKind o, ExprPtr v) : place(p), op(o), value(std::move(v)) {}
    void exec(Interpreter& in) const override {
        // The old value is read before the operand is evaluated.
        Value old = place.read(in);
        Value operand = value->eval(in);
        if (in.stopped()) return;
        Value result;
        dispatch_operator<is_compound>(
            op, [&]<TokenKind Op>() { result = binary<Op>(std::move(old), std::move(operand)); },
            [&] { result = apply_binary(std::move(old), op, std::move(operand)); });
        place.set(in, std::move(result));
    }
    P place;
    TokenKind op;
    ExprPtr value;
};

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
        if (in.check_stop()) return;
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

// A `while`. When its body ends by counting a frame variable up or down by
// an integer literal (`i += 1`, `k -= 2`) and kCounts is set, the loop
// makes that count itself when the variable holds an integer, as the
// update's own node would make it (the sum wraps around), and leaves any
// other value to that node; the count is made only when the rest of the
// body ran to its end, as the statement would be.
template <typename C, bool kCounts> struct WhileNode final : StmtNode {
    explicit WhileNode(C c) : condition(std::move(c)) {}
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        while (condition.test(in)) {
            in.execute_block(body);
            if constexpr (kCounts) {
                if (!in.signals_pending()) [[likely]]
                    make_count(in);
            }
            if (in.loop_turn_ends()) break;
        }
        in.loop_left();
    }
    QUILLO_INLINE void make_count(Interpreter& in) const {
        Value& counter = in.environment().frame_slot(slot);
        if (counter.is(Value::Number)) [[likely]]
            counter = Value::number(
                static_cast<std::int64_t>(static_cast<std::uint64_t>(counter.as_number()) + step));
        else
            count->exec(in);
    }
    C condition;
    CodeBlock body; // without the count, when the loop makes it
    std::uint32_t slot = 0;
    std::uint64_t step = 0; // added, wrapping around
    StmtPtr count;          // the counting statement, for any other value
};

// A `for` (see run_for); over a range written in the header, the loop
// counts through the range instead of building its array first.
struct ForNode final : StmtNode {
    void exec(Interpreter& in) const override { run_for(in, head, body, Unwatched()); }
    ForHead head;
    CodeBlock body;
};

// A literal pattern is kept as a ready value and compared in place. When
// every pattern is a literal or the wildcard, nothing runs before an arm is
// chosen: a subject that is a name is read in place, and when the literals
// are integers close together the arm is found by the subject's value in a
// table instead of by trying the arms in turn.
struct MatchNode final : StmtNode {
    struct Arm {
        enum class Kind : std::uint8_t { Wildcard, Literal, Expression } kind;
        Value literal;   // Kind::Literal
        ExprPtr pattern; // Kind::Expression
        CodeBlock body;
    };
    // The widest range of integers a table covers, and how many entries it
    // may have for each arm beyond the first kTableBase: a table entry is
    // two words, so a few arms far apart are tried in turn instead, and a
    // table costs at most a few hundred bytes an arm.
    static constexpr std::uint64_t kMaxTableSpan = 1024;
    static constexpr std::uint64_t kTableBase = 64;
    static constexpr std::uint64_t kEntriesPerArm = 16;

    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        // Reading a variable in place cannot stop the run.
        if (subject_slot)
            return in.execute_statements(literal_body(in.environment().slot(*subject_slot)));
        if (subject_name)
            return in.execute_statements(literal_body(in.environment().read(*subject_name)));
        if (all_literal) {
            const Body body = literal_body(subject->eval(in));
            if (!in.stopped()) in.execute_statements(body);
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
    // The body of the first arm a value matches when every pattern is a
    // literal or the wildcard (none when no arm matches). The table holds
    // the bodies themselves, so that the statements to run are one load
    // away from the subject's value.
    using Body = std::span<const StmtPtr>;
    Body literal_body(const Value& value) const {
        if (!table.empty()) {
            if (!value.is(Value::Number)) return fallback;
            const auto offset = static_cast<std::uint64_t>(value.as_number()) -
                                static_cast<std::uint64_t>(table_low);
            if (offset >= table.size()) return fallback;
            return table[offset];
        }
        for (const Arm& arm : arms) {
            if (arm.kind == Arm::Kind::Wildcard || literal_matches(value, arm.literal))
                return arm.body;
        }
        return {};
    }
    static bool literal_matches(const Value& value, const Value& literal) {
        if (literal.is(Value::Number))
            return value.is(Value::Number) && value.as_number() == literal.as_number();
        return values_match(value, literal);
    }
    // Fills the table when every pattern is an integer literal or the
    // wildcard and the integers span at most kMaxTableSpan (and not much
    // more than the arms, see kEntriesPerArm). An integer takes
    // the first arm written for it; arms after the first wildcard can never
    // be chosen, and that wildcard (or nothing) is what every other value
    // gets.
    void build_table() {
        std::int64_t low = INT64_MAX;
        std::int64_t high = INT64_MIN;
        std::size_t reachable = 0;
        for (const Arm& arm : arms) {
            if (arm.kind == Arm::Kind::Wildcard) break;
            if (!arm.literal.is(Value::Number)) return;
            low = std::min(low, arm.literal.as_number());
            high = std::max(high, arm.literal.as_number());
            ++reachable;
        }
        // The span is counted without sign: the integers at both ends of
        // the range (-9223372036854775808 and 9223372036854775807) are a
        // span no signed integer holds.
        const auto offset_of = [low](std::int64_t v) {
            return static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(low);
        };
        if (reachable < 2 || offset_of(high) >= kMaxTableSpan ||
            offset_of(high) >= kTableBase + kEntriesPerArm * reachable)
            return;
        if (reachable < arms.size()) fallback = arms[reachable].body;
        table.assign(offset_of(high) + 1, fallback);
        table_low = low;
        for (std::size_t i = reachable; i-- > 0;)
            table[offset_of(arms[i].literal.as_number())] = arms[i].body;
    }
    ExprPtr subject;
    std::optional<std::uint32_t> subject_name; // set when the subject is read in place
    std::optional<std::uint32_t> subject_slot; // the same for a parameter in the frame
    std::vector<Arm> arms;
    bool all_literal = false;
    std::vector<Body> table;
    std::int64_t table_low = 0;
    Body fallback;
};

// Nothing raises an error that a handler could catch: the body runs, the
// handler never does.
struct TryNode final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        in.execute_block(body);
    }
    CodeBlock body;
};

// The value is kept in its shape, so `return a + b` adds inline. Either
// kind replaces any value already pending.
template <typename V> struct ReturnNode final : ReturnStmt {
    explicit ReturnNode(V v) : value(std::move(v)) {}
    void exec(Interpreter& in) const override { in.signal_return(result(in)); }
    RawValue result(Interpreter& in) const override {
        // As an assignment does: the common case with no call.
        if constexpr (V::kNode) {
            return compute(in);
        } else {
            Value v;
            if (value.get_inline(in, v)) return v.release_raw();
            return compute_out_of_line(in);
        }
    }
    QUILLO_INLINE RawValue compute(Interpreter& in) const {
        return Value(value.get(in)).release_raw();
    }
    [[gnu::noinline]] RawValue compute_out_of_line(Interpreter& in) const { return compute(in); }
    V value;
};

struct BareReturnNode final : StmtNode {
    void exec(Interpreter& in) const override { in.signal_return(Value()); }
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

} // namespace

namespace {

// The turns of a loop: `bind(i)` gives the variable its i-th value, then
// the body runs, until a turn ends the loop. A body of one statement (`total
// += i`) is run without walking its list.
template <typename Bind>
QUILLO_INLINE void run_turns(Interpreter& in, std::uint64_t count, const CodeBlock& body,
                             Bind&& bind) {
    if (body.size() == 1) {
        const StmtNode& only = *body.front();
        for (std::uint64_t i = 0; i < count; ++i) {
            bind(i);
            only.exec(in);
            if (in.loop_turn_ends()) break;
        }
    } else {
        for (std::uint64_t i = 0; i < count; ++i) {
            bind(i);
            in.execute_block(body);
            if (in.loop_turn_ends()) break;
        }
    }
    in.loop_left();
}

} // namespace

// Each turn writes the variable where it lives: through its cell, or at
// its frame position.
template <typename Bind>
QUILLO_INLINE void run_turns_of(Interpreter& in, const ForHead& head, std::uint64_t count,
                                const CodeBlock& body, Bind&& value_of) {
    Environment& env = in.environment();
    const std::uint32_t v = head.variable;
    if (head.in_frame) {
        run_turns(in, count, body, [&](std::uint64_t i) { env.set_slot(v, value_of(i)); });
    } else {
        run_turns(in, count, body, [&](std::uint64_t i) { env.set(v, value_of(i)); });
    }
}

void loop_over_array(Interpreter& in, const ForHead& head, const Value& array,
                     const CodeBlock& body) {
    const std::span<const Value> items = array.items();
    run_turns_of(in, head, items.size(), body, [&](std::uint64_t i) { return Value(items[i]); });
}

void loop_over_range(Interpreter& in, const ForHead& head, std::int64_t from, std::uint64_t length,
                     const CodeBlock& body) {
    run_turns_of(in, head, length, body, [&](std::uint64_t i) {
        return Value::number(static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + i));
    });
}

namespace {

// The compilation of each kind of statement.

template <typename S>
requires std::is_same_v<S, Stmt::Let> || std::is_same_v<S, Stmt::Assign>
    StmtPtr compile(Compiler& c, const S& s) {
    // `let` and plain assignment differ only in hoisting.
    const StmtNode::Kind kind =
        std::is_same_v<S, Stmt::Let> ? StmtNode::Kind::Let : StmtNode::Kind::Other;
    if (StmtPtr update = compile_assign_update(c, kind, s.name, s.value)) return update;
    if (const std::optional<std::size_t> moved = moving_argument(c, s.name, s.value)) {
        const FramePlace place{*c.frame_variable(s.name.id())};
        NodeOperand call{
            compile_moving_call(c, std::get<Expr::Call>(s.value.node), *moved, place.index)};
        return std::make_unique<AssignNode<NodeOperand, FramePlace>>(kind, place, std::move(call));
    }
    return make_assign(c, kind, s.name, s.value);
}

StmtPtr compile(Compiler& c, const Stmt::CompoundAssign& s) {
    const TokenKind op = compound_operator(s.op.kind);
    if (StmtPtr update = compile_compound_update(c, s.name, op, s.value, s.op.offset, s.offset))
        return update;
    if (c.warnings() != nullptr) {
        // `x op= v` is `x = x op v`: the old value is read before v is
        // evaluated, then the operator applied, in a node that can report.
        Expr read(Expr::Identifier{s.name, s.op.offset});
        Expr whole(Expr::Binary{Box<Expr>(std::move(read)), s.op, Box<Expr>(s.value)});
        std::get<Expr::Binary>(whole.node).op.kind = op;
        return make_assign(c, StmtNode::Kind::Other, s.name, whole);
    }
    return with_place(c, s.name, [&](auto place) -> StmtPtr {
        return std::make_unique<CompoundAssignNode<decltype(place)>>(place, op,
                                                                     compile_expr(c, s.value));
    });
}

StmtPtr compile(Compiler& c, const Stmt::FunctionDef& s) {
    return std::make_unique<FunctionDefNode>(s.name, Value::function(compile_function(c, s.code)));
}

StmtPtr compile(Compiler& c, const Stmt::If& s) {
    return with_shape<ShapeUse::kConditions>(c, s.condition, [&](auto&& cond) -> StmtPtr {
        using C = std::decay_t<decltype(cond)>;
        auto node = std::make_unique<IfNode<C>>(std::move(cond));
        node->then_body = compile_block(c, s.then_body);
        if (s.else_body) {
            node->has_else = true;
            node->else_body = compile_block(c, *s.else_body);
        }
        return node;
    });
}

// The frame position and the step of a statement that counts a frame
// variable by an integer literal (`i += 1`, `i -= 1`).
std::optional<std::pair<std::uint32_t, std::uint64_t>> counting_step(Compiler& c,
                                                                     const Stmt& stmt) {
    const auto* update = std::get_if<Stmt::CompoundAssign>(&stmt.node);
    if (update == nullptr) return std::nullopt;
    const TokenKind op = update->op.kind;
    const auto* number = std::get_if<Expr::Number>(&update->value.node);
    const std::optional<std::uint32_t> slot = c.frame_variable(update->name.id());
    if (number == nullptr || !slot || (op != TokenKind::PlusAssign && op != TokenKind::MinusAssign))
        return std::nullopt;
    const auto by = static_cast<std::uint64_t>(number->value);
    return std::pair{*slot, op == TokenKind::PlusAssign ? by : 0 - by};
}

StmtPtr compile(Compiler& c, const Stmt::While& s) {
    return with_shape<ShapeUse::kConditions>(c, s.condition, [&](auto&& cond) -> StmtPtr {
        using C = std::decay_t<decltype(cond)>;
        if (!s.body.empty()) {
            if (const auto step = counting_step(c, s.body.back())) {
                auto node = std::make_unique<WhileNode<C, true>>(std::move(cond));
                node->body = compile_block(c, std::span(s.body).first(s.body.size() - 1));
                node->count = compile_stmt(c, s.body.back());
                node->slot = step->first;
                node->step = step->second;
                return node;
            }
        }
        auto node = std::make_unique<WhileNode<C, false>>(std::move(cond));
        node->body = compile_block(c, s.body);
        return node;
    });
}

ForHead compile_for_head(Compiler& c, const Stmt::For& s) {
    ForHead head;
    head.variable = s.variable.id();
    if (const std::optional<std::uint32_t> k = c.frame_variable(s.variable.id())) {
        head.variable = *k;
        head.in_frame = true;
    }
    if (const auto* range = std::get_if<Expr::Range>(&s.iterable.node)) {
        head.start = compile_expr(c, *range->start);
        head.end = compile_expr(c, *range->end);
    } else {
        head.iterable = compile_expr(c, s.iterable);
    }
    return head;
}

StmtPtr compile(Compiler& c, const Stmt::For& s) {
    ForHead head = compile_for_head(c, s);
    CodeBlock body = compile_block(c, s.body);
    if (c.warnings() != nullptr) return compile_watched_for(c, s, std::move(head), std::move(body));
    auto node = std::make_unique<ForNode>();
    node->head = std::move(head);
    node->body = std::move(body);
    return node;
}

StmtPtr compile(Compiler& c, const Stmt::Match& s) {
    auto node = std::make_unique<MatchNode>();
    node->subject = compile_expr(c, s.subject);
    bool all_literal = true;
    for (const MatchArm& arm : s.arms) {
        MatchNode::Arm compiled{MatchNode::Arm::Kind::Wildcard, Value(), nullptr, {}};
        if (arm.pattern) {
            Operand pattern = compile_operand(c, *arm.pattern);
            if (auto* literal = std::get_if<LiteralOperand>(&pattern)) {
                compiled.kind = MatchNode::Arm::Kind::Literal;
                compiled.literal = std::move(literal->value);
            } else {
                all_literal = false;
                compiled.kind = MatchNode::Arm::Kind::Expression;
                auto* pattern_node = std::get_if<NodeOperand>(&pattern);
                compiled.pattern = pattern_node != nullptr ? std::move(pattern_node->node)
                                                           : compile_expr(c, *arm.pattern);
            }
        }
        compiled.body = compile_block(c, arm.body);
        node->arms.push_back(std::move(compiled));
    }
    node->all_literal = all_literal;
    if (all_literal) {
        // (Watched code reads the subject through its node.)
        if (const auto* name = std::get_if<Expr::Identifier>(&s.subject.node);
            name && c.warnings() == nullptr) {
            node->subject_slot = c.slot_of(name->name.id());
            if (!node->subject_slot) node->subject_name = name->name.id();
        }
        node->build_table();
    }
    return node;
}

StmtPtr compile(Compiler& c, const Stmt::TryCatch& s) {
    auto node = std::make_unique<TryNode>();
    node->body = compile_block(c, s.body);
    return node;
}

StmtPtr compile(Compiler& c, const Stmt::Return& s) {
    if (!s.value) return std::make_unique<BareReturnNode>();
    return with_shape<ShapeUse::kArithmetic>(c, *s.value, [](auto&& v) -> StmtPtr {
        using V = std::decay_t<decltype(v)>;
        return std::make_unique<ReturnNode<V>>(std::move(v));
    });
}

StmtPtr compile(Compiler&, const Stmt::Break&) {
    return std::make_unique<BreakNode>();
}

StmtPtr compile(Compiler&, const Stmt::Continue&) {
    return std::make_unique<ContinueNode>();
}

StmtPtr compile(Compiler&, const Stmt::Global& s) {
    return std::make_unique<GlobalNode>(s.name);
}

StmtPtr compile(Compiler& c, const Stmt::Expression& s) {
    return std::make_unique<ExpressionNode>(compile_expr(c, s.expr));
}

} // namespace

StmtPtr compile_stmt(Compiler& c, const Stmt& stmt) {
    return std::visit([&](const auto& s) { return compile(c, s); }, stmt.node);
}

CodeBlock compile_block(Compiler& c, std::span<const Stmt> block) {
    CodeBlock out;
    out.reserve(block.size());
    for (const Stmt& s : block)
        out.push_back(compile_stmt(c, s));
    unpack_runs(out);
    return out;
}

std::shared_ptr<const CompiledFunction> compile_function(Compiler& c,
                                                         std::shared_ptr<const FunctionCode> code) {
    auto compiled = std::make_shared<CompiledFunction>();
    const FunctionCode* outer = c.enter_function(code.get());
    if (const FrameLayout* layout = c.frame_layout()) {
        if (layout->params_in_frame) compiled->slots = code->params.size();
        compiled->frame_variables = layout->locals.size();
        compiled->frame_size = compiled->slots + compiled->frame_variables;
        if (compiled->frame_variables == 0) compiled->arguments_frame = compiled->slots;
    }
    compiled->body = compile_block(c, code->body);
    if (compiled->body.size() == 1)
        compiled->sole_return = dynamic_cast<const ReturnStmt*>(compiled->body[0].get());
    c.leave_function(outer);
    compiled->param_ids.reserve(code->params.size());
    for (Symbol p : code->params)
        compiled->param_ids.push_back(p.id());
    compiled->source = std::move(code);
    return compiled;
}

} // namespace quillo
