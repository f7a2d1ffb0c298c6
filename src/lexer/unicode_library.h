// ICU's common library, loaded when a program first needs what only it
// knows: the Unicode properties of a character outside ASCII, white space
// outside ASCII, and case mapping.
//
// The interpreter does not link ICU: ICU pulls in the shared C++ library,
// and loading and relocating that took most of the start-up time of every
// script, most of which never look at a character outside ASCII. The code
// calls ICU through the table below instead, which require_unicode fills
// on first use. ICU's headers are still used for its types, constants and
// inline macros.
#pragma once

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/uversion.h>

namespace quillo::unicode {

// Every ICU function the interpreter calls, as X(name). ICU's headers
// rename each function to carry the library's version (u_charType is
// u_charType_72), so the names declared here carry it too.
#define QUILLO_UNICODE_FUNCTIONS(X)                                                                \
    X(u_hasBinaryProperty)                                                                         \
    X(u_charType)                                                                                  \
    X(u_isUWhiteSpace)                                                                             \
    X(ucasemap_open)                                                                               \
    X(ucasemap_utf8ToUpper)                                                                        \
    X(ucasemap_utf8ToLower)

#define QUILLO_UNICODE_DECLARE(name) extern decltype(&::name) name;
QUILLO_UNICODE_FUNCTIONS(QUILLO_UNICODE_DECLARE)
#undef QUILLO_UNICODE_DECLARE

// Fills the table on the first call. ICU is a part of every installation;
// when it cannot be loaded the run cannot go on correctly, so the process
// ends with a message on standard error and status 1.
void require_unicode();

} // namespace quillo::unicode
