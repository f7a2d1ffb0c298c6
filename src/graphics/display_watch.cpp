#include "graphics/display_watch.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

namespace quillo {

namespace {

bool lost = false;

// The X library calls this first when the connection fails (its own would
// print a message of the library's)...
int on_io_error(Display*) {
    lost = true;
    return 0;
}

// ...and then this, in place of ending the process. Returning marks the
// display unusable: every later call on it returns at once.
void on_io_error_exit(Display*, void*) {
    lost = true;
}

} // namespace

void watch_display(SDL_Window* window) {
    // Looked up like the rest of SDL (see sdl_library.h), and in the X
    // library that SDL loaded: the interpreter links neither.
    using GetInfo = decltype(&SDL_GetWindowWMInfo);
    const auto get_info = reinterpret_cast<GetInfo>(dlsym(RTLD_DEFAULT, "SDL_GetWindowWMInfo"));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (get_info == nullptr || get_info(window, &info) != SDL_TRUE ||
        info.subsystem != SDL_SYSWM_X11)
        return;
    using SetExit = void (*)(Display*, XIOErrorExitHandler, void*);
    using SetIo = XIOErrorHandler (*)(XIOErrorHandler);
    const auto set_exit = reinterpret_cast<SetExit>(dlsym(RTLD_DEFAULT, "XSetIOErrorExitHandler"));
    const auto set_io = reinterpret_cast<SetIo>(dlsym(RTLD_DEFAULT, "XSetIOErrorHandler"));
    if (set_exit == nullptr || set_io == nullptr) return;
    set_exit(info.info.x11.display, on_io_error_exit, nullptr);
    set_io(on_io_error);
}

bool display_lost() {
    return lost;
}

} // namespace quillo
