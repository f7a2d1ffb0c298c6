// The checks of `quillo --check`: what a program's text does that its
// writer probably did not mean, found without running it.
#pragma once

#include <string_view>

#include "lexer/diagnostic.h"

namespace quillo {

// Lexes and parses the text with findings (see lexer.h and parser.h), then
// looks over the syntax tree for
// - names that are read or called but bound nowhere in the program (no
//   `let`, assignment, parameter, `for` or `catch` name or `def` binds
//   them, and no built-in has the name): with dynamic scoping a function
//   may read its callers' variables, so only a name bound nowhere at all is
//   certainly a mistake;
// - built-ins called with fewer arguments than they need;
// - top-level statements other than `let` and `def` in a program that
//   defines `main`, which never run.
// Returns every finding in source order (by offset; findings at one offset
// keep the order in which they were found).
Diagnostics check_program(std::string_view text);

} // namespace quillo
