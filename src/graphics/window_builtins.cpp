// window, is_open, window_width, window_height and present: opening the
// window and following it.
#include <cstdint>

#include "graphics/graphics_builtins.h"
#include "graphics/graphics_state.h"
#include "interpreter/runtime.h"

namespace quillo {

Value builtin_window(Runtime& in, const Arguments& args) {
    // Both sizes are evaluated, then read as integers.
    const Value w = args.value(0);
    const Value h = args.value(1);
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (!as_integer(w, width) || !as_integer(h, height) || in.stopped()) return Value();
    // The low 32 bits, unsigned: -1 is 4294967295, 4294967296 is 0.
    graphics_state(in).open_window(static_cast<std::uint32_t>(width),
                                   static_cast<std::uint32_t>(height));
    return Value();
}

Value builtin_is_open(Runtime& in, const Arguments&) {
    return Value::boolean(graphics_state(in).is_open());
}

namespace {

// The window's current width or height as SDL reports it; null without a
// window.
Value window_dimension(Runtime& in, bool width) {
    std::uint32_t w = 0;
    std::uint32_t h = 0;
    if (!graphics_state(in).window_size(w, h)) {
        explain_null(in, "yields null: no window is open");
        return Value();
    }
    return Value::number(width ? w : h);
}

} // namespace

Value builtin_window_width(Runtime& in, const Arguments&) {
    return window_dimension(in, true);
}

Value builtin_window_height(Runtime& in, const Arguments&) {
    return window_dimension(in, false);
}

Value builtin_present(Runtime& in, const Arguments&) {
    graphics_state(in).present();
    return Value();
}

} // namespace quillo
