/*
 * Loads SDL_ttf at run time into a table of function pointers, then lets TextFont measure and draw
 * multi-line text with it. TextFont::at is the gate to every ttf call: it starts the library once
 * through start(), and it keeps at most kOpenSizes faces with the most recently used last. A
 * failure to load the library or a face is kept in error_ and makes every later call fail. draw
 * clips each line to the canvas's rows and columns before rendering, so only characters that can
 * show are turned into images.
 */
#include "graphics/font.h"

#include <dlfcn.h>

#include <algorithm>

#include "graphics/raster.h"
#include "graphics/sdl_library.h"

namespace quillo {

namespace {

// Every SDL_ttf function the text code calls, looked up as for SDL.
#define QUILLO_TTF_FUNCTIONS(X)                                                                    \
    X(Init)                                                                                        \
    X(Quit)                                                                                        \
    X(OpenFont)                                                                                    \
    X(CloseFont)                                                                                   \
    X(FontLineSkip)                                                                                \
    X(SizeUTF8)                                                                                    \
    X(RenderUTF8_Blended)

namespace ttf {
// One pointer per listed name, typed from the header's declaration of TTF_name, and null until
// load_ttf fills it.
#define QUILLO_TTF_DEFINE(name) decltype(&::TTF_##name) name = nullptr;
QUILLO_TTF_FUNCTIONS(QUILLO_TTF_DEFINE)
#undef QUILLO_TTF_DEFINE
} // namespace ttf

// Opened only when TTF_Init is not already visible in the process; RTLD_GLOBAL lets the
// dlsym(RTLD_DEFAULT) lookups below find its symbols.
constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";

// Read on each OpenFont, so set_font_file affects only faces opened after it.
std::string& font_file() {
    static std::string path = kDefaultFontFile;
    return path;
}

// Fills the table once; null then, otherwise why it could not be.
std::string load_ttf() {
    // Shared by every TextFont. It is set only after every symbol resolves, so a partial failure
    // is tried again on the next call.
    static bool loaded = false;
    if (loaded) return {};
    if (const char* error = sdl::load_sdl()) return error;
    if (dlsym(RTLD_DEFAULT, "TTF_Init") == nullptr &&
        dlopen(kTtfLibrary, RTLD_NOW | RTLD_GLOBAL) == nullptr) {
        // dlerror can give null, and then the library name stands as the reason.
        const char* reason = dlerror();
        return reason != nullptr ? reason : kTtfLibrary;
    }
// Each name resolves to TTF_name; the first one missing ends the load with a message that names
// it.
#define QUILLO_TTF_RESOLVE(function)                                                               \
    ttf::function =                                                                                \
        reinterpret_cast<decltype(ttf::function)>(dlsym(RTLD_DEFAULT, "TTF_" #function));          \
    if (ttf::function == nullptr)                                                                  \
        return std::string(kTtfLibrary) + ": TTF_" #function " not "                               \
                                          "found";
    QUILLO_TTF_FUNCTIONS(QUILLO_TTF_RESOLVE)
#undef QUILLO_TTF_RESOLVE
    loaded = true;
    return {};
}

// The byte offset after `count` characters of UTF-8 text (its size when it
// has fewer).
std::size_t skip_characters(std::string_view text, std::int64_t count) {
    // A character is a lead byte plus the continuation bytes (10xxxxxx) after it. For "é!" (C3 A9
    // 21) with count 1, i goes to 1, skips A9 and returns 2. A count of zero or below returns 0.
    std::size_t i = 0;
    while (i < text.size() && count > 0) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
        --count;
    }
    return i;
}

// Lines drawn at most, and characters of a line, where the canvas does not
// say how large it is.
constexpr std::int64_t kUnboundedLimit = 4096;
// Positions beyond this are far off every canvas; keeping them here keeps
// the sums below within 64 bits.
constexpr std::int64_t kFarAway = std::int64_t{1} << 40;

// Clamped to the rasteriser's coordinate range before narrowing, so a far position cannot wrap
// around to a visible one.
std::int32_t to_coordinate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, kCoordinateMin, kCoordinateMax));
}

} // namespace

void set_font_file(std::string path) {
    font_file() = std::move(path);
}

TextFont::~TextFont() {
    for (auto& [size, font] : sizes_)
        ttf::CloseFont(font);
    // After a failed open, at() has already closed the faces and quit, with started_ false, so
    // nothing is closed or quit twice.
    if (started_) ttf::Quit();
}

bool TextFont::start() {
    if (started_) return true;
    // A kept error makes an earlier failure final for this object.
    if (!error_.empty()) return false;
    error_ = load_ttf();
    if (error_.empty() && ttf::Init() != 0) error_ = sdl::GetError();
    if (!error_.empty()) {
        error_ = "the text library could not be loaded (" + error_ + ")";
        return false;
    }
    started_ = true;
    return true;
}

TTF_Font* TextFont::at(int size) {
    if (!start()) return nullptr;
    const auto found = std::find_if(sizes_.begin(), sizes_.end(),
                                    [&](const auto& entry) { return entry.first == size; });
    if (found != sizes_.end()) {
        // Moves the hit to the back as the most recent: sizes [8, 12, 16], asked for 12, become
        // [8, 16, 12].
        std::rotate(found, found + 1, sizes_.end());
        return sizes_.back().second;
    }
    TTF_Font* font = ttf::OpenFont(font_file().c_str(), size);
    // Everything opened is closed and SDL_ttf is shut down, while error_ stays set so that start()
    // refuses from then on.
    if (font == nullptr) {
        error_ = "the font " + font_file() + " could not be loaded (" + sdl::GetError() + ")";
        for (auto& [s, f] : sizes_)
            ttf::CloseFont(f);
        sizes_.clear();
        ttf::Quit();
        started_ = false;
        return nullptr;
    }
    // Evicts the front, the least recently used face.
    if (sizes_.size() == kOpenSizes) {
        ttf::CloseFont(sizes_.front().second);
        sizes_.erase(sizes_.begin());
    }
    sizes_.emplace_back(size, font);
    return font;
}

int TextFont::line_height(int size) {
    TTF_Font* font = at(size);
    // At least 1, so draw's line loop always moves down.
    return font == nullptr ? -1 : std::max(ttf::FontLineSkip(font), 1);
}

std::int64_t TextFont::width(std::string_view text, int size) {
    TTF_Font* font = at(size);
    if (font == nullptr) return -1;
    std::int64_t widest = 0;
    std::string line;
    // Uses <= so that text ending in a line feed gives a last, empty line; find's npos is capped
    // to the size. Lines that are empty or fail to measure add nothing, so empty text gives 0.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        line.assign(text.substr(start, end - start));
        int w = 0;
        int h = 0;
        if (!line.empty() && ttf::SizeUTF8(font, line.c_str(), &w, &h) == 0)
            widest = std::max<std::int64_t>(widest, w);
        start = end + 1;
    }
    return widest;
}

bool TextFont::draw(Canvas& canvas, std::string_view text, std::int64_t x, std::int64_t y,
                    SDL_Color colour, int size) {
    TTF_Font* font = at(size);
    if (font == nullptr) return false;
    x = std::clamp(x, -kFarAway, kFarAway);
    y = std::clamp(y, -kFarAway, kFarAway);
    // Every character of the monospace font is as wide as any other.
    int advance = 0;
    int height = 0;
    ttf::SizeUTF8(font, "M", &advance, &height);
    advance = std::max(advance, 1);
    const std::int64_t skip = line_height(size);
    const Span columns = canvas.columns();
    const Span rows = canvas.rows();
    const bool bounded = columns.last != Span{}.last && rows.last != Span{}.last;
    std::string line;
    std::int64_t top = y;
    for (std::size_t start = 0, lines = 0; start <= text.size(); ++lines, top += skip) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view whole = text.substr(start, end - start);
        start = end + 1;
        // Stops below the last row, or after kUnboundedLimit lines when the canvas gives no
        // bounds.
        if (bounded ? top > rows.last : lines == kUnboundedLimit) break;
        if (bounded && top + skip < rows.first) continue;
        // The characters left of the canvas are skipped (a glyph may reach
        // a little beyond its advance, so one more is kept), and those
        // right of it are left out.
        std::int64_t hidden = 0;
        if (bounded && x < columns.first)
            hidden = std::max<std::int64_t>((columns.first - x) / advance - 1, 0);
        const std::int64_t left = x + hidden * advance;
        // Continuing that example with columns.last 639, (639 + 10) / 10 + 2 = 66 characters are
        // kept.
        const std::int64_t shown = bounded ? (columns.last - left) / advance + 2 : kUnboundedLimit;
        if (shown <= 0) continue;
        const std::size_t from = skip_characters(whole, hidden);
        const std::string_view rest = whole.substr(from);
        line.assign(rest.substr(0, skip_characters(rest, shown)));
        if (line.empty()) continue;
        SDL_Surface* image = ttf::RenderUTF8_Blended(font, line.c_str(), colour);
        if (image == nullptr) continue;
        canvas.image(*image, to_coordinate(left), to_coordinate(top));
        sdl::FreeSurface(image);
    }
    return true;
}

} // namespace quillo
