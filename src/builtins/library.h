// The built-in functions themselves, one function each, grouped by family
// in the files of this directory. Each receives the call's argument
// expressions (at least as many as its minimum, which the caller checks)
// and evaluates those it uses, left to right.
#pragma once

#include "builtins/builtins.h"
#include "interpreter/code.h"
#include "interpreter/value.h"

namespace quillo {

class Interpreter;

using BuiltinFunction = Value (*)(Interpreter&, ArgList);

// One per row of QUILLO_BUILTINS (builtins.h), defined by family:
// console_io.cpp, type_tests.cpp, collections.cpp, text.cpp,
// case_mapping.cpp, math.cpp, random.cpp, and the window and drawing
// built-ins in src/graphics.
#define QUILLO_BUILTIN_DECLARATION(id, name, function, minimum)                                    \
    Value function(Interpreter& in, ArgList args);
QUILLO_BUILTINS(QUILLO_BUILTIN_DECLARATION)
#undef QUILLO_BUILTIN_DECLARATION

} // namespace quillo
