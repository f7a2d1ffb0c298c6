// The core built-in functions: console, types, texts and case mapping,
// arrays, math and random numbers. They plug into the interpreter as one
// family (see interpreter/builtin_interface.h); the window and drawing
// built-ins are a family of their own in src/graphics.
#pragma once

#include <string_view>

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"

namespace quillo {

class Runtime;

// The in-place forms of push (the item appended to the variable's array)
// and concat (the display texts appended to the variable's text).
extern const InPlaceUpdate kPushInPlace;
extern const InPlaceUpdate kConcatInPlace;
inline constexpr BuiltinTraits kPushTraits{false, &kPushInPlace};
inline constexpr BuiltinTraits kConcatTraits{false, &kConcatInPlace};

// One row per built-in: the name a script calls it by, the
// function that runs it and the least number of argument expressions it
// needs. The family's entries (builtins.cpp) and the declarations below
// are both made from these rows.
#define QUILLO_BUILTINS(X)                                                                         \
    X("print", builtin_print, 0, kGivesNull)                                                       \
    X("input", builtin_input, 1)                                                                   \
    X("typeof", builtin_typeof, 1)                                                                 \
    X("len", builtin_len, 1)                                                                       \
    X("push", builtin_push, 2, kPushTraits)                                                        \
    X("pop", builtin_pop, 1)                                                                       \
    X("reverse", builtin_reverse, 1)                                                               \
    X("contains", builtin_contains, 2)                                                             \
    X("concat", builtin_concat, 0, kConcatTraits)                                                  \
    X("split", builtin_split, 2)                                                                   \
    X("slice", builtin_slice, 3)                                                                   \
    X("upper", builtin_upper, 1)                                                                   \
    X("lower", builtin_lower, 1)                                                                   \
    X("is_number", builtin_is_number, 0)                                                           \
    X("is_string", builtin_is_string, 0)                                                           \
    X("is_array", builtin_is_array, 0)                                                             \
    X("is_dict", builtin_is_dict, 0)                                                               \
    X("sqrt", builtin_sqrt, 1)                                                                     \
    X("floor", builtin_floor, 1)                                                                   \
    X("ceil", builtin_ceil, 1)                                                                     \
    X("round", builtin_round, 1)                                                                   \
    X("abs", builtin_abs, 1)                                                                       \
    X("pow", builtin_pow, 2)                                                                       \
    X("min", builtin_min, 2)                                                                       \
    X("max", builtin_max, 2)                                                                       \
    X("random", builtin_random, 0)                                                                 \
    X("random_range", builtin_random_range, 2)

// The extended library's rows (see builtin_interface.h): a variable of the
// same name wins over each of these.
#define QUILLO_EXTENDED_BUILTINS(X)                                                                \
    X("sin", builtin_sin, 1)                                                                       \
    X("cos", builtin_cos, 1)                                                                       \
    X("atan2", builtin_atan2, 2)                                                                   \
    X("pi", builtin_pi, 0)                                                                         \
    X("to_float", builtin_to_float, 1)                                                             \
    X("to_number", builtin_to_number, 1)                                                           \
    X("random_int", builtin_random_int, 2)                                                         \
    X("time", builtin_time, 0)                                                                     \
    X("sleep", builtin_sleep, 1, kGivesNull)

// Each is defined in the file of its family: console_io.cpp,
// type_tests.cpp, collections.cpp, text.cpp, case_mapping.cpp, math.cpp,
// random.cpp, and for the extended library math.cpp, conversions.cpp,
// random.cpp and clock.cpp.
QUILLO_DECLARE_BUILTINS(QUILLO_BUILTINS)
QUILLO_DECLARE_BUILTINS(QUILLO_EXTENDED_BUILTINS)

// The integer or float that a text spells as a literal of the language,
// with an optional leading minus and blanks around it; false for anything
// else, and for an integer beyond the 64-bit range.
bool parse_number_text(std::string_view text, Value& out);

} // namespace quillo
