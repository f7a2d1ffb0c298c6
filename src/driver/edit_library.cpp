/*
 * Defines one function pointer for each listed libedit function, all null at first. The first
 * load_edit call fills them by opening the library and looking each name up, and keeps that first
 * result, so a failed load is not tried again.
 */
#include "driver/edit_library.h"

#include <dlfcn.h>

namespace quillo::edit {

#define QUILLO_EDIT_DEFINE(name) decltype(&::name) name = nullptr;
QUILLO_EDIT_FUNCTIONS(QUILLO_EDIT_DEFINE)
#undef QUILLO_EDIT_DEFINE

namespace {

bool load_once() {
    // Kept for the life of the process: the editor's handlers live in it.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    // When the library cannot be opened, every pointer stays null.
    if (library == nullptr) return false;
    bool found = true;
#define QUILLO_EDIT_RESOLVE(function)                                                              \
    if (void* symbol = dlsym(library, #function)) {                                                \
        function = reinterpret_cast<decltype(function)>(symbol);                                   \
    } else {                                                                                       \
        found = false;                                                                             \
    }
    // A missing symbol leaves its own pointer null and the remaining names are still looked up, so
    // `found` is false if even one is absent.
    QUILLO_EDIT_FUNCTIONS(QUILLO_EDIT_RESOLVE)
#undef QUILLO_EDIT_RESOLVE
    return found;
}

} // namespace

bool load_edit() {
    // A function-local static runs load_once once, with thread-safe initialisation, and every
    // later call returns that cached result.
    static const bool loaded = load_once();
    return loaded;
}

} // namespace quillo::edit
