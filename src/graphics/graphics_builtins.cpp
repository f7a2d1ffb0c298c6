/*
 * Expands QUILLO_DEFINE_BUILTIN_FAMILY over the header's graphics rows.
 */
#include "graphics/graphics_builtins.h"

namespace quillo {

QUILLO_DEFINE_BUILTIN_FAMILY(QUILLO_GRAPHICS_BUILTINS)

} // namespace quillo
