// draw_text and text_width: text on the window, in the packaged monospace
// font (see font.h).
#include <algorithm>
#include <cstdint>
#include <string>

#include "graphics/font.h"
#include "graphics/graphics_builtins.h"
#include "graphics/graphics_state.h"
#include "interpreter/display.h"
#include "interpreter/runtime.h"

namespace quillo {

namespace {

// A text size argument in pixels: false below 1 or for a non-number; above
// kLargestTextSize it is that.
bool text_size(const Value& v, int& size) {
    std::int64_t n = 0;
    if (!as_integer(v, n) || n < 1) return false;
    size = static_cast<int>(std::min(n, kLargestTextSize));
    return true;
}

} // namespace

// draw_text(value, x, y, colour) and draw_text(value, x, y, colour, size):
// the value's display text, top-left at (x, y). Every argument is evaluated
// first, also without a window.
Value builtin_draw_text(Runtime& in, const Arguments& args) {
    const Value value = args.value(0);
    const Value vx = args.value(1);
    const Value vy = args.value(2);
    const Value colour = args.value(3);
    int size = static_cast<int>(kDefaultTextSize);
    bool usable = true;
    if (args.size() > 4) usable = text_size(args.value(4), size);
    std::int64_t x = 0;
    std::int64_t y = 0;
    usable = as_integer(vx, x) && as_integer(vy, y) && colour.is(Value::Color) && usable;
    if (in.stopped()) return Value();
    if (!usable) {
        explain_null(in, "draws nothing: it takes a value, two numbers, a color(...) and "
                         "optionally a size of at least 1");
        return Value();
    }
    GraphicsState& graphics = graphics_state(in);
    Canvas* canvas = graphics.canvas();
    if (canvas == nullptr) return Value();
    const Value::ColorData c = colour.color_data();
    const std::string text =
        value.is(Value::String) ? std::string(value.text()) : to_display_string(value);
    if (!graphics.font().draw(*canvas, text, x, y, SDL_Color{c.r, c.g, c.b, 255}, size))
        explain_null(in, [&] { return "draws nothing: " + graphics.font().error(); });
    return Value();
}

// text_width(value) and text_width(value, size): how wide draw_text draws
// the value's display text, in pixels (its widest line).
Value builtin_text_width(Runtime& in, const Arguments& args) {
    const Value value = args.value(0);
    int size = static_cast<int>(kDefaultTextSize);
    if (args.size() > 1 && !text_size(args.value(1), size)) return Value();
    if (in.stopped()) return Value();
    TextFont& font = graphics_state(in).font();
    const std::string text =
        value.is(Value::String) ? std::string(value.text()) : to_display_string(value);
    const std::int64_t width = font.width(text, size);
    if (width < 0) {
        explain_null(in, [&] { return "yields null: " + font.error(); });
        return Value();
    }
    return Value::number(width);
}

} // namespace quillo
