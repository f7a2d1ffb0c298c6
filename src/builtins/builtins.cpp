#include "builtins/builtins.h"

#include <array>
#include <string_view>

#include "builtins/library.h"

namespace quillo {

namespace {

struct Row {
    std::string_view name;
    BuiltinFunction function;
    std::uint8_t minimum;
};

// In the order of the Builtin enumeration, which the same rows make.
constexpr Row kRows[] = {
#define QUILLO_BUILTIN_ROW(id, name, function, minimum) {name, function, minimum},
    QUILLO_BUILTINS(QUILLO_BUILTIN_ROW)
#undef QUILLO_BUILTIN_ROW
};
static_assert(std::size(kRows) == kBuiltinCount);

// A fixed comparison with the constant names (lengths first, then bytes);
// it allocates nothing. Calls are resolved when they are compiled, once per
// call in the source, never while they run.
Builtin resolve(std::string_view name) {
    for (std::size_t i = 0; i < kBuiltinCount; ++i) {
        if (kRows[i].name == name) return static_cast<Builtin>(i);
    }
    return Builtin::None;
}

} // namespace

std::string_view builtin_name(Builtin builtin) {
    const auto i = static_cast<std::size_t>(builtin);
    return i < kBuiltinCount ? kRows[i].name : std::string_view();
}

Builtin builtin_named(Symbol name) {
    return resolve(name.text());
}

Value call_builtin(Interpreter& in, Builtin builtin, ArgList args) {
    const Row& row = kRows[static_cast<std::size_t>(builtin)];
    if (args.size() < row.minimum) return Value();
    return row.function(in, args);
}

} // namespace quillo
