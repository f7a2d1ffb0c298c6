#include "lexer/unicode_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace quillo::unicode {

#define QUILLO_UNICODE_DEFINE(name) decltype(&::name) name = nullptr;
QUILLO_UNICODE_FUNCTIONS(QUILLO_UNICODE_DEFINE)
#undef QUILLO_UNICODE_DEFINE

namespace {

// A name as text after macro expansion: the versioned name of a function.
#define QUILLO_UNICODE_TEXT(x) QUILLO_UNICODE_TEXT_OF(x)
#define QUILLO_UNICODE_TEXT_OF(x) #x

constexpr const char* kLibraryName = "libicuuc.so." QUILLO_UNICODE_TEXT(U_ICU_VERSION_MAJOR_NUM);

bool load_once() {
    // Kept for the life of the process.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) return false;
    bool found = true;
#define QUILLO_UNICODE_RESOLVE(function)                                                           \
    if (void* symbol = dlsym(library, QUILLO_UNICODE_TEXT(function))) {                            \
        function = reinterpret_cast<decltype(function)>(symbol);                                   \
    } else {                                                                                       \
        found = false;                                                                             \
    }
    QUILLO_UNICODE_FUNCTIONS(QUILLO_UNICODE_RESOLVE)
#undef QUILLO_UNICODE_RESOLVE
    return found;
}

} // namespace

void require_unicode() {
    static const bool loaded = load_once();
    if (loaded) [[likely]]
        return;
    // What the program printed so far is written first. The process ends
    // at once, without running destructors: this may be the interpreter's
    // own thread, in the middle of a run.
    std::fflush(stdout);
    std::fprintf(stderr, "Error: the Unicode library %s could not be loaded\n", kLibraryName);
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace quillo::unicode
