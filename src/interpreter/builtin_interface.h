// The interface through which libraries of built-in functions plug into
// the interpreter: how a built-in receives its arguments, and the table of
// built-ins that calls are resolved against.
//
// The interpreter names no built-in: what it needs to know of one is in
// the built-in's row (BuiltinEntry). Each library (the core
// built-ins in src/builtins, the window and drawing built-ins in
// src/graphics) adds its families of entries when the program starts (see
// BuiltinFamily). A built-in is of one of two kinds:
//
// - the defined built-ins (print, len, window, ...) are resolved by name
//   once, when a call is compiled: such a built-in always wins over a
//   variable of the same name;
// - the extended library (sin, time, key_down, draw_text, ...) came later,
//   and must not change what any script that uses one of its names for
//   itself does. A call of such a name runs the built-in only while no
//   variable of that name is bound at all; otherwise it is the ordinary
//   call of that variable (a user function is called, any other value
//   gives null). This is decided each time the call runs, since a variable
//   may be bound later (at the interactive prompt, say).
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "interpreter/runtime.h"
#include "interpreter/value.h"

namespace quillo {

class Interpreter;

// An argument expression as a built-in receives it: the engine's code for
// it, which a built-in can only ask to evaluate.
class ArgumentCode {
  public:
    // The value, in two registers (see RawValue); eval() is the same as a
    // Value.
    virtual RawValue eval_raw(Interpreter& in) const = 0;
    Value eval(Interpreter& in) const { return Value::adopt(eval_raw(in)); }

  protected:
    ~ArgumentCode() = default;
};

// The arguments of one built-in call. The language leaves it to each
// built-in which of its argument expressions are evaluated and when (push
// evaluates its item only when there is an array to push onto, print
// evaluates them all before writing anything), so an argument is evaluated
// only when the built-in asks for it, in the caller's scope. Built-ins ask
// left to right, each argument at most once.
class Arguments {
  public:
    Arguments(Interpreter& in, const ArgumentCode* const* codes, std::size_t count)
        : in_(in), codes_(codes), count_(count) {}
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    // The number of argument expressions written in the call.
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Evaluates argument i (below size()) now and gives its value.
    Value value(std::size_t i) const { return codes_[i]->eval(in_); }

  private:
    Interpreter& in_;
    const ArgumentCode* const* codes_;
    std::size_t count_;
};

// A built-in function: it receives the run (for its state and to see
// whether the run was stopped while an argument was evaluated) and the
// call's arguments, and gives the call's value.
using BuiltinFunction = Value (*)(Runtime&, const Arguments&);

// A built-in that makes a longer value from its first argument (push,
// concat) can say how to make it where a variable keeps that value, for a
// statement that replaces the variable by the result (`xs = push(xs, v)`):
// building a value piece by piece then costs time in proportion to its
// length, not to its square. The statement does so only when the variable
// holds a value of kind `target` and the other arguments can neither read
// the variable nor run any code; it evaluates them left to right and
// hands them over with the variable's value (shared with no other, copied
// first if need be). Otherwise the call runs as written. A built-in gives
// one of two forms: `append`, which takes the second argument alone (the
// others are never evaluated, as by the built-in), or `append_all`, which
// takes all the others.
struct InPlaceUpdate {
    Value::Kind target;
    void (*append)(Value& target, Value item);
    void (*append_all)(Value& target, Value* values, std::size_t count);
};

// What the interpreter needs to know of a built-in beyond its function.
struct BuiltinTraits {
    // Null by definition (print, draw): a null from it hides nothing.
    bool gives_null = false;
    const InPlaceUpdate* update = nullptr;
};
inline constexpr BuiltinTraits kGivesNull{true, nullptr};

// One built-in: the name a script calls it by, the function that runs it,
// the least number of argument expressions it needs (a call with fewer
// evaluates nothing and gives null), and its traits.
struct BuiltinEntry {
    std::string_view name;
    BuiltinFunction function;
    std::uint8_t minimum;
    // Of the extended library: a variable of the same name wins (see
    // above).
    bool extended = false;
    BuiltinTraits traits = {};
};

// "`name` needs 2 arguments, given 1: the call yields null", for a call
// with fewer arguments than the built-in needs.
std::string arity_message(const BuiltinEntry& entry, std::size_t given);

// Adds a library's family of built-ins to the table, at start-up, by being
// defined at namespace scope next to the family's entries:
//
//     const BuiltinFamily kFamily(kEntries);
//
// The entries must live as long as the program. A name already in the
// table keeps its first entry.
class BuiltinFamily {
  public:
    explicit BuiltinFamily(std::span<const BuiltinEntry> entries);
};

// A library's table of built-ins is a list macro of rows
// X("name", function, minimum[, traits]). These make, from such a list,
// the declarations of the functions (in the library's header) and the
// entries with the family that adds them (in one of its source files).
#define QUILLO_BUILTIN_DECLARATION(name, function, ...)                                            \
    Value function(Runtime& in, const Arguments& args);
#define QUILLO_DECLARE_BUILTINS(ROWS) ROWS(QUILLO_BUILTIN_DECLARATION)
#define QUILLO_BUILTIN_ENTRY(name, function, minimum, ...)                                         \
    {name, function, minimum, false, BuiltinTraits{__VA_ARGS__}},
#define QUILLO_EXTENDED_ENTRY(name, function, minimum, ...)                                        \
    {name, function, minimum, true, BuiltinTraits{__VA_ARGS__}},
#define QUILLO_DEFINE_BUILTIN_FAMILY(ROWS)                                                         \
    namespace {                                                                                    \
    constexpr BuiltinEntry kEntries[] = {ROWS(QUILLO_BUILTIN_ENTRY)};                              \
    const BuiltinFamily kFamily(kEntries);                                                         \
    }
// The same for rows of the extended library.
#define QUILLO_DEFINE_EXTENDED_FAMILY(ROWS)                                                        \
    namespace {                                                                                    \
    constexpr BuiltinEntry kExtendedEntries[] = {ROWS(QUILLO_EXTENDED_ENTRY)};                     \
    const BuiltinFamily kExtendedFamily(kExtendedEntries);                                         \
    }

// The built-in a name calls, or nullptr. Names are compared exactly
// (case-sensitively).
const BuiltinEntry* builtin_named(std::string_view name);

// Calls f(entry) for every built-in, in the order the families were added.
template <typename F> void for_each_builtin(F&& f);

// Runs a built-in with the arguments of a call: a call with fewer arguments
// than it needs evaluates nothing and gives null.
inline Value call_builtin(Runtime& in, const BuiltinEntry& entry, const Arguments& args) {
    if (args.size() < entry.minimum) return Value();
    return entry.function(in, args);
}

// Why the built-in running now gave null, for the warnings of --warn (an
// unknown key name, a font that could not be loaded). A built-in says so
// only where the reason is not plain from its arguments' kinds; the
// watched call takes the reason (clearing it) and reports it. Without
// warnings nothing is kept, and a reason given as a function that makes
// its text is never made, so a script that fails the same way in a loop
// builds no message.
inline bool explaining(const Runtime& in) {
    return in.warnings() != nullptr;
}
inline void explain_null(Runtime& in, const char* reason) {
    if (explaining(in)) in.set_null_reason(reason);
}
template <typename F>
requires std::invocable<F&>
void explain_null(Runtime& in, F&& make) {
    if (explaining(in)) in.set_null_reason(make());
}

namespace detail {
std::span<const BuiltinEntry* const> builtin_table();
} // namespace detail

template <typename F> void for_each_builtin(F&& f) {
    for (const BuiltinEntry* entry : detail::builtin_table())
        f(*entry);
}

} // namespace quillo
