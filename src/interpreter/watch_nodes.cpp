// Watched code: the nodes a program is compiled into when it runs with
// warnings (see warnings.h).
//
// Each watched node computes its value by the same general rule as the
// ordinary code (apply_binary, index_value, the built-in itself,
// call_compiled), in the same order, so a run with warnings does and prints
// exactly what a run without them does; when the value is a null that the
// language gives without a word, the node reports why at its place in the
// source. The ordinary nodes are untouched: without warnings, nothing here
// runs and nothing costs.
//
// A null operand that arrived together with a new finding (its events
// count grew while the operand was evaluated) has been explained already:
// the node it lands in stays quiet, so one mistake gives one warning.
#include <algorithm>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "interpreter/code.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/ranges.h"
#include "interpreter/warnings.h"

namespace quillo {

namespace {

// Set while code is compiled for a run with warnings. Compilation runs on
// the thread that runs the code; thread-local, so that the lexer thread of a
// large program, or a test's second interpreter, never sees another's.
thread_local Warnings* t_watching = nullptr;

static_assert(Value::Null == 11, "kind_name's table follows Value::Kind");

std::string code(std::string_view text) {
    std::string out(1, '`');
    out.append(text);
    out += '`';
    return out;
}

// Whether a null operand came with a finding made while it was evaluated.
bool explained(const Warnings& w, std::uint64_t mark, Value::Kind kind) {
    return kind == Value::Null && w.events() != mark;
}

// A node's value by its ordinary rule, with the kind it had, for a parent
// that reports about its operands.
struct Watched : ExprNode {
    Watched(Warnings& w, WatchSite* s) : warnings(w), site(s) {}
    // Hands the value back, remembering its kind for a watched operator
    // above that reports on its operands after the fact. (A recursive call
    // can overwrite it in between; that changes a message's wording, never
    // a value.)
    RawValue give(Value v) const {
        last = v.kind();
        return v.release_raw();
    }
    Warnings& warnings;
    WatchSite* site;
    mutable Value::Kind last = Value::Null;
};

struct WatchedName final : Watched {
    WatchedName(Warnings& w, WatchSite* s, Symbol n) : Watched(w, s), name(n) {}
    RawValue eval_raw(Interpreter& in) const override {
        const Value& held = in.environment().get(name.id());
        if (!held.is_null()) return give(Value(held));
        // A name never given a value holds the unset null; hand on a plain
        // one, so that a variable it is copied into counts as set.
        // (Reading the name `null`, never defined, is how null is written.)
        if (held.is_unset() && name != "null") {
            warnings.report(*site, [&] { return undefined_message(name.text()); });
        }
        return give(Value());
    }
    Symbol name;
};

// An operator by the general rule, for operator tokens with no shape of
// their own (which no value takes).
struct WatchedBinary final : Watched {
    WatchedBinary(Warnings& w, WatchSite* s, ExprPtr l, TokenKind o, ExprPtr r)
        : Watched(w, s), left(std::move(l)), op(o), right(std::move(r)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return give(Value());
        const std::uint64_t mark = warnings.events();
        Value l = left->eval(in);
        Value r = right->eval(in);
        const Value::Kind lk = l.kind();
        const Value::Kind rk = r.kind();
        Value result = apply_binary(std::move(l), op, std::move(r));
        if (result.is_null() && !explained(warnings, mark, lk) && !explained(warnings, mark, rk)) {
            warnings.report(*site, [&] { return operator_message(lk, op, rk); });
        }
        return give(result);
    }
    ExprPtr left;
    TokenKind op;
    ExprPtr right;
};

// What a watched operator needs to say, after the fact, what kind an operand
// had: a name is read again (reading has no effect), a literal is known, a
// watched node remembers its last kind, and any other node (an array, a
// dict, `not`) has one kind only.
struct OperandWatch {
    const Watched* node = nullptr;
    Value::Kind fixed = Value::Null;
    Symbol name; // a name operand
    WatchSite* name_site = nullptr;
};

template <typename O>
Value::Kind operand_kind(Interpreter& in, const O& operand, const OperandWatch& watch) {
    if constexpr (std::is_same_v<O, NameOperand>) {
        return in.environment().read(operand.id).kind();
    } else if constexpr (std::is_same_v<O, LiteralOperand>) {
        return operand.value.kind();
    } else {
        return watch.node != nullptr ? watch.node->last : watch.fixed;
    }
}

// An operator whose operands keep their shapes (see operator_nodes.h): it
// computes its value exactly as the ordinary node does, names read in
// place, and looks at why only when the value is null.
template <TokenKind Op, typename L, typename R> struct WatchedOperator final : Watched {
    WatchedOperator(Warnings& w, WatchSite* s, BinaryOperand<Op, L, R> o, OperandWatch lw,
                    OperandWatch rw)
        : Watched(w, s), operation(std::move(o)), left_watch(lw), right_watch(rw) {}
    RawValue eval_raw(Interpreter& in) const override {
        const std::uint64_t mark = warnings.events();
        Value v = operation.get(in);
        if (v.is_null()) [[unlikely]]
            diagnose(in, mark);
        return give(std::move(v));
    }
    bool test(Interpreter& in) const override { return is_truthy(Value::adopt(eval_raw(in))); }

    [[gnu::noinline]] void diagnose(Interpreter& in, std::uint64_t mark) const {
        if (in.stopped()) return;
        // An undefined name is the reason: it is reported where it is read.
        if (undefined_name(in, operation.left, left_watch) ||
            undefined_name(in, operation.right, right_watch))
            return;
        const Value::Kind lk = operand_kind(in, operation.left, left_watch);
        const Value::Kind rk = operand_kind(in, operation.right, right_watch);
        if (explained(warnings, mark, lk) || explained(warnings, mark, rk)) return;
        warnings.report(*site, [&] { return operator_message(lk, Op, rk); });
    }
    template <typename O>
    bool undefined_name(Interpreter& in, const O& operand, const OperandWatch& watch) const {
        if constexpr (std::is_same_v<O, NameOperand>) {
            if (!in.environment().read(operand.id).is_unset() || watch.name == "null") return false;
            warnings.report(*watch.name_site, [&] { return undefined_message(watch.name.text()); });
            return true;
        } else {
            return false;
        }
    }

    BinaryOperand<Op, L, R> operation;
    OperandWatch left_watch, right_watch;
};

// An operand of a watched operator, with what it needs to report on it.
std::pair<Operand, OperandWatch> watched_operand(const Expr& expr, Warnings& w) {
    OperandWatch watch;
    if (const auto* id = std::get_if<Expr::Identifier>(&expr.node)) {
        watch.name = id->name;
        watch.name_site = w.site(id->offset);
        return {NameOperand{id->name.id()}, watch};
    }
    Operand operand = compile_operand(expr); // a literal, or a (watched) node
    if (auto* node = std::get_if<NodeOperand>(&operand)) {
        watch.node = dynamic_cast<const Watched*>(node->node.get());
        if (std::holds_alternative<Expr::Array>(expr.node)) watch.fixed = Value::Array;
        if (std::holds_alternative<Expr::Dict>(expr.node)) watch.fixed = Value::Dict;
        if (std::holds_alternative<Expr::Unary>(expr.node)) watch.fixed = Value::Boolean; // `not`
    }
    return {std::move(operand), watch};
}

template <TokenKind Op> ExprPtr make_watched_operator(const Expr::Binary& e, Warnings& w) {
    WatchSite* site = w.site(e.op.offset);
    // (Plain variables rather than structured bindings, which older
    // compilers cannot capture in the lambda below.)
    auto left_pair = watched_operand(*e.left, w);
    auto right_pair = watched_operand(*e.right, w);
    const OperandWatch left_watch = left_pair.second;
    const OperandWatch right_watch = right_pair.second;
    Operand left = std::move(left_pair.first);
    Operand right = std::move(right_pair.first);
    return std::visit(
        [&](auto&& l, auto&& r) -> ExprPtr {
            using L = std::decay_t<decltype(l)>;
            using R = std::decay_t<decltype(r)>;
            return std::make_unique<WatchedOperator<Op, L, R>>(
                w, site, BinaryOperand<Op, L, R>{std::move(l), std::move(r)}, left_watch,
                right_watch);
        },
        std::move(left), std::move(right));
}

ExprPtr compile_watched_binary(const Expr::Binary& e, Warnings& w) {
    return dispatch_operator(
        e.op.kind, [&]<TokenKind Op>() { return make_watched_operator<Op>(e, w); },
        [&] {
            // Any other operator token (which no value takes): the general
            // rule.
            WatchSite* site = w.site(e.op.offset);
            ExprPtr left = compile_expr(*e.left);
            return ExprPtr(std::make_unique<WatchedBinary>(w, site, std::move(left), e.op.kind,
                                                           compile_expr(*e.right)));
        });
}
struct WatchedNegate final : Watched {
    WatchedNegate(Warnings& w, WatchSite* s, ExprPtr o) : Watched(w, s), operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return give(Value());
        const std::uint64_t mark = warnings.events();
        const Value v = operand->eval(in);
        Value result = negate(v);
        if (result.is_null() && !explained(warnings, mark, v.kind())) {
            warnings.report(*site, [&] {
                return std::string("`-` takes a Number or a Float, not ") + kind_name(v.kind()) +
                       ": the result is null";
            });
        }
        return give(result);
    }
    ExprPtr operand;
};

std::string index_problem(const Value& object, const Value& index) {
    const Value::Kind ok = object.kind();
    const Value::Kind ik = index.kind();
    if (ok == Value::Array && ik == Value::Number) {
        const std::size_t n = object.items().size();
        std::string message = "index " + std::to_string(index.as_number()) + " is out of range: ";
        if (n == 0) return message + "the array is empty";
        message += "the array has " + std::to_string(n) + (n == 1 ? " element" : " elements");
        if (index.as_number() < 0) return message + " (there are no negative indices)";
        return message + " (indices 0 to " + std::to_string(n - 1) + ")";
    }
    if (ok == Value::Dict && ik == Value::String) {
        const DictMap& entries = object.entries();
        // The first few keys in alphabetical order, to spot a misspelling.
        std::vector<std::string> names;
        entries.for_each([&](Symbol key, const Value&) { names.push_back(key.text()); });
        std::sort(names.begin(), names.end());
        std::string keys;
        for (std::size_t i = 0; i < names.size() && i < 6; ++i)
            keys += (i == 0 ? "" : ", ") + names[i];
        if (names.size() > 6) keys += ", ...";
        return "the key \"" + index.text() + "\" is not in the dict, which has " +
               std::to_string(entries.size()) + (entries.size() == 1 ? " key" : " keys") +
               (keys.empty() ? std::string() : " (" + keys + ")");
    }
    if (ok == Value::Array)
        return std::string("an Array is indexed by a Number, not by a ") + kind_name(ik);
    if (ok == Value::Dict)
        return std::string("a Dict is indexed by a String key, not by a ") + kind_name(ik);
    return std::string("a ") + kind_name(ok) + " cannot be indexed" +
           (ok == Value::String ? " (take characters with slice)" : "");
}

// Reports a null from indexing, unless an element or entry was found that
// holds null (no hidden reason).
void report_index(Warnings& w, WatchSite& site, const Value& o, const Value& i) {
    const bool found =
        (o.is(Value::Array) && i.is(Value::Number) && array_element(o, i) != nullptr) ||
        (o.is(Value::Dict) && i.is(Value::String) &&
         o.entries().find(std::string_view(i.text())) != nullptr);
    if (!found) w.report(site, [&] { return index_problem(o, i) + ": the result is null"; });
}

struct WatchedIndex final : Watched {
    WatchedIndex(Warnings& w, WatchSite* s, ExprPtr o, ExprPtr i)
        : Watched(w, s), object(std::move(o)), index(std::move(i)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return give(Value());
        const std::uint64_t mark = warnings.events();
        const Value o = object->eval(in);
        const Value i = index->eval(in);
        Value result = index_value(o, i);
        if (result.is_null() && !explained(warnings, mark, o.kind()) &&
            !explained(warnings, mark, i.kind())) {
            report_index(warnings, *site, o, i);
        }
        return give(result);
    }
    ExprPtr object, index;
};

// Indexing a name or a literal by a name or a literal (`code[pc]`,
// `ins[0]`, `d.name`): computed in place as the ordinary node does; when
// the value is null, both are read again (reading has no effect) to say why.
template <typename O, typename I> struct WatchedIndexShape final : Watched {
    WatchedIndexShape(Warnings& w, WatchSite* s, IndexOperand<O, I> o, OperandWatch ow,
                      OperandWatch iw)
        : Watched(w, s), indexing(std::move(o)), object_watch(ow), index_watch(iw) {}
    RawValue eval_raw(Interpreter& in) const override {
        Value v = indexing.get(in);
        if (v.is_null()) [[unlikely]]
            diagnose(in);
        return give(std::move(v));
    }
    [[gnu::noinline]] void diagnose(Interpreter& in) const {
        const Value& o = indexing.object.get(in);
        const Value& i = indexing.index.get(in);
        for (const OperandWatch* w : {&object_watch, &index_watch}) {
            if (w->name_site == nullptr || w->name == "null") continue;
            if (!(w == &object_watch ? o : i).is_unset()) continue;
            warnings.report(*w->name_site, [&] { return undefined_message(w->name.text()); });
            return;
        }
        report_index(warnings, *site, o, i);
    }
    IndexOperand<O, I> indexing;
    OperandWatch object_watch, index_watch;
};

// The bounds of a range, checked: false (and reported) when a bound is no
// number.
bool watched_span(Interpreter& in, Warnings& w, WatchSite& site, const ExprNode& start,
                  const ExprNode& end, std::int64_t& from, std::uint64_t& length) {
    const std::uint64_t mark = w.events();
    const Value s = start.eval(in);
    const Value e = end.eval(in);
    if (range_span_of(s, e, from, length)) return true;
    const auto numeric = [](const Value& v) { return v.is(Value::Number) || v.is(Value::Float); };
    if (!(numeric(s) && numeric(e)) && !explained(w, mark, s.kind()) &&
        !explained(w, mark, e.kind())) {
        w.report(site, [&] {
            return std::string("a range takes numbers, not ") + kind_name(s.kind()) + ".." +
                   kind_name(e.kind()) + ": the result is null";
        });
    }
    return false;
}

struct WatchedRange final : Watched {
    WatchedRange(Warnings& w, WatchSite* s, ExprPtr a, ExprPtr b)
        : Watched(w, s), start(std::move(a)), end(std::move(b)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return give(Value());
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!watched_span(in, warnings, *site, *start, *end, from, length)) return give(Value());
        return give(make_range(in, from, length));
    }
    ExprPtr start, end;
};

// A built-in's argument, with the kind of the value it gave last, for the
// report of a call that yields null. (A recursive call of the same call
// node between an argument's value and the report can leave another call's
// kind here; that changes a message's wording, never a value.)
struct Probe final : ExprNode {
    explicit Probe(ExprPtr n) : node(std::move(n)) {}
    RawValue eval_raw(Interpreter& in) const override {
        const RawValue raw = node->eval_raw(in);
        kind = static_cast<Value::Kind>(raw.head & 0xFFu);
        evaluated = true;
        return raw;
    }
    ExprPtr node;
    mutable Value::Kind kind = Value::Null;
    mutable bool evaluated = false;
};

// The built-ins whose value is null by definition.
bool gives_null(std::string_view name) {
    return name == "print" || name == "window" || name == "present" || name == "clear" ||
           name == "draw" || name == "fill" || name == "draw_text" || name == "draw_line" ||
           name == "sleep";
}

struct WatchedBuiltinCall final : Watched {
    WatchedBuiltinCall(Warnings& w, WatchSite* s, const BuiltinEntry& e, std::vector<ExprPtr> a)
        : Watched(w, s), entry(e) {
        std::vector<ExprPtr> probes;
        for (ExprPtr& arg : a)
            probes.push_back(std::make_unique<Probe>(std::move(arg)));
        args = ArgumentNodes(std::move(probes));
    }
    const Probe& probe(std::size_t i) const { return static_cast<const Probe&>(args[i]); }
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return give(Value());
        if (args.size() < entry.minimum) {
            warnings.report(*site, [&] {
                return code(entry.name) + " needs " + std::to_string(entry.minimum) +
                       (entry.minimum == 1 ? " argument" : " arguments") + ", given " +
                       std::to_string(args.size()) + ": the call yields null";
            });
            return give(Value());
        }
        for (std::size_t i = 0; i < args.size(); ++i)
            probe(i).evaluated = false;
        const std::uint64_t mark = warnings.events();
        Value result = call_builtin(in, entry, args.arguments(in));
        in.check_stop();
        if (in.stopped()) return give(result);
        // A reason the built-in gave itself says more than the kinds.
        if (std::string reason = in.take_null_reason(); !reason.empty()) {
            warnings.report(*site, [&] { return code(entry.name) + " " + reason; });
        } else if (result.is_null() && !gives_null(entry.name)) {
            report(mark);
        }
        return give(result);
    }
    void report(std::uint64_t mark) const {
        std::string kinds;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Probe& p = probe(i);
            if (!p.evaluated) continue;
            if (explained(warnings, mark, p.kind)) return;
            kinds += (kinds.empty() ? "" : ", ") + std::string(kind_name(p.kind));
        }
        warnings.report(*site, [&] {
            if (entry.name.starts_with("window_"))
                return code(entry.name) + " yields null: no window is open";
            if (entry.name == "pop" && kinds == "Array")
                return std::string("`pop` of an empty array yields null");
            return code(entry.name) + " cannot use " +
                   (kinds.find(',') == std::string::npos ? kinds : "(" + kinds + ")") +
                   ": the call yields null";
        });
    }
    const BuiltinEntry& entry;
    ArgumentNodes args;
};

struct WatchedUserCall final : Watched {
    WatchedUserCall(Warnings& w, WatchSite* s, Symbol n,
                    std::vector<std::pair<Operand, OperandWatch>> a)
        : Watched(w, s), name(n), args(std::move(a)) {}
    // An argument's value; a name is read in place, and reported when it
    // was never given a value.
    Value argument(Interpreter& in, const std::pair<Operand, OperandWatch>& arg) const {
        if (const auto* n = std::get_if<NameOperand>(&arg.first)) {
            const Value& v = in.environment().read(n->id);
            if (v.is_unset() && !(arg.second.name == "null")) [[unlikely]] {
                warnings.report(*arg.second.name_site,
                                [&] { return undefined_message(arg.second.name.text()); });
                return Value();
            }
            return v;
        }
        return operand_value(in, arg.first);
    }
    RawValue eval_raw(Interpreter& in) const override {
        const Value& held = in.environment().get(name.id());
        if (!held.is(Value::Function)) {
            warnings.report(*site, [&] {
                return code(name.text()) + " is not a function (" +
                       (held.is_unset() ? std::string("it is not defined")
                                        : std::string("it holds a ") + kind_name(held.kind())) +
                       "): the call yields null and its arguments are not evaluated";
            });
            return give(Value());
        }
        const Value function = held;
        // Arguments on the native stack, as the ordinary call keeps them.
        ValueBuffer<8> values(args.size());
        for (std::size_t i = 0; i < args.size(); ++i)
            values[i] = argument(in, args[i]);
        const std::size_t count = args.size();
        const std::vector<Symbol>& params = function.compiled().params();
        if (count < params.size()) {
            warnings.report(*site, [&] {
                std::string missing;
                for (std::size_t i = count; i < params.size(); ++i)
                    missing += (missing.empty() ? "" : ", ") + code(params[i].text());
                return code(name.text()) + " takes " + std::to_string(params.size()) +
                       (params.size() == 1 ? " argument" : " arguments") + ", given " +
                       std::to_string(count) + ": " + missing +
                       (params.size() - count == 1 ? " is" : " are") +
                       " not bound by this call (a caller's variable of that name, or null, is "
                       "read instead)";
            });
        }
        return give(in.call_compiled(function, values.data(), count));
    }
    Symbol name;
    std::vector<std::pair<Operand, OperandWatch>> args;
};

// A call of a name of the extended library, as ExtendedCallNode: the
// watched built-in while no variable of that name is bound, otherwise the
// watched call of the variable. The built-in's arguments are the user
// call's, read through WatchedArgument, so each is compiled once.
struct WatchedExtendedCall final : ExprNode {
    RawValue eval_raw(Interpreter& in) const override {
        return (in.environment().is_bound(name) ? *user : static_cast<const ExprNode&>(*builtin))
            .eval_raw(in);
    }
    std::uint32_t name = 0;
    std::unique_ptr<WatchedUserCall> user; // before builtin, which reads its arguments
    std::unique_ptr<WatchedBuiltinCall> builtin;
};

// Argument i of a watched user call, as a node of its own.
struct WatchedArgument final : ExprNode {
    WatchedArgument(const WatchedUserCall& c, std::size_t i) : call(c), index(i) {}
    RawValue eval_raw(Interpreter& in) const override {
        return call.argument(in, call.args[index]).release_raw();
    }
    const WatchedUserCall& call;
    std::size_t index;
};

struct WatchedFor final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        if (start) {
            std::int64_t from = 0;
            std::uint64_t length = 0;
            if (!watched_span(in, *warnings, *site, *start, *end, from, length)) return;
            return loop_over_range(in, variable, from, length, body);
        }
        const std::uint64_t mark = warnings->events();
        const Value array = iterable->eval(in);
        if (!array.is(Value::Array)) {
            if (!explained(*warnings, mark, array.kind()) && !in.stopped()) {
                warnings->report(*site, [&] {
                    return std::string("`for` runs over an Array, not a ") +
                           kind_name(array.kind()) + ": the loop runs no turns" +
                           (array.is(Value::Number) ? " (count with a range: 0..n)" : "");
                });
            }
            return;
        }
        loop_over_array(in, variable, array, body);
    }
    Warnings* warnings = nullptr;
    WatchSite* site = nullptr;
    std::uint32_t variable = 0;
    ExprPtr iterable;   // or, for a range written in the header,
    ExprPtr start, end; // its bounds
    CodeBlock body;
};

bool is_literal(const Expr& e) {
    if (std::holds_alternative<Expr::Number>(e.node) ||
        std::holds_alternative<Expr::Float>(e.node) ||
        std::holds_alternative<Expr::String>(e.node) ||
        std::holds_alternative<Expr::Boolean>(e.node))
        return true;
    const auto* u = std::get_if<Expr::Unary>(&e.node);
    return u != nullptr && u->op.kind == TokenKind::Minus &&
           (std::holds_alternative<Expr::Number>(u->operand->node) ||
            std::holds_alternative<Expr::Float>(u->operand->node));
}

ExprPtr compile_watched_index_shape(const Expr::Index& e, Warnings& w) {
    for (const Expr* part : {&*e.object, &*e.index}) {
        if (!std::holds_alternative<Expr::Identifier>(part->node) && !is_literal(*part))
            return nullptr;
    }
    WatchSite* site = w.site(e.offset);
    auto object_pair = watched_operand(*e.object, w);
    auto index_pair = watched_operand(*e.index, w);
    const OperandWatch object_watch = object_pair.second;
    const OperandWatch index_watch = index_pair.second;
    Operand object = std::move(object_pair.first);
    Operand index = std::move(index_pair.first);
    return std::visit(
        [&](auto&& o, auto&& i) -> ExprPtr {
            using O = std::decay_t<decltype(o)>;
            using I = std::decay_t<decltype(i)>;
            if constexpr (std::is_same_v<O, NodeOperand> || std::is_same_v<I, NodeOperand>) {
                return nullptr; // (names and literals only, as tested above)
            } else {
                return std::make_unique<WatchedIndexShape<O, I>>(
                    w, site, IndexOperand<O, I>{std::move(o), std::move(i)}, object_watch,
                    index_watch);
            }
        },
        std::move(object), std::move(index));
}

} // namespace

Warnings* compiling_watched() {
    return t_watching;
}

WatchedCompile::WatchedCompile(Warnings* warnings) : saved_(t_watching) {
    t_watching = warnings;
}

WatchedCompile::~WatchedCompile() {
    t_watching = saved_;
}

ExprPtr compile_watched_expr(const Expr& expr, Warnings& w) {
    return std::visit(
        [&](const auto& e) -> ExprPtr {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Expr::Identifier>) {
                return std::make_unique<WatchedName>(w, w.site(e.offset), e.name);
            } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                return compile_watched_binary(e, w);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                if (e.op.kind != TokenKind::Minus) return nullptr; // `not` never gives null
                return std::make_unique<WatchedNegate>(w, w.site(e.op.offset),
                                                       compile_expr(*e.operand));
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                WatchSite* site = w.site(e.offset);
                const BuiltinEntry* builtin = builtin_named(e.name.text());
                if (builtin != nullptr && !builtin->extended)
                    return std::make_unique<WatchedBuiltinCall>(w, site, *builtin,
                                                                compile_list(e.args));
                std::vector<std::pair<Operand, OperandWatch>> args;
                for (const Expr& arg : e.args)
                    args.push_back(watched_operand(arg, w));
                auto user = std::make_unique<WatchedUserCall>(w, site, e.name, std::move(args));
                if (builtin == nullptr) return user;
                auto node = std::make_unique<WatchedExtendedCall>();
                node->name = e.name.id();
                std::vector<ExprPtr> shared;
                for (std::size_t i = 0; i < e.args.size(); ++i)
                    shared.push_back(std::make_unique<WatchedArgument>(*user, i));
                node->builtin =
                    std::make_unique<WatchedBuiltinCall>(w, site, *builtin, std::move(shared));
                node->user = std::move(user);
                return node;
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                if (ExprPtr shaped = compile_watched_index_shape(e, w)) return shaped;
                WatchSite* site = w.site(e.offset);
                ExprPtr object = compile_expr(*e.object);
                return std::make_unique<WatchedIndex>(w, site, std::move(object),
                                                      compile_expr(*e.index));
            } else if constexpr (std::is_same_v<T, Expr::Range>) {
                WatchSite* site = w.site(e.offset);
                ExprPtr start = compile_expr(*e.start);
                return std::make_unique<WatchedRange>(w, site, std::move(start),
                                                      compile_expr(*e.end));
            } else {
                return nullptr; // literals, arrays and dicts never give a hidden null
            }
        },
        expr.node);
}

StmtPtr compile_watched_for(const Stmt::For& loop, Warnings& w) {
    auto node = std::make_unique<WatchedFor>();
    node->warnings = &w;
    node->site = w.site(loop.offset);
    node->variable = loop.variable.id();
    if (const auto* range = std::get_if<Expr::Range>(&loop.iterable.node)) {
        node->start = compile_expr(*range->start);
        node->end = compile_expr(*range->end);
    } else {
        node->iterable = compile_expr(loop.iterable);
    }
    node->body = compile_block(loop.body);
    return node;
}

} // namespace quillo
