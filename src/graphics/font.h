// The font that draw_text and text_width use: a free monospace font from
// the system's packages, drawn by SDL_ttf.
//
// Like SDL itself (see sdl_library.h), SDL_ttf is not linked: its library
// and the font file are loaded when a script first measures or draws text,
// so scripts that never do cost nothing for it, and a system without them
// still runs every other script.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/canvas.h"

namespace quillo {

// Text sizes are in pixels, from 1 to this: a larger size is drawn at
// this size. (One glyph at this size is already a quarter of a common
// window; far larger sizes would only make huge images that no window
// shows.)
inline constexpr std::int64_t kLargestTextSize = 512;
inline constexpr std::int64_t kDefaultTextSize = 16;

// Where Debian's fonts-dejavu-core puts its monospace font.
inline constexpr const char* kDefaultFontFile =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

class TextFont {
  public:
    TextFont() = default;
    // Closes every size opened and shuts SDL_ttf down again.
    ~TextFont();
    TextFont(const TextFont&) = delete;
    TextFont& operator=(const TextFont&) = delete;

    // The font at `size` pixels (1 to kLargestTextSize), loading the
    // library and the file when first asked; null when they cannot be
    // loaded, and error() then says why (a failure is final for the run).
    TTF_Font* at(int size);
    const std::string& error() const { return error_; }

    // How far one line of text is below the one before, in pixels; -1 when
    // the font cannot be loaded.
    int line_height(int size);

    // The width in pixels of the widest line of `text` (lines end at line
    // feeds); -1 when the font cannot be loaded.
    std::int64_t width(std::string_view text, int size);

    // Paints `text` with its top-left corner at (x, y), each line below the
    // one before, in the given colour. Only the characters that can reach
    // the canvas are drawn, so even a huge text costs no more than a
    // canvas full. False when the font cannot be loaded.
    bool draw(Canvas& canvas, std::string_view text, std::int64_t x, std::int64_t y,
              SDL_Color colour, int size);

  private:
    bool start();

    bool started_ = false;
    std::string error_;
    // The sizes opened, the most recently used last. A script animating
    // its text size would otherwise keep a face open for every size.
    std::vector<std::pair<int, TTF_Font*>> sizes_;
    static constexpr std::size_t kOpenSizes = 8;
};

// Uses another font file from now on, for fonts opened later (tests).
void set_font_file(std::string path);

} // namespace quillo
