// SDL's shared library, loaded when a script first opens a window.
//
// The interpreter does not link SDL: the library and the fifty-odd
// libraries it pulls in (the window system's, sound, input) would be loaded
// and relocated at every start, which is most of the start-up time of a
// script that never draws. The graphics code calls SDL through the table
// below instead, which load_sdl fills on first use. SDL's headers are still
// used for its types and constants.
#pragma once

#include <SDL2/SDL.h>

namespace quillo::sdl {

// Every SDL function the graphics code calls, as X(name).
#define QUILLO_SDL_FUNCTIONS(X)                                                                    \
    X(Init)                                                                                        \
    X(InitSubSystem)                                                                               \
    X(QuitSubSystem)                                                                               \
    X(Quit)                                                                                        \
    X(GetError)                                                                                    \
    X(SetHint)                                                                                     \
    X(GetNumVideoDrivers)                                                                          \
    X(GetVideoDriver)                                                                              \
    X(CreateWindow)                                                                                \
    X(DestroyWindow)                                                                               \
    X(GetWindowSize)                                                                               \
    X(CreateRenderer)                                                                              \
    X(DestroyRenderer)                                                                             \
    X(GetRendererOutputSize)                                                                       \
    X(SetRenderDrawColor)                                                                          \
    X(RenderClear)                                                                                 \
    X(RenderDrawPoint)                                                                             \
    X(RenderDrawLine)                                                                              \
    X(RenderDrawRect)                                                                              \
    X(RenderFillRect)                                                                              \
    X(RenderPresent)                                                                               \
    X(CreateTextureFromSurface)                                                                    \
    X(RenderCopy)                                                                                  \
    X(DestroyTexture)                                                                              \
    X(FreeSurface)                                                                                 \
    X(PollEvent)

#define QUILLO_SDL_DECLARE(name) extern decltype(&::SDL_##name) name;
QUILLO_SDL_FUNCTIONS(QUILLO_SDL_DECLARE)
#undef QUILLO_SDL_DECLARE

// The file name of SDL 2's shared library.
inline constexpr const char* kLibraryName = "libSDL2-2.0.so.0";

// Fills the table, loading the library named `library` unless SDL is in
// the process already (a program linked with it, whose own definitions of
// SDL functions then take precedence, as they would for a direct call).
// Null once the table is filled; otherwise the reason it could not be (the
// dynamic loader's message), and a later call tries again.
const char* load_sdl(const char* library = kLibraryName);

} // namespace quillo::sdl
