// Fuzz target: the extended library's conversions and text drawing, on any
// byte string.
//
// - to_number's reader (parse_number_text) is checked against the lexer:
//   whatever it accepts must be one literal to the lexer, with the same
//   value, and whatever spells one literal (with blanks around and a leading
//   minus) that fits must be accepted. A disagreement stops the fuzzer.
// - The same bytes are drawn as text by the packaged font into a small
//   surface through SDL's software renderer, at a size and position taken
//   from the first bytes, and measured: neither may crash, hang or touch
//   memory that is not theirs, whatever the bytes (malformed UTF-8
//   included) and however far off the surface the text lies.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <string>
#include <string_view>

#include "builtins/builtins.h"
#include "graphics/font.h"
#include "graphics/sdl_canvas.h"
#include "lexer/lexer.h"

namespace {

bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

void check_conversion(std::string_view text) {
    quillo::Value got;
    const bool accepted = quillo::parse_number_text(text, got);
    // The oracle: strip the blanks and one minus, then the lexer must see
    // exactly one Number or Float token spanning the rest.
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    bool literal = !text.empty() && text.front() >= '0' && text.front() <= '9';
    for (const char c : text)
        literal = literal && ((c >= '0' && c <= '9') || c == '.');
    const quillo::TokenList tokens = quillo::tokenize(text);
    literal = literal && tokens.size() == 2 &&
              (tokens[0].kind == quillo::TokenKind::Number ||
               tokens[0].kind == quillo::TokenKind::Float);
    if (!literal) {
        if (accepted) std::abort(); // accepted what is no literal
        return;
    }
    if (tokens[0].kind == quillo::TokenKind::Float) {
        const double value = negative ? -tokens[0].floating_value() : tokens[0].floating_value();
        const double read = got.as_float();
        if (!accepted || !got.is(quillo::Value::Float) ||
            std::memcmp(&value, &read, sizeof value) != 0)
            std::abort();
        return;
    }
    // An integer: accepted exactly when its magnitude fits (2^63 with the
    // minus), with the value the lexer reads (which wraps beyond 64 bits).
    std::string digits(text.substr(std::min(text.find_first_not_of('0'), text.size())));
    const std::string limit = negative ? "9223372036854775808" : "9223372036854775807";
    const bool fits = digits.size() < limit.size() || (digits.size() == limit.size() && digits <= limit);
    if (accepted != fits) std::abort();
    if (!fits) return;
    const auto magnitude = static_cast<std::uint64_t>(tokens[0].integer());
    const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
    if (!got.is(quillo::Value::Number) || got.as_number() != value) std::abort();
}

struct Surface {
    Surface() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (renderer == nullptr) std::abort();
        canvas = new quillo::SdlCanvas(renderer);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    quillo::SdlCanvas* canvas;
};

void check_text(std::string_view data) {
    static Surface target;
    static quillo::TextFont font;
    if (data.size() < 3) return;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(data[i]); };
    // Mostly small sizes; now and then one far beyond the largest.
    const int size = byte(0) == 255 ? 100000 : 1 + byte(0) % 64;
    const std::int64_t x = (static_cast<std::int64_t>(byte(1)) - 128) * (byte(0) & 1 ? 1 : 40000);
    const std::int64_t y = (static_cast<std::int64_t>(byte(2)) - 128) / 2;
    const std::string text(data.substr(3));
    const int clamped = static_cast<int>(std::min<std::int64_t>(size, quillo::kLargestTextSize));
    target.canvas->set_color(0, 0, 0);
    font.draw(*target.canvas, text, x, y, SDL_Color{200, 100, 50, 255}, clamped);
    (void)font.width(text, clamped);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check_conversion(text);
    check_text(text);
    return 0;
}
