// color, rect, circle and triangle build shape values; draw, fill and clear
// paint them on the window's canvas, and so does draw_line.
#include <array>
#include <cstdint>
#include <string>

#include "graphics/graphics_builtins.h"
#include "graphics/graphics_state.h"
#include "graphics/raster.h"
#include "interpreter/runtime.h"
#include "interpreter/stack_guard.h"

namespace quillo {

namespace {

// Evaluates the first N arguments, left to right, and only then reads them
// as integers. False when any is not a number.
template <std::size_t N>
bool integer_arguments(Runtime& in, const Arguments& args, std::array<std::int64_t, N>& out) {
    bool all = true;
    for (std::size_t i = 0; i < N; ++i) {
        const Value v = args.value(i);
        all = as_integer(v, out[i]) && all;
    }
    return all && !in.stopped();
}

// Fields keep the low bits of the 64-bit integer: 32 for coordinates and
// sizes, 8 for colour components.
std::int32_t low32(std::int64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}
std::uint32_t low32u(std::int64_t v) {
    return static_cast<std::uint32_t>(v);
}
std::uint8_t low8(std::int64_t v) {
    return static_cast<std::uint8_t>(v);
}

// The message of a failed canvas call that ends the run; it must outlive
// the stop that refers to it.
thread_local std::string fatal_message;

void stop_with(std::string message) {
    fatal_message = std::move(message);
    stop_run(fatal_message.c_str());
}

// Sets the canvas colour, opaque. Its failure ends the run with the
// canvas's error.
bool set_color(Canvas& canvas, Value::ColorData c) {
    if (canvas.set_color(c.r, c.g, c.b)) return true;
    stop_with(canvas.error());
    return false;
}

// draw and fill: both arguments are evaluated, also without a window; a
// value that is not a shape, or a colour that is not a colour, paints
// nothing.
template <bool Solid> Value paint(Runtime& in, const Arguments& args) {
    const Value shape = args.value(0);
    const Value colour = args.value(1);
    Canvas* canvas = graphics_state(in).canvas();
    if (canvas == nullptr || in.stopped() || !colour.is(Value::Color)) return Value();
    if (!shape.is(Value::Rect) && !shape.is(Value::Circle) && !shape.is(Value::Triangle)) {
        return Value();
    }
    if (!set_color(*canvas, colour.color_data())) return Value();
    if (shape.is(Value::Rect)) {
        const SDL_Rect r = to_sdl_rect(shape.rect_data());
        Solid ? canvas->fill_rect(r) : canvas->rect(r);
    } else if (shape.is(Value::Circle)) {
        const Value::CircleData c = shape.circle_data();
        // The radius is read as a signed number: a "negative" radius
        // paints nothing.
        Solid ? fill_circle(*canvas, c.x, c.y, low32(c.radius))
              : draw_circle(*canvas, c.x, c.y, low32(c.radius));
    } else {
        Solid ? fill_triangle(*canvas, shape.triangle_data())
              : draw_triangle(*canvas, shape.triangle_data());
    }
    return Value();
}

} // namespace

Value builtin_color(Runtime& in, const Arguments& args) {
    std::array<std::int64_t, 3> n{};
    if (!integer_arguments(in, args, n)) return Value();
    return Value::color({low8(n[0]), low8(n[1]), low8(n[2])});
}

Value builtin_rect(Runtime& in, const Arguments& args) {
    std::array<std::int64_t, 4> n{};
    if (!integer_arguments(in, args, n)) return Value();
    return Value::rect({low32(n[0]), low32(n[1]), low32u(n[2]), low32u(n[3])});
}

Value builtin_circle(Runtime& in, const Arguments& args) {
    std::array<std::int64_t, 3> n{};
    if (!integer_arguments(in, args, n)) return Value();
    return Value::circle({low32(n[0]), low32(n[1]), low32u(n[2])});
}

Value builtin_triangle(Runtime& in, const Arguments& args) {
    std::array<std::int64_t, 6> n{};
    if (!integer_arguments(in, args, n)) return Value();
    return Value::triangle(
        {low32(n[0]), low32(n[1]), low32(n[2]), low32(n[3]), low32(n[4]), low32(n[5])});
}

Value builtin_draw(Runtime& in, const Arguments& args) {
    return paint<false>(in, args);
}

Value builtin_fill(Runtime& in, const Arguments& args) {
    return paint<true>(in, args);
}

// A line from (x1, y1) to (x2, y2), both ends included, by the same walk
// as the sides of a triangle. Every argument is evaluated first.
Value builtin_draw_line(Runtime& in, const Arguments& args) {
    std::array<std::int64_t, 4> n{};
    const bool numbers = integer_arguments(in, args, n);
    const Value colour = args.value(4);
    Canvas* canvas = graphics_state(in).canvas();
    if (!numbers || !colour.is(Value::Color) || in.stopped()) {
        explain_null(in, "draws nothing: it takes four numbers and a color(...)");
        return Value();
    }
    if (canvas == nullptr || !set_color(*canvas, colour.color_data())) return Value();
    draw_line_points(*canvas, low32(n[0]), low32(n[1]), low32(n[2]), low32(n[3]));
    return Value();
}

Value builtin_clear(Runtime& in, const Arguments&) {
    Canvas* canvas = graphics_state(in).canvas();
    if (canvas == nullptr) return Value();
    if (!set_color(*canvas, {0, 0, 0})) return Value();
    if (!canvas->clear()) stop_with("Could not clear: " + canvas->error());
    return Value();
}

} // namespace quillo
