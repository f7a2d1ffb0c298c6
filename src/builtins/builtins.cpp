#include "builtins/builtins.h"

namespace quillo {

QUILLO_DEFINE_BUILTIN_FAMILY(QUILLO_BUILTINS)

} // namespace quillo
