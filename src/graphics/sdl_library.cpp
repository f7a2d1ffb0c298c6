#include "graphics/sdl_library.h"

#include <dlfcn.h>

#include <string>

namespace quillo::sdl {

#define QUILLO_SDL_DEFINE(name) decltype(&::SDL_##name) name = nullptr;
QUILLO_SDL_FUNCTIONS(QUILLO_SDL_DEFINE)
#undef QUILLO_SDL_DEFINE

namespace {

// Looks every function up in the process's global scope, where a loaded
// library's symbols (and a program's own) are found. False with the name
// of the first missing one.
bool resolve_all(const char*& missing) {
    bool found = true;
#define QUILLO_SDL_RESOLVE(function)                                                               \
    if (found) {                                                                                   \
        void* symbol = dlsym(RTLD_DEFAULT, "SDL_" #function);                                      \
        if (symbol == nullptr) {                                                                   \
            found = false;                                                                         \
            missing = "SDL_" #function;                                                            \
        } else {                                                                                   \
            function = reinterpret_cast<decltype(function)>(symbol);                               \
        }                                                                                          \
    }
    QUILLO_SDL_FUNCTIONS(QUILLO_SDL_RESOLVE)
#undef QUILLO_SDL_RESOLVE
    return found;
}

bool loaded = false;

} // namespace

const char* load_sdl(const char* library) {
    if (loaded) return nullptr;
    if (dlsym(RTLD_DEFAULT, "SDL_Init") == nullptr) {
        // Global, so that the lookups below find it; never closed, since
        // SDL keeps threads and handlers of its own while it runs.
        if (dlopen(library, RTLD_NOW | RTLD_GLOBAL) == nullptr) {
            const char* reason = dlerror();
            return reason != nullptr ? reason : library;
        }
    }
    const char* missing = nullptr;
    if (!resolve_all(missing)) {
        static std::string message;
        message = std::string(library) + ": " + missing + " not found";
        return message.c_str();
    }
    loaded = true;
    return nullptr;
}

} // namespace quillo::sdl
