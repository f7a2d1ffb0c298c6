// The window and drawing built-ins: opening and following the window, the
// shape and colour values, and painting them. They plug into the
// interpreter as one family (see interpreter/builtin_interface.h).
#pragma once

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"

namespace quillo {

class Interpreter;

// One row per built-in, as in builtins/builtins.h: name, function, least
// number of argument expressions.
#define QUILLO_GRAPHICS_BUILTINS(X)                                                                \
    X("window", builtin_window, 2)                                                                 \
    X("is_open", builtin_is_open, 0)                                                               \
    X("window_width", builtin_window_width, 0)                                                     \
    X("window_height", builtin_window_height, 0)                                                   \
    X("present", builtin_present, 0)                                                               \
    X("clear", builtin_clear, 0)                                                                   \
    X("color", builtin_color, 3)                                                                   \
    X("rect", builtin_rect, 4)                                                                     \
    X("circle", builtin_circle, 3)                                                                 \
    X("triangle", builtin_triangle, 6)                                                             \
    X("draw", builtin_draw, 2)                                                                     \
    X("fill", builtin_fill, 2)

// Defined in window_builtins.cpp and drawing_builtins.cpp.
QUILLO_DECLARE_BUILTINS(QUILLO_GRAPHICS_BUILTINS)

} // namespace quillo
