/*
 * Expands both built-in row tables into the definitions of their families.
 */
#include "builtins/builtins.h"

namespace quillo {

QUILLO_DEFINE_BUILTIN_FAMILY(QUILLO_BUILTINS)
QUILLO_DEFINE_EXTENDED_FAMILY(QUILLO_EXTENDED_BUILTINS)

} // namespace quillo
