// Call resolution and the built-in functions.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "interpreter/code.h"
#include "interpreter/value.h"
#include "lexer/symbol.h"

namespace quillo {

class Interpreter;

// Every built-in function, one row each: its enumerator, the name a script
// calls it by, the function that runs it (library.h) and the least number
// of argument expressions it needs (a call with fewer evaluates nothing and
// gives null). The enumeration, the names and the table of entry points are
// all made from these rows, so they cannot fall out of step.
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
    X(RandomRange, "random_range", builtin_random_range, 2)                                        \
    X(Window, "window", builtin_window, 2)                                                         \
    X(IsOpen, "is_open", builtin_is_open, 0)                                                       \
    X(WindowWidth, "window_width", builtin_window_width, 0)                                        \
    X(WindowHeight, "window_height", builtin_window_height, 0)                                     \
    X(Present, "present", builtin_present, 0)                                                      \
    X(Clear, "clear", builtin_clear, 0)                                                            \
    X(Color, "color", builtin_color, 3)                                                            \
    X(Rect, "rect", builtin_rect, 4)                                                               \
    X(Circle, "circle", builtin_circle, 3)                                                         \
    X(Triangle, "triangle", builtin_triangle, 6)                                                   \
    X(Draw, "draw", builtin_draw, 2)                                                               \
    X(Fill, "fill", builtin_fill, 2)

enum class Builtin : std::uint8_t {
#define QUILLO_BUILTIN_ENUMERATOR(id, name, function, minimum) id,
    QUILLO_BUILTINS(QUILLO_BUILTIN_ENUMERATOR)
#undef QUILLO_BUILTIN_ENUMERATOR
        None, // not a built-in name
};

inline constexpr std::size_t kBuiltinCount = static_cast<std::size_t>(Builtin::None);

// The built-in a name calls, or Builtin::None. Names are compared exactly
// (case-sensitively).
Builtin builtin_named(Symbol name);
// The name a built-in is called by.
std::string_view builtin_name(Builtin builtin);

// Calls are resolved by name: a built-in of that name if there is one
// (decided once per name, when the call is compiled), otherwise the user
// function held by the variable of that name when the call runs, otherwise
// null without evaluating any argument (see the call nodes in
// interpreter/expression_nodes.cpp).
//
// Runs a built-in with its argument expressions, which it evaluates itself
// as far as it needs them, left to right. A call with fewer arguments than
// the built-in needs evaluates nothing and gives null.
Value call_builtin(Interpreter& interpreter, Builtin builtin, ArgList args);

} // namespace quillo
