// Losing the window's display: on X11 (a remote display that goes away, a
// virtual server that is stopped) the X library's default is to print its
// own message and end the process, losing a script's results and every
// variable of an interactive session. Watched windows count as closed
// instead, and the program goes on.
#pragma once

#include <SDL2/SDL_video.h>

namespace quillo {

// Arranges for the loss of the connection to `window`'s X display to be
// noted instead of ending the process. Does nothing for other video
// drivers, or with an X library too old to let a program go on (before
// version 1.7, which has XSetIOErrorExitHandler).
void watch_display(SDL_Window* window);

// Whether a watched display's connection was lost. After that no call on
// the display does anything.
bool display_lost();

} // namespace quillo
