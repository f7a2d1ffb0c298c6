#include "interpreter/parameter_slots.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "interpreter/builtin_interface.h"

namespace quillo {

namespace {

using NameSet = std::unordered_set<std::uint32_t>;

bool is_parameter(const FunctionCode* fn, std::uint32_t id) {
    if (fn == nullptr) return false;
    for (Symbol p : fn->params)
        if (p.id() == id) return true;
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
    // For each function, the names it writes only by `let`, `=`, an
    // update or as a `for` variable (in the order first written), and the
    // names it binds any other way (`catch`, `def`, a call by the name,
    // `global`).
    std::unordered_map<const FunctionCode*, std::vector<std::uint32_t>> assigned;
    std::unordered_map<const FunctionCode*, NameSet> bound_otherwise;
    // The functions whose own body has a loop.
    std::unordered_set<const FunctionCode*> looping;
    // Every name that any code binds, parameters included.
    NameSet bound_anywhere;

    // The names the function being surveyed has bound with a `let` among
    // the statements of its body itself, before the one being surveyed: a
    // read of one of them finds the function's own binding.
    NameSet* locals = nullptr;
    bool has_global = false;

    void read(Symbol name, const FunctionCode* fn) {
        // Top-level code runs with no call active: it sees no parameter.
        if (fn == nullptr || is_parameter(fn, name.id())) return;
        if (locals != nullptr && locals->count(name.id()) != 0) return;
        free.insert(name.id());
    }
    // `binds` is false for a call by the name, which the plan treats as a
    // write but which binds nothing.
    void write(Symbol name, const FunctionCode* fn, bool assignment = false, bool binds = true) {
        if (binds) bound_anywhere.insert(name.id());
        if (fn == nullptr) return;
        if (written[fn].insert(name.id()).second && assignment) assigned[fn].push_back(name.id());
        if (!assignment) bound_otherwise[fn].insert(name.id());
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

    // The statements that bind or call names are read here; every part of
    // the others goes to stmt, expr and block.
    void stmt(const Stmt& s, const FunctionCode* fn) {
        if (const auto* let = std::get_if<Stmt::Let>(&s.node)) {
            write(let->name, fn, true);
        } else if (const auto* assign = std::get_if<Stmt::Assign>(&s.node)) {
            write(assign->name, fn, true);
        } else if (const auto* update = std::get_if<Stmt::CompoundAssign>(&s.node)) {
            read(update->name, fn);
            write(update->name, fn, true);
        } else if (const auto* def = std::get_if<Stmt::FunctionDef>(&s.node)) {
            write(def->name, fn);
            for (Symbol p : def->code->params)
                bound_anywhere.insert(p.id());
            functions.push_back(def->code.get());
            def_name.emplace(def->code.get(), def->name.id());
            body(def->code->body, def->code.get());
            return;
        } else if (std::holds_alternative<Stmt::While>(s.node)) {
            looping.insert(fn);
        } else if (const auto* loop = std::get_if<Stmt::For>(&s.node)) {
            looping.insert(fn);
            write(loop->variable, fn, true);
            expr(loop->iterable, fn);
            loop_body(loop->body, loop->variable, fn);
            return;
        } else if (const auto* handler = std::get_if<Stmt::TryCatch>(&s.node)) {
            write(handler->error_name, fn);
        } else if (const auto* global = std::get_if<Stmt::Global>(&s.node)) {
            // A declared global is bound through its cell whatever binds it
            // (its binding writes the global).
            free.insert(global->name.id());
            write(global->name, fn);
            has_global = true;
        }
        for_each_part(
            s, [&](const Expr& e) { expr(e, fn); }, [&](const Block& b) { block(b, fn); });
    }

    void expr(const Expr& e, const FunctionCode* fn) {
        if (const auto* id = std::get_if<Expr::Identifier>(&e.node)) {
            read(id->name, fn);
            values.insert(id->name.id());
        } else if (const auto* call = std::get_if<Expr::Call>(&e.node)) {
            // A call reads its name (an extended built-in's call asks
            // whether the name is bound): a parameter called stays with its
            // name.
            read(call->name, fn);
            write(call->name, fn, false, false);
            const BuiltinEntry* builtin = builtin_named(call->name.text());
            if (fn != nullptr && (builtin == nullptr || builtin->extended)) {
                const std::size_t count = call->args.size();
                fewest_arguments = std::min(fewest_arguments, count);
                auto [at, made] = fewest_by_name.emplace(call->name.id(), count);
                if (!made) at->second = std::min(at->second, count);
            }
        }
        for_each_child(e, [&](const Expr& child) { expr(child, fn); });
    }
};

} // namespace

SlotPlan plan_parameter_slots(const Block& program, bool* has_global,
                              std::unordered_set<std::uint32_t>* bound) {
    Survey survey;
    survey.block(program, nullptr);
    if (has_global != nullptr) *has_global = survey.has_global;
    if (bound != nullptr) *bound = survey.bound_anywhere;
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
    for (const FunctionCode* fn : survey.functions) {
        const std::vector<Symbol>& params = fn->params;
        const NameSet& written = survey.written[fn];
        bool eligible = !params.empty() && params.size() <= kMaxSlots;
        for (std::size_t i = 0; i < params.size() && eligible; ++i) {
            const std::uint32_t id = params[i].id();
            eligible = survey.free.count(id) == 0 && written.count(id) == 0;
            // A name given twice is bound twice, the later argument winning.
            for (std::size_t j = 0; j < i; ++j)
                if (params[j] == params[i]) eligible = false;
        }
        FrameLayout layout;
        layout.params_in_frame = eligible;
        if (eligible) {
            for (std::size_t k = 0; k < params.size(); ++k)
                layout.position.emplace(params[k].id(), static_cast<std::uint32_t>(k));
        }
        const std::size_t base = eligible ? params.size() : 0;
        // A function without a loop reads each variable a few times a call
        // at most: a frame made for them costs more than binding them.
        const NameSet& otherwise = survey.bound_otherwise[fn];
        if (survey.looping.count(fn) != 0) {
            for (std::uint32_t id : survey.assigned[fn]) {
                if (survey.free.count(id) != 0 || otherwise.count(id) != 0 || is_parameter(fn, id))
                    continue;
                layout.position.emplace(id,
                                        static_cast<std::uint32_t>(base + layout.locals.size()));
                layout.locals.push_back(id);
            }
        }
        if (layout.params_in_frame || !layout.locals.empty()) plan.emplace(fn, std::move(layout));
    }
    return plan;
}

} // namespace quillo
