#include "builtins/builtins.h"

namespace quillo {

namespace {

constexpr BuiltinEntry kEntries[] = {
#define QUILLO_BUILTIN_ENTRY(id, name, function, minimum) {name, function, minimum},
    QUILLO_BUILTINS(QUILLO_BUILTIN_ENTRY)
#undef QUILLO_BUILTIN_ENTRY
};

const BuiltinFamily kCoreFamily(kEntries);

} // namespace

} // namespace quillo
