// Text drawn by the packaged font on SDL's software renderer, checked by
// its pixels.
#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "graphics/font.h"
#include "graphics/sdl_canvas.h"

namespace quillo {
namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 48;
constexpr SDL_Color kInk{200, 100, 50, 255};

// A canvas passing everything on to another but claiming no size: nothing
// may then be left out.
struct UnboundedCanvas : Canvas {
    explicit UnboundedCanvas(Canvas& c) : to(c) {}
    bool set_color(std::uint8_t r, std::uint8_t g, std::uint8_t b) override {
        return to.set_color(r, g, b);
    }
    bool clear() override { return to.clear(); }
    void point(std::int32_t x, std::int32_t y) override { to.point(x, y); }
    void line(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override {
        to.line(a, b, c, d);
    }
    void rect(const SDL_Rect& r) override { to.rect(r); }
    void fill_rect(const SDL_Rect& r) override { to.fill_rect(r); }
    void image(SDL_Surface& i, std::int32_t x, std::int32_t y) override { to.image(i, x, y); }
    std::string error() const override { return to.error(); }
    Canvas& to;
};

struct Box {
    int x0, y0, x1, y1; // x0 <= x < x1, y0 <= y < y1
};

class FontPixels : public ::testing::Test {
  protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        canvas_.emplace(renderer_);
        canvas_->set_color(0, 0, 0); // learns the surface's size, as every shape does
    }
    void TearDown() override {
        canvas_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    Uint32 pixel(int x, int y) {
        SDL_RenderFlush(renderer_);
        const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
    // Counts the painted pixels inside the box and outside it, and whether
    // one of them is the ink itself (a glyph's solid middle).
    void count(const Box& box, int& inside, int& outside, bool& ink) {
        inside = outside = 0;
        ink = false;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 p = pixel(x, y);
                if (p == 0) continue;
                const bool in = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
                (in ? inside : outside) += 1;
                ink =
                    ink || (p & 0xFFFFFF) == (Uint32{kInk.r} << 16 | Uint32{kInk.g} << 8 | kInk.b);
            }
        }
    }
    TextFont font_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<SdlCanvas> canvas_;
};

TEST_F(FontPixels, TextPaintsInsideItsBoxOnly) {
    // One line and two lines: the box is as wide as text_width says and a
    // line height per line.
    for (const std::string text : {"Hi!", "ab\nwxyz"}) {
        SDL_FillRect(surface_, nullptr, 0);
        const int lines = text.find('\n') == std::string::npos ? 1 : 2;
        const std::int64_t width = font_.width(text, 16);
        ASSERT_GT(width, 0) << font_.error();
        ASSERT_TRUE(font_.draw(*canvas_, text, 7, 5, kInk, 16));
        const int skip = font_.line_height(16);
        int inside = 0, outside = 0;
        bool ink = false;
        count({7, 5, 7 + static_cast<int>(width), 5 + lines * skip}, inside, outside, ink);
        EXPECT_GT(inside, 20) << text;
        EXPECT_EQ(outside, 0) << text;
        EXPECT_TRUE(ink) << text;
    }
}

TEST_F(FontPixels, CharactersOffTheCanvasAreLeftOutWithoutChangingAPixel) {
    // A long line starting far left of the canvas and running past its
    // right edge: drawn with the characters off the canvas left out, and
    // again whole through a canvas that claims no size.
    const std::string text(200, 'W');
    std::vector<Uint32> clipped, whole;
    for (int pass = 0; pass < 2; ++pass) {
        SDL_FillRect(surface_, nullptr, 0);
        UnboundedCanvas unbounded(*canvas_);
        Canvas& canvas = pass == 0 ? static_cast<Canvas&>(*canvas_) : unbounded;
        ASSERT_TRUE(font_.draw(canvas, text, -517, 3, kInk, 16));
        auto& out = pass == 0 ? clipped : whole;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                out.push_back(pixel(x, y));
    }
    EXPECT_EQ(clipped, whole);
    EXPECT_NE(std::count(clipped.begin(), clipped.end(), 0u), kWidth * kHeight);
}

TEST_F(FontPixels, AHugeTextDrawsWhatTheCanvasShows) {
    // A million characters on one line and a hundred thousand lines: left
    // whole, the line would be an image wider than SDL can make, and the
    // lines below the canvas would each be drawn.
    for (const std::string& text :
         {std::string(1'000'000, 'x'), std::string(200'000, '\n') + "x"}) {
        SDL_FillRect(surface_, nullptr, 0);
        ASSERT_TRUE(font_.draw(*canvas_, "M" + text, 0, 0, kInk, 16));
        int inside = 0, outside = 0;
        bool ink = false;
        count({0, 0, kWidth, kHeight}, inside, outside, ink);
        EXPECT_TRUE(ink);
    }
}

TEST(Font, AFontThatCannotBeLoadedDrawsNothingAndSaysWhy) {
    set_font_file("/nonexistent/font.ttf");
    TextFont font;
    EXPECT_EQ(font.at(16), nullptr);
    EXPECT_EQ(font.width("abc", 16), -1);
    EXPECT_NE(font.error().find("/nonexistent/font.ttf"), std::string::npos) << font.error();
    set_font_file(kDefaultFontFile);
    TextFont good;
    EXPECT_EQ(good.width("abc", 16), 3 * good.width("a", 16));
}

} // namespace
} // namespace quillo
