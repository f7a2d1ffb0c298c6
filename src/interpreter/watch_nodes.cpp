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
#include <vector>

#include "interpreter/code.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/ranges.h"
#include "interpreter/warnings.h"

namespace quillo {

namespace {

thread_local Warnings* t_watching = nullptr;

// Kinds as the warnings name them, capitalised like the language's types
// in prose: `String + Number`.
const char* kind_name(Value::Kind kind) {
    static constexpr const char* kNames[] = {"Number", "Float",  "String",   "Boolean",
                                             "Array",  "Dict",   "Function", "Rect",
                                             "Color",  "Circle", "Triangle", "Null"};
    return kNames[kind];
}

std::string code(std::string_view text) {
    std::string out(1, '`');
    out.append(text);
    out += '`';
    return out;
}

const char* operator_text(TokenKind op) {
    switch (op) {
    case TokenKind::Plus: return "+";
    case TokenKind::Minus: return "-";
    case TokenKind::Star: return "*";
    case TokenKind::Slash: return "/";
    case TokenKind::Percent: return "%";
    case TokenKind::Power: return "**";
    case TokenKind::Equal: return "==";
    case TokenKind::NotEqual: return "!=";
    case TokenKind::Less: return "<";
    case TokenKind::Greater: return ">";
    case TokenKind::LessEqual: return "<=";
    case TokenKind::GreaterEqual: return ">=";
    case TokenKind::And: return "and";
    case TokenKind::Or: return "or";
    default: return "?";
    }
}

// Whether a null operand came with a finding made while it was evaluated.
bool explained(const Warnings& w, std::uint64_t mark, Value::Kind kind) {
    return kind == Value::Null && w.events() != mark;
}

// A node's value by its ordinary rule, with the kind it had, for a parent
// that reports about its operands.
struct Watched : ExprNode {
    Watched(Warnings& w, WatchSite* s) : warnings(w), site(s) {}
    Warnings& warnings;
    WatchSite* site;
};

struct WatchedName final : Watched {
    WatchedName(Warnings& w, WatchSite* s, Symbol n) : Watched(w, s), name(n) {}
    RawValue eval_raw(Interpreter& in) const override {
        const Value& held = in.environment().get(name.id());
        if (!held.is_null()) return Value(held).release_raw();
        // A name never given a value holds the unset null; hand on a plain
        // one, so that a variable it is copied into counts as set.
        // (Reading the name `null`, never defined, is how null is written.)
        if (held.is_unset() && name != "null") {
            warnings.report(*site, [&] {
                return code(name.text()) + " is not defined here: it reads as null";
            });
        }
        return Value().release_raw();
    }
    Symbol name;
};

std::string binary_hint(Value::Kind l, TokenKind op, Value::Kind r) {
    const bool numbers =
        (l == Value::Number || l == Value::Float) && (r == Value::Number || r == Value::Float);
    if (numbers && l != r)
        return " (integers and floats do not mix: write 2.0 for a float, or round with floor)";
    if (op == TokenKind::Plus && (l == Value::String || r == Value::String))
        return " (join texts and other values with concat)";
    if (op == TokenKind::And || op == TokenKind::Or)
        return std::string(" (`") + operator_text(op) + "` takes booleans)";
    if (l == Value::String && r == Value::String) return " (texts compare with == and != only)";
    if ((l == Value::Null || r == Value::Null) &&
        (op == TokenKind::Equal || op == TokenKind::NotEqual))
        return " (a comparison with null is never true: test `typeof(x) == \"null\"`)";
    if (l == Value::Null || r == Value::Null) return " (a value that is null stays null)";
    return "";
}

struct WatchedBinary final : Watched {
    WatchedBinary(Warnings& w, WatchSite* s, ExprPtr l, TokenKind o, ExprPtr r)
        : Watched(w, s), left(std::move(l)), op(o), right(std::move(r)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return Value().release_raw();
        const std::uint64_t mark = warnings.events();
        Value l = left->eval(in);
        Value r = right->eval(in);
        const Value::Kind lk = l.kind();
        const Value::Kind rk = r.kind();
        Value result = apply_binary(std::move(l), op, std::move(r));
        if (result.is_null() && !explained(warnings, mark, lk) && !explained(warnings, mark, rk)) {
            warnings.report(*site, [&] {
                return code(std::string(kind_name(lk)) + " " + operator_text(op) + " " +
                            kind_name(rk)) +
                       " yields null" + binary_hint(lk, op, rk);
            });
        }
        return result.release_raw();
    }
    ExprPtr left;
    TokenKind op;
    ExprPtr right;
};

struct WatchedNegate final : Watched {
    WatchedNegate(Warnings& w, WatchSite* s, ExprPtr o) : Watched(w, s), operand(std::move(o)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return Value().release_raw();
        const std::uint64_t mark = warnings.events();
        const Value v = operand->eval(in);
        Value result = negate(v);
        if (result.is_null() && !explained(warnings, mark, v.kind())) {
            warnings.report(*site, [&] {
                return std::string("`-` takes a Number or a Float, not ") + kind_name(v.kind()) +
                       ": the result is null";
            });
        }
        return result.release_raw();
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

struct WatchedIndex final : Watched {
    WatchedIndex(Warnings& w, WatchSite* s, ExprPtr o, ExprPtr i)
        : Watched(w, s), object(std::move(o)), index(std::move(i)) {}
    RawValue eval_raw(Interpreter& in) const override {
        if (in.check_stop()) return Value().release_raw();
        const std::uint64_t mark = warnings.events();
        const Value o = object->eval(in);
        const Value i = index->eval(in);
        Value result = index_value(o, i);
        if (result.is_null() && !explained(warnings, mark, o.kind()) &&
            !explained(warnings, mark, i.kind())) {
            // An element or entry that holds null is no hidden null.
            const bool found =
                (o.is(Value::Array) && i.is(Value::Number) && array_element(o, i) != nullptr) ||
                (o.is(Value::Dict) && i.is(Value::String) &&
                 o.entries().find(std::string_view(i.text())) != nullptr);
            if (!found)
                warnings.report(*site,
                                [&] { return index_problem(o, i) + ": the result is null"; });
        }
        return result.release_raw();
    }
    ExprPtr object, index;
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
        if (in.check_stop()) return Value().release_raw();
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!watched_span(in, warnings, *site, *start, *end, from, length))
            return Value().release_raw();
        return make_range(in, from, length).release_raw();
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
           name == "draw" || name == "fill";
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
        if (in.check_stop()) return Value().release_raw();
        if (args.size() < entry.minimum) {
            warnings.report(*site, [&] {
                return code(entry.name) + " needs " + std::to_string(entry.minimum) +
                       (entry.minimum == 1 ? " argument" : " arguments") + ", given " +
                       std::to_string(args.size()) + ": the call yields null";
            });
            return Value().release_raw();
        }
        for (std::size_t i = 0; i < args.size(); ++i)
            probe(i).evaluated = false;
        const std::uint64_t mark = warnings.events();
        Value result = call_builtin(in, entry, args.arguments(in));
        in.check_stop();
        if (result.is_null() && !gives_null(entry.name) && !in.stopped()) report(mark);
        return result.release_raw();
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
    WatchedUserCall(Warnings& w, WatchSite* s, Symbol n, std::vector<ExprPtr> a)
        : Watched(w, s), name(n), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override {
        const Value& held = in.environment().get(name.id());
        if (!held.is(Value::Function)) {
            warnings.report(*site, [&] {
                return code(name.text()) + " is not a function (" +
                       (held.is_unset() ? std::string("it is not defined")
                                        : std::string("it holds a ") + kind_name(held.kind())) +
                       "): the call yields null and its arguments are not evaluated";
            });
            return Value().release_raw();
        }
        const Value function = held;
        std::vector<Value> values;
        values.reserve(args.size());
        for (const ExprPtr& arg : args)
            values.push_back(arg->eval(in));
        const std::vector<Symbol>& params = function.compiled().params();
        if (values.size() < params.size()) {
            warnings.report(*site, [&] {
                std::string missing;
                for (std::size_t i = values.size(); i < params.size(); ++i)
                    missing += (missing.empty() ? "" : ", ") + code(params[i].text());
                return code(name.text()) + " takes " + std::to_string(params.size()) +
                       (params.size() == 1 ? " argument" : " arguments") + ", given " +
                       std::to_string(values.size()) + ": " + missing +
                       (params.size() - values.size() == 1 ? " is" : " are") +
                       " not bound by this call (a caller's variable of that name, or null, is "
                       "read instead)";
            });
        }
        return in.call_compiled(function, values.data(), values.size()).release_raw();
    }
    Symbol name;
    std::vector<ExprPtr> args;
};

struct WatchedFor final : StmtNode {
    void exec(Interpreter& in) const override {
        if (in.check_stop()) return;
        if (start) {
            std::int64_t from = 0;
            std::uint64_t length = 0;
            if (!watched_span(in, *warnings, *site, *start, *end, from, length)) return;
            for (std::uint64_t i = 0; i < length; ++i) {
                in.environment().set(variable, Value::number(static_cast<std::int64_t>(
                                                   static_cast<std::uint64_t>(from) + i)));
                in.execute_block(body);
                if (in.loop_turn_ends()) break;
            }
            in.loop_left();
            return;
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
        for (const Value& item : array.items()) {
            in.environment().set(variable, item);
            in.execute_block(body);
            if (in.loop_turn_ends()) break;
        }
        in.loop_left();
    }
    Warnings* warnings = nullptr;
    WatchSite* site = nullptr;
    std::uint32_t variable = 0;
    ExprPtr iterable;   // or, for a range written in the header,
    ExprPtr start, end; // its bounds
    CodeBlock body;
};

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
                WatchSite* site = w.site(e.op.offset);
                ExprPtr left = compile_expr(*e.left);
                return std::make_unique<WatchedBinary>(w, site, std::move(left), e.op.kind,
                                                       compile_expr(*e.right));
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                if (e.op.kind != TokenKind::Minus) return nullptr; // `not` never gives null
                return std::make_unique<WatchedNegate>(w, w.site(e.op.offset),
                                                       compile_expr(*e.operand));
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                WatchSite* site = w.site(e.offset);
                if (const BuiltinEntry* builtin = builtin_named(e.name.text()))
                    return std::make_unique<WatchedBuiltinCall>(w, site, *builtin,
                                                                compile_list(e.args));
                return std::make_unique<WatchedUserCall>(w, site, e.name, compile_list(e.args));
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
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
