#include "graphics/graphics_builtins.h"

namespace quillo {

namespace {

constexpr BuiltinEntry kEntries[] = {
#define QUILLO_GRAPHICS_ENTRY(id, name, function, minimum) {name, function, minimum},
    QUILLO_GRAPHICS_BUILTINS(QUILLO_GRAPHICS_ENTRY)
#undef QUILLO_GRAPHICS_ENTRY
};

const BuiltinFamily kGraphicsFamily(kEntries);

} // namespace

} // namespace quillo
