// The window and drawing built-ins: opening and following the window, the
// shape and colour values, and painting them. They plug into the
// interpreter as one family (see interpreter/builtin_interface.h).
#pragma once

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"

namespace quillo {

class Runtime;

// One row per built-in, as in builtins/builtins.h: name, function, least
// number of argument expressions.
#define QUILLO_GRAPHICS_BUILTINS(X)                                                                \
    X("window", builtin_window, 2, kGivesNull)                                                     \
    X("is_open", builtin_is_open, 0)                                                               \
    X("window_width", builtin_window_width, 0)                                                     \
    X("window_height", builtin_window_height, 0)                                                   \
    X("present", builtin_present, 0, kGivesNull)                                                   \
    X("clear", builtin_clear, 0, kGivesNull)                                                       \
    X("color", builtin_color, 3)                                                                   \
    X("rect", builtin_rect, 4)                                                                     \
    X("circle", builtin_circle, 3)                                                                 \
    X("triangle", builtin_triangle, 6)                                                             \
    X("draw", builtin_draw, 2, kGivesNull)                                                         \
    X("fill", builtin_fill, 2, kGivesNull)

// The extended library's rows (see builtin_interface.h): a variable of the
// same name wins over each of these.
#define QUILLO_GRAPHICS_EXTENDED_BUILTINS(X)                                                       \
    X("key_down", builtin_key_down, 1)                                                             \
    X("key_pressed", builtin_key_pressed, 1)                                                       \
    X("mouse_x", builtin_mouse_x, 0)                                                               \
    X("mouse_y", builtin_mouse_y, 0)                                                               \
    X("mouse_down", builtin_mouse_down, 0)                                                         \
    X("mouse_pressed", builtin_mouse_pressed, 0)                                                   \
    X("draw_line", builtin_draw_line, 5, kGivesNull)                                               \
    X("draw_text", builtin_draw_text, 4, kGivesNull)                                               \
    X("text_width", builtin_text_width, 1)

// Defined in window_builtins.cpp and drawing_builtins.cpp, and for the
// extended library in input_builtins.cpp, drawing_builtins.cpp and
// text_builtins.cpp.
QUILLO_DECLARE_BUILTINS(QUILLO_GRAPHICS_BUILTINS)
QUILLO_DECLARE_BUILTINS(QUILLO_GRAPHICS_EXTENDED_BUILTINS)

} // namespace quillo
