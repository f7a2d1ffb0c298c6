#include "interpreter/parameter_slots.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>

#include "interpreter/builtin_interface.h"

namespace quillo {

namespace {

using NameSet = std::unordered_set<std::uint32_t>;

bool is_parameter(const FunctionCode* fn, Symbol name) {
    if (fn == nullptr) return false;
    for (Symbol p : fn->params)
        if (p == name) return true;
    return false;
}

// What the analysis needs of a program: the names some function reads
// without binding them itself (or that a `global` statement names), and
// for each function the names its own body writes or calls.
struct Survey {
    NameSet free;
    // The fewest arguments a call inside a function passes to what may be
    // a user function: by the name called, and over all such calls.
    std::unordered_map<std::uint32_t, std::size_t> fewest_by_name;
    std::size_t fewest_arguments = SIZE_MAX;
    // Every name read as a value (a function read this way may be called
    // by any name), and the name each function is defined with.
    NameSet values;
    std::unordered_map<const FunctionCode*, std::uint32_t> def_name;
    std::vector<const FunctionCode*> functions;
    std::unordered_map<const FunctionCode*, NameSet> written;

    // The names the function being surveyed has bound with a `let` among
    // the statements of its body itself, before the one being surveyed: a
    // read of one of them finds the function's own binding.
    NameSet* locals = nullptr;
    bool has_global = false;

    void read(Symbol name, const FunctionCode* fn) {
        // Top-level code runs with no call active: it sees no parameter.
        if (fn == nullptr || is_parameter(fn, name)) return;
        if (locals != nullptr && locals->count(name.id()) != 0) return;
        free.insert(name.id());
    }
    void write(Symbol name, const FunctionCode* fn) {
        if (fn != nullptr) written[fn].insert(name.id());
    }

    // The statements of a block run one after another, and a binding
    // lasts until the call returns: after a `let` in a block, its name is
    // the call's own in every later statement of the block. (A `return`,
    // `break` or `continue` before them ends the block, and the same `let`
    // runs again before them on every turn of a loop.)
    void block(const Block& b, const FunctionCode* fn) {
        std::vector<std::uint32_t> added;
        for (const Stmt& s : b) {
            stmt(s, fn);
            const auto* let = std::get_if<Stmt::Let>(&s.node);
            if (let != nullptr && locals != nullptr && locals->insert(let->name.id()).second)
                added.push_back(let->name.id());
        }
        for (std::uint32_t id : added)
            locals->erase(id);
    }

    // A loop's body, with its variable bound by the call on every turn.
    void loop_body(const Block& b, Symbol variable, const FunctionCode* fn) {
        const bool added = locals != nullptr && locals->insert(variable.id()).second;
        block(b, fn);
        if (added) locals->erase(variable.id());
    }

    // A function's body: see block.
    void body(const Block& b, const FunctionCode* fn) {
        NameSet own;
        NameSet* outer = std::exchange(locals, &own);
        block(b, fn);
        locals = outer;
    }

    void stmt(const Stmt& s, const FunctionCode* fn) {
        std::visit(
            [&](const auto& n) {
                using T = std::decay_t<decltype(n)>;
                if constexpr (std::is_same_v<T, Stmt::Let> || std::is_same_v<T, Stmt::Assign>) {
                    write(n.name, fn);
                    expr(n.value, fn);
                } else if constexpr (std::is_same_v<T, Stmt::CompoundAssign>) {
                    read(n.name, fn);
                    write(n.name, fn);
                    expr(n.value, fn);
                } else if constexpr (std::is_same_v<T, Stmt::FunctionDef>) {
                    write(n.name, fn);
                    functions.push_back(n.code.get());
                    def_name.emplace(n.code.get(), n.name.id());
                    body(n.code->body, n.code.get());
                } else if constexpr (std::is_same_v<T, Stmt::If>) {
                    expr(n.condition, fn);
                    block(n.then_body, fn);
                    if (n.else_body) block(*n.else_body, fn);
                } else if constexpr (std::is_same_v<T, Stmt::While>) {
                    expr(n.condition, fn);
                    block(n.body, fn);
                } else if constexpr (std::is_same_v<T, Stmt::For>) {
                    write(n.variable, fn);
                    expr(n.iterable, fn);
                    loop_body(n.body, n.variable, fn);
                } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                    expr(n.subject, fn);
                    for (const MatchArm& arm : n.arms) {
                        if (arm.pattern) expr(*arm.pattern, fn);
                        block(arm.body, fn);
                    }
                } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                    block(n.body, fn);
                    write(n.error_name, fn);
                    block(n.handler, fn);
                } else if constexpr (std::is_same_v<T, Stmt::Return>) {
                    if (n.value) expr(*n.value, fn);
                } else if constexpr (std::is_same_v<T, Stmt::Global>) {
                    // A declared global is bound through its cell whatever
                    // binds it (its binding writes the global).
                    free.insert(n.name.id());
                    write(n.name, fn);
                    has_global = true;
                } else if constexpr (std::is_same_v<T, Stmt::Expression>) {
                    expr(n.expr, fn);
                }
            },
            s.node);
    }

    void expr(const Expr& e, const FunctionCode* fn) {
        std::visit(
            [&](const auto& n) {
                using T = std::decay_t<decltype(n)>;
                if constexpr (std::is_same_v<T, Expr::Identifier>) {
                    read(n.name, fn);
                    values.insert(n.name.id());
                } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                    expr(*n.left, fn);
                    expr(*n.right, fn);
                } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                    expr(*n.operand, fn);
                } else if constexpr (std::is_same_v<T, Expr::Call>) {
                    // A call reads its name (an extended built-in's call
                    // asks whether the name is bound): a parameter called
                    // stays with its name.
                    read(n.name, fn);
                    write(n.name, fn);
                    const BuiltinEntry* builtin = builtin_named(n.name.text());
                    if (fn != nullptr && (builtin == nullptr || builtin->extended)) {
                        fewest_arguments = std::min<std::size_t>(fewest_arguments, n.args.size());
                        auto [at, made] = fewest_by_name.emplace(n.name.id(), n.args.size());
                        if (!made) at->second = std::min<std::size_t>(at->second, n.args.size());
                    }
                    for (const Expr& a : n.args)
                        expr(a, fn);
                } else if constexpr (std::is_same_v<T, Expr::Array>) {
                    for (const Expr& a : n.elements)
                        expr(a, fn);
                } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                    for (const DictEntry& d : n.entries)
                        expr(*d.value, fn);
                } else if constexpr (std::is_same_v<T, Expr::Index>) {
                    expr(*n.object, fn);
                    expr(*n.index, fn);
                } else if constexpr (std::is_same_v<T, Expr::Range>) {
                    expr(*n.start, fn);
                    expr(*n.end, fn);
                }
            },
            e.node);
    }
};

// Replaces reads of the names in `from` by the names in `to` in a copy of a
// body; the bodies of functions defined inside are left as they are (they
// are other functions, which read none of these names).
struct Renamer {
    const std::vector<Symbol>& from;
    const std::vector<Symbol>& to;

    void block(Block& b) {
        for (Stmt& s : b)
            stmt(s);
    }
    void stmt(Stmt& s) {
        std::visit(
            [&](auto& n) {
                using T = std::decay_t<decltype(n)>;
                if constexpr (std::is_same_v<T, Stmt::Let> || std::is_same_v<T, Stmt::Assign> ||
                              std::is_same_v<T, Stmt::CompoundAssign>) {
                    expr(n.value);
                } else if constexpr (std::is_same_v<T, Stmt::If>) {
                    expr(n.condition);
                    block(n.then_body);
                    if (n.else_body) block(*n.else_body);
                } else if constexpr (std::is_same_v<T, Stmt::While>) {
                    expr(n.condition);
                    block(n.body);
                } else if constexpr (std::is_same_v<T, Stmt::For>) {
                    expr(n.iterable);
                    block(n.body);
                } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                    expr(n.subject);
                    for (MatchArm& arm : n.arms) {
                        if (arm.pattern) expr(*arm.pattern);
                        block(arm.body);
                    }
                } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                    block(n.body);
                    block(n.handler);
                } else if constexpr (std::is_same_v<T, Stmt::Return>) {
                    if (n.value) expr(*n.value);
                } else if constexpr (std::is_same_v<T, Stmt::Expression>) {
                    expr(n.expr);
                }
            },
            s.node);
    }
    void expr(Expr& e) {
        std::visit(
            [&](auto& n) {
                using T = std::decay_t<decltype(n)>;
                if constexpr (std::is_same_v<T, Expr::Identifier>) {
                    for (std::size_t i = 0; i < from.size(); ++i)
                        if (n.name == from[i]) n.name = to[i];
                } else if constexpr (std::is_same_v<T, Expr::Binary>) {
                    expr(*n.left);
                    expr(*n.right);
                } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                    expr(*n.operand);
                } else if constexpr (std::is_same_v<T, Expr::Call>) {
                    for (std::size_t i = 0; i < n.args.size(); ++i)
                        expr(n.args[i]);
                } else if constexpr (std::is_same_v<T, Expr::Array>) {
                    for (std::size_t i = 0; i < n.elements.size(); ++i)
                        expr(n.elements[i]);
                } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                    for (DictEntry& d : n.entries)
                        expr(*d.value);
                } else if constexpr (std::is_same_v<T, Expr::Index>) {
                    expr(*n.object);
                    expr(*n.index);
                } else if constexpr (std::is_same_v<T, Expr::Range>) {
                    expr(*n.start);
                    expr(*n.end);
                }
            },
            e.node);
    }
};

} // namespace

SlotPlan plan_parameter_slots(const Block& program, bool* has_global) {
    Survey survey;
    survey.block(program, nullptr);
    if (has_global != nullptr) *has_global = survey.has_global;
    // A call with fewer arguments than its function has parameters leaves
    // the rest unbound, and the function reads those names free. A call
    // inside a function reaches the functions defined with the name it
    // calls, and any function whose name is read as a value (which may be
    // held by any name); the parameters past the fewest arguments of such
    // calls are read free. (A call from the top level, `main`'s included,
    // runs with no call active: no binding of a caller is there to see.)
    for (const FunctionCode* fn : survey.functions) {
        const std::uint32_t name = survey.def_name[fn];
        std::size_t fewest = SIZE_MAX;
        if (auto at = survey.fewest_by_name.find(name); at != survey.fewest_by_name.end())
            fewest = at->second;
        if (survey.values.count(name) != 0) fewest = std::min(fewest, survey.fewest_arguments);
        for (std::size_t i = fewest; i < fn->params.size(); ++i)
            survey.free.insert(fn->params[i].id());
    }
    SlotPlan plan;
    std::size_t number = 0;
    for (const FunctionCode* fn : survey.functions) {
        ++number;
        const std::vector<Symbol>& params = fn->params;
        if (params.empty() || params.size() > kMaxSlots || plan.count(fn) != 0) continue;
        const NameSet& written = survey.written[fn];
        bool eligible = true;
        for (std::size_t i = 0; i < params.size() && eligible; ++i) {
            const std::uint32_t id = params[i].id();
            eligible = survey.free.count(id) == 0 && written.count(id) == 0;
            // A name given twice is bound twice, the later argument winning.
            for (std::size_t j = 0; j < i; ++j)
                if (params[j] == params[i]) eligible = false;
        }
        if (!eligible) continue;
        // A private name no program can spell (names have no control
        // characters).
        SlottedFunction slotted;
        std::vector<Symbol>& private_names = slotted.private_names;
        for (Symbol p : params) {
            std::string text = "\x01";
            text.append(std::to_string(number)).append(".").append(p.text());
            private_names.emplace_back(text);
            slotted.slot_ids.push_back(private_names.back().id());
        }
        plan.emplace(fn, std::move(slotted));
    }
    return plan;
}

Block slotted_body(const FunctionCode& code, const SlottedFunction& slotted) {
    Block body = code.body;
    Renamer{code.params, slotted.private_names}.block(body);
    return body;
}

} // namespace quillo
