// Watched code: the nodes a program is compiled into when it runs with
// warnings (see warnings.h).
//
// Each watched node computes its value with the very evaluation of the
// ordinary node (evaluation.h, the operand shapes of operator_nodes.h), so
// a run with warnings does and prints exactly what a run without them
// does; it only adds a diagnosis: when the value is a null that the
// language gives without a word, it reports why at its place in the
// source. Without warnings, nothing here runs and nothing costs.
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
#include "interpreter/evaluation.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/warnings.h"

namespace quillo {

namespace {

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

// What the hooks of a watched evaluation share: the warnings and the
// node's place; begin() counts the findings so far (see explained).
struct SiteWatch {
    Warnings& warnings;
    WatchSite& site;
    std::uint64_t begin() const { return warnings.events(); }
};

// An operator token with no shape of its own (which no value takes).
struct WatchedBinary final : Watched {
    WatchedBinary(Warnings& w, WatchSite* s, ExprPtr l, TokenKind o, ExprPtr r)
        : Watched(w, s), left(std::move(l)), op(o), right(std::move(r)) {}
    struct Watch : SiteWatch {
        void operator_null(std::uint64_t mark, Value::Kind lk, TokenKind op, Value::Kind rk) const {
            if (explained(warnings, mark, lk) || explained(warnings, mark, rk)) return;
            warnings.report(site, [&] { return operator_message(lk, op, rk); });
        }
    };
    RawValue eval_raw(Interpreter& in) const override {
        return give(evaluate_generic_binary(in, *left, op, *right, Watch{warnings, *site}));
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
std::pair<Operand, OperandWatch> watched_operand(Compiler& c, const Expr& expr, Warnings& w) {
    OperandWatch watch;
    if (const auto* id = std::get_if<Expr::Identifier>(&expr.node)) {
        watch.name = id->name;
        watch.name_site = w.site(id->offset);
        return {NameOperand{id->name.id()}, watch};
    }
    Operand operand = compile_operand(c, expr); // a literal, or a (watched) node
    if (auto* node = std::get_if<NodeOperand>(&operand)) {
        watch.node = dynamic_cast<const Watched*>(node->node.get());
        if (std::holds_alternative<Expr::Array>(expr.node)) watch.fixed = Value::Array;
        if (std::holds_alternative<Expr::Dict>(expr.node)) watch.fixed = Value::Dict;
        if (std::holds_alternative<Expr::Unary>(expr.node)) watch.fixed = Value::Boolean; // `not`
    }
    return {std::move(operand), watch};
}

// Calls f with the shapes of two operands. Watched code reads no frame
// (see parameter_slots.h), so no operand of it is a frame parameter, and
// its nodes are made for the other shapes only; null, for the ordinary
// node to serve, if one were.
template <typename F> ExprPtr with_watched_shapes(Operand a, Operand b, F&& f) {
    return std::visit(
        [&](auto&& x, auto&& y) -> ExprPtr {
            using X = std::decay_t<decltype(x)>;
            using Y = std::decay_t<decltype(y)>;
            if constexpr (std::is_same_v<X, SlotOperand> || std::is_same_v<Y, SlotOperand>) {
                return nullptr;
            } else {
                return f(std::move(x), std::move(y));
            }
        },
        std::move(a), std::move(b));
}

template <TokenKind Op>
ExprPtr make_watched_operator(Compiler& c, const Expr::Binary& e, Warnings& w) {
    WatchSite* site = w.site(e.op.offset);
    // (Plain variables rather than structured bindings, which older
    // compilers cannot capture in the lambda below.)
    auto left_pair = watched_operand(c, *e.left, w);
    auto right_pair = watched_operand(c, *e.right, w);
    const OperandWatch left_watch = left_pair.second;
    const OperandWatch right_watch = right_pair.second;
    Operand left = std::move(left_pair.first);
    Operand right = std::move(right_pair.first);
    return with_watched_shapes(std::move(left), std::move(right), [&](auto&& l, auto&& r) {
        using L = std::decay_t<decltype(l)>;
        using R = std::decay_t<decltype(r)>;
        return ExprPtr(std::make_unique<WatchedOperator<Op, L, R>>(
            w, site, BinaryOperand<Op, L, R>{std::move(l), std::move(r)}, left_watch, right_watch));
    });
}

ExprPtr compile_watched_binary(Compiler& c, const Expr::Binary& e, Warnings& w) {
    return dispatch_operator(
        e.op.kind, [&]<TokenKind Op>() { return make_watched_operator<Op>(c, e, w); },
        [&] {
            WatchSite* site = w.site(e.op.offset);
            ExprPtr left = compile_expr(c, *e.left);
            return ExprPtr(std::make_unique<WatchedBinary>(w, site, std::move(left), e.op.kind,
                                                           compile_expr(c, *e.right)));
        });
}

struct WatchedNegate final : Watched {
    WatchedNegate(Warnings& w, WatchSite* s, ExprPtr o) : Watched(w, s), operand(std::move(o)) {}
    struct Watch : SiteWatch {
        void negation_null(std::uint64_t mark, const Value& v) const {
            if (explained(warnings, mark, v.kind())) return;
            warnings.report(site, [&] {
                return std::string("`-` takes a Number or a Float, not ") + kind_name(v.kind()) +
                       ": the result is null";
            });
        }
    };
    RawValue eval_raw(Interpreter& in) const override {
        return give(evaluate_negation(in, *operand, Watch{warnings, *site}));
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
        return "the key \"" + std::string(index.text()) + "\" is not in the dict, which has " +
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

// Indexing, with its operands in their shapes: a name operand (read in
// place) is reported when it was never given a value; otherwise a null
// that is no operand's doing is explained by the object and the index.
template <typename O, typename I> struct WatchedIndex final : Watched {
    WatchedIndex(Warnings& w, WatchSite* s, IndexOperand<O, I> o, OperandWatch ow, OperandWatch iw)
        : Watched(w, s), indexing(std::move(o)), object_watch(ow), index_watch(iw) {}
    // (The hook forwards to the node, so that on the path that finds a
    // value the watch need not be kept in memory.)
    struct Watch {
        const WatchedIndex& node;
        std::uint64_t mark;
        void index_null(const Value& o, const Value& i) const { node.diagnose(mark, o, i); }
    };
    RawValue eval_raw(Interpreter& in) const override {
        if constexpr (IndexOperand<O, I>::kNode) {
            return give(indexing.get(in, Watch{*this, warnings.events()}));
        } else {
            // Names and literals: read again to say why (reading has no
            // effect), so that the path that finds a value has no watch.
            Value v = indexing.get(in);
            if (v.is_null()) [[unlikely]]
                diagnose(0, indexing.object.get(in), indexing.index.get(in));
            return give(std::move(v));
        }
    }
    [[gnu::noinline]] void diagnose(std::uint64_t mark, const Value& o, const Value& i) const {
        for (const OperandWatch* ow : {&object_watch, &index_watch}) {
            if (ow->name_site == nullptr || ow->name == "null") continue;
            if (!(ow == &object_watch ? o : i).is_unset()) continue;
            warnings.report(*ow->name_site, [&] { return undefined_message(ow->name.text()); });
            return;
        }
        if constexpr (IndexOperand<O, I>::kNode) {
            if (explained(warnings, mark, o.kind()) || explained(warnings, mark, i.kind())) return;
        }
        report_index(warnings, *site, o, i);
    }
    IndexOperand<O, I> indexing;
    OperandWatch object_watch, index_watch;
};

// The bounds of a range, in a range expression or a `for` header, and what
// a `for` runs over.
struct BoundsWatch : SiteWatch {
    void bounds_null(std::uint64_t mark, const Value& s, const Value& e) const {
        const auto numeric = [](const Value& v) {
            return v.is(Value::Number) || v.is(Value::Float);
        };
        if ((numeric(s) && numeric(e)) || explained(warnings, mark, s.kind()) ||
            explained(warnings, mark, e.kind()))
            return; // (a range too large has a message of its own)
        warnings.report(site, [&] {
            return std::string("a range takes numbers, not ") + kind_name(s.kind()) + ".." +
                   kind_name(e.kind()) + ": the result is null";
        });
    }
    void not_array(std::uint64_t mark, const Value& v) const {
        if (explained(warnings, mark, v.kind())) return;
        warnings.report(site, [&] {
            return std::string("`for` runs over an Array, not a ") + kind_name(v.kind()) +
                   ": the loop runs no turns" +
                   (v.is(Value::Number) ? " (count with a range: 0..n)" : "");
        });
    }
};

struct WatchedRange final : Watched {
    WatchedRange(Warnings& w, WatchSite* s, ExprPtr a, ExprPtr b)
        : Watched(w, s), start(std::move(a)), end(std::move(b)) {}
    RawValue eval_raw(Interpreter& in) const override {
        return give(evaluate_range(in, *start, *end, BoundsWatch{warnings, *site}));
    }
    ExprPtr start, end;
};

struct WatchedFor final : StmtNode {
    WatchedFor(Warnings& w, WatchSite& s, ForHead h, CodeBlock b)
        : watch{w, s}, head(std::move(h)), body(std::move(b)) {}
    void exec(Interpreter& in) const override { run_for(in, head, body, watch); }
    BoundsWatch watch;
    ForHead head;
    CodeBlock body;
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

struct WatchedBuiltinCall final : Watched {
    WatchedBuiltinCall(Warnings& w, WatchSite* s, const BuiltinEntry& e, std::vector<ExprPtr> a)
        : Watched(w, s), entry(e) {
        std::vector<ExprPtr> probes;
        for (ExprPtr& arg : a)
            probes.push_back(std::make_unique<Probe>(std::move(arg)));
        args = ArgumentNodes(std::move(probes));
    }
    const Probe& probe(std::size_t i) const { return static_cast<const Probe&>(args[i]); }
    struct Watch {
        const WatchedBuiltinCall& node;
        std::uint64_t begin() const {
            for (std::size_t i = 0; i < node.args.size(); ++i)
                node.probe(i).evaluated = false;
            return node.warnings.events();
        }
        // Only a null, or a reason the built-in gave, needs a look.
        void builtin_done(Interpreter& in, std::uint64_t mark, const Value& result) const {
            if (result.is_null() || in.runtime().has_null_reason()) node.done(in, mark, result);
        }
    };
    RawValue eval_raw(Interpreter& in) const override {
        return give(evaluate_builtin(in, *this, Watch{*this}));
    }
    [[gnu::noinline]] void done(Interpreter& in, std::uint64_t mark, const Value& result) const {
        if (args.size() < entry.minimum) {
            warnings.report(*site, [&] { return arity_message(entry, args.size()); });
            return;
        }
        // A reason the built-in gave itself says more than the kinds.
        if (std::string reason = in.take_null_reason(); !reason.empty()) {
            warnings.report(*site, [&] { return code(entry.name) + " " + reason; });
        } else if (result.is_null() && !entry.traits.gives_null) {
            report_kinds(mark);
        }
    }
    void report_kinds(std::uint64_t mark) const {
        std::string kinds;
        for (std::size_t i = 0; i < args.size(); ++i) {
            const Probe& p = probe(i);
            if (!p.evaluated) continue;
            if (explained(warnings, mark, p.kind)) return;
            kinds += (kinds.empty() ? "" : ", ") + std::string(kind_name(p.kind));
        }
        warnings.report(*site, [&] {
            return code(entry.name) + " cannot use " +
                   (kinds.find(',') == std::string::npos ? kinds : "(" + kinds + ")") +
                   ": the call yields null";
        });
    }
    const BuiltinEntry& entry;
    ArgumentNodes args;
};

// A call of a user function: its watch reports a name that is no function,
// an argument that is a name never given a value (handing on a plain null,
// so the parameter counts as set), and parameters left unbound.
struct CallWatch {
    Warnings& warnings;
    WatchSite& site;
    Symbol name;
    std::vector<OperandWatch> arguments; // a name argument's name and place
    void not_function(const Value& held) const {
        warnings.report(site, [&] {
            return code(name.text()) + " is not a function (" +
                   (held.is_unset() ? std::string("it is not defined")
                                    : std::string("it holds a ") + kind_name(held.kind())) +
                   "): the call yields null and its arguments are not evaluated" +
                   call_hint(name.text());
        });
    }
    void argument(std::size_t i, Value& v) const {
        if (!v.is_unset() || i >= arguments.size()) return;
        const OperandWatch& arg = arguments[i];
        if (arg.name_site == nullptr || arg.name == "null") return;
        warnings.report(*arg.name_site, [&] { return undefined_message(arg.name.text()); });
        v = Value();
    }
    void arity(const Value& function, std::size_t count) const {
        const std::vector<Symbol>& params = function.compiled().params();
        if (count >= params.size()) return;
        warnings.report(site, [&] {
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
};

template <typename Args> struct WatchedUserCall final : Watched {
    static constexpr bool kBorrows = false;
    WatchedUserCall(Warnings& w, WatchSite* s, CallWatch cw, Args a)
        : Watched(w, s), name(cw.name.id()), watch(std::move(cw)), args(std::move(a)) {}
    RawValue eval_raw(Interpreter& in) const override { return give(call_user(in, *this, watch)); }
    std::uint32_t name;
    CallWatch watch;
    Args args;
};

ExprPtr compile_watched_call(Compiler& c, const Expr::Call& e, Warnings& w) {
    WatchSite* site = w.site(e.offset);
    const BuiltinEntry* builtin = builtin_named(e.name.text());
    if (builtin != nullptr && !builtin->extended)
        return std::make_unique<WatchedBuiltinCall>(w, site, *builtin, compile_list(c, e.args));
    CallWatch watch{w, *site, e.name, {}};
    if (builtin == nullptr) {
        ManyArgs args;
        for (const Expr& arg : e.args) {
            auto [operand, operand_watch] = watched_operand(c, arg, w);
            args.operands.push_back(std::move(operand));
            watch.arguments.push_back(operand_watch);
        }
        return std::make_unique<WatchedUserCall<ManyArgs>>(w, site, std::move(watch),
                                                           std::move(args));
    }
    // A name of the extended library: the user call reads the built-in's
    // arguments (whose names report themselves).
    using Node = ExtendedCallNode<WatchedBuiltinCall, WatchedUserCall<SharedArgs>>;
    auto node = std::make_unique<Node>();
    node->name = e.name.id();
    node->builtin =
        std::make_unique<WatchedBuiltinCall>(w, site, *builtin, compile_list(c, e.args));
    node->user = std::make_unique<WatchedUserCall<SharedArgs>>(w, site, std::move(watch),
                                                               SharedArgs{&node->builtin->args});
    return node;
}

bool is_name_or_literal(const Expr& e) {
    return std::holds_alternative<Expr::Identifier>(e.node) || literal_value(e).has_value();
}

ExprPtr compile_watched_index(Compiler& c, const Expr::Index& e, Warnings& w) {
    WatchSite* site = w.site(e.offset);
    // Names and literals keep their shapes (`code[pc]`, `ins[0]`,
    // `d.name`); with any other operand, names are read through their
    // watched nodes, which report where they are read.
    const bool shaped = is_name_or_literal(*e.object) && is_name_or_literal(*e.index);
    const auto operand = [&](const Expr& x) {
        if (shaped) return watched_operand(c, x, w);
        return std::pair<Operand, OperandWatch>(compile_operand(c, x), OperandWatch());
    };
    auto object_pair = operand(*e.object);
    auto index_pair = operand(*e.index);
    const OperandWatch object_watch = object_pair.second;
    const OperandWatch index_watch = index_pair.second;
    return with_watched_shapes(std::move(object_pair.first), std::move(index_pair.first),
                               [&](auto&& o, auto&& i) {
                                   using O = std::decay_t<decltype(o)>;
                                   using I = std::decay_t<decltype(i)>;
                                   return ExprPtr(std::make_unique<WatchedIndex<O, I>>(
                                       w, site, IndexOperand<O, I>{std::move(o), std::move(i)},
                                       object_watch, index_watch));
                               });
}

} // namespace

ExprPtr compile_watched_expr(Compiler& c, const Expr& expr) {
    Warnings& w = *c.warnings();
    return std::visit(
        [&](const auto& e) -> ExprPtr {
            using T = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<T, Expr::Identifier>) {
                return std::make_unique<WatchedName>(w, w.site(e.offset), e.name);
            } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                return compile_watched_binary(c, e, w);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                if (e.op.kind != TokenKind::Minus) return nullptr; // `not` never gives null
                return std::make_unique<WatchedNegate>(w, w.site(e.op.offset),
                                                       compile_expr(c, *e.operand));
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                return compile_watched_call(c, e, w);
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                return compile_watched_index(c, e, w);
            } else if constexpr (std::is_same_v<T, Expr::Range>) {
                WatchSite* site = w.site(e.offset);
                ExprPtr start = compile_expr(c, *e.start);
                return std::make_unique<WatchedRange>(w, site, std::move(start),
                                                      compile_expr(c, *e.end));
            } else {
                return nullptr; // literals, arrays and dicts never give a hidden null
            }
        },
        expr.node);
}

StmtPtr compile_watched_for(Compiler& c, const Stmt::For& loop, ForHead head, CodeBlock body) {
    Warnings& w = *c.warnings();
    return std::make_unique<WatchedFor>(w, *w.site(loop.offset), std::move(head), std::move(body));
}

} // namespace quillo
