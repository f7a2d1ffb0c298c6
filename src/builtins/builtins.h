// The core built-in functions: console, types, texts and case mapping,
// arrays, math and random numbers. They plug into the interpreter as one
// family (see interpreter/builtin_interface.h); the window and drawing
// built-ins are a family of their own in src/graphics.
#pragma once

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"

namespace quillo {

class Interpreter;

// One row per built-in: its identifier, the name a script calls it by, the
// function that runs it and the least number of argument expressions it
// needs. The family's entries (builtins.cpp) and the declarations below
// are both made from these rows.
#define QUILLO_BUILTINS(X)                                                                         \
    X(Print, "print", builtin_print, 0)                                                            \
    X(Input, "input", builtin_input, 1)                                                            \
    X(Typeof, "typeof", builtin_typeof, 1)                                                         \
    X(Len, "len", builtin_len, 1)                                                                  \
    X(Push, "push", builtin_push, 2)                                                               \
    X(Pop, "pop", builtin_pop, 1)                                                                  \
    X(Reverse, "reverse", builtin_reverse, 1)                                                      \
    X(Contains, "contains", builtin_contains, 2)                                                   \
    X(Concat, "concat", builtin_concat, 0)                                                         \
    X(Split, "split", builtin_split, 2)                                                            \
    X(Slice, "slice", builtin_slice, 3)                                                            \
    X(Upper, "upper", builtin_upper, 1)                                                            \
    X(Lower, "lower", builtin_lower, 1)                                                            \
    X(IsNumber, "is_number", builtin_is_number, 0)                                                 \
    X(IsString, "is_string", builtin_is_string, 0)                                                 \
    X(IsArray, "is_array", builtin_is_array, 0)                                                    \
    X(IsDict, "is_dict", builtin_is_dict, 0)                                                       \
    X(Sqrt, "sqrt", builtin_sqrt, 1)                                                               \
    X(Floor, "floor", builtin_floor, 1)                                                            \
    X(Ceil, "ceil", builtin_ceil, 1)                                                               \
    X(Round, "round", builtin_round, 1)                                                            \
    X(Abs, "abs", builtin_abs, 1)                                                                  \
    X(Pow, "pow", builtin_pow, 2)                                                                  \
    X(Min, "min", builtin_min, 2)                                                                  \
    X(Max, "max", builtin_max, 2)                                                                  \
    X(Random, "random", builtin_random, 0)                                                         \
    X(RandomRange, "random_range", builtin_random_range, 2)

// Each is defined in the file of its family: console_io.cpp,
// type_tests.cpp, collections.cpp, text.cpp, case_mapping.cpp, math.cpp,
// random.cpp.
QUILLO_DECLARE_BUILTINS(QUILLO_BUILTINS)

} // namespace quillo
