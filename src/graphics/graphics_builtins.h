// The window and drawing built-ins: opening and following the window, the
// shape and colour values, and painting them. They plug into the
// interpreter as one family (see interpreter/builtin_interface.h).
#pragma once

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"

namespace quillo {

class Interpreter;

// One row per built-in, as in builtins/builtins.h: identifier, name,
// function, least number of argument expressions.
#define QUILLO_GRAPHICS_BUILTINS(X)                                                                \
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

// Defined in window_builtins.cpp and drawing_builtins.cpp.
QUILLO_DECLARE_BUILTINS(QUILLO_GRAPHICS_BUILTINS)

} // namespace quillo
