// libedit's shared library, loaded when the interactive loop first finds a
// terminal.
//
// The interpreter does not link libedit: it and the three libraries it
// pulls in would be loaded and relocated at every start, a good part of
// the start-up time of a script, which never reads from a terminal. The
// line editor calls libedit through the table below instead, which
// load_edit fills on first use. libedit's header is still used for its
// types and constants.
#pragma once

#include <histedit.h>

namespace quillo::edit {

// Every libedit function the line editor calls, as X(name).
#define QUILLO_EDIT_FUNCTIONS(X)                                                                   \
    X(el_init)                                                                                     \
    X(el_end)                                                                                      \
    X(el_set)                                                                                      \
    X(el_get)                                                                                      \
    X(el_gets)                                                                                     \
    X(el_line)                                                                                     \
    X(el_insertstr)                                                                                \
    X(history_init)                                                                                \
    X(history_end)                                                                                 \
    X(history)

#define QUILLO_EDIT_DECLARE(name) extern decltype(&::name) name;
QUILLO_EDIT_FUNCTIONS(QUILLO_EDIT_DECLARE)
#undef QUILLO_EDIT_DECLARE

// The file name of libedit's shared library.
inline constexpr const char* kLibraryName = "libedit.so.2";

// Fills the table; false when the library or one of its functions cannot
// be found (the loop then reads lines without editing them). A failed
// load is not tried again.
bool load_edit();

} // namespace quillo::edit
