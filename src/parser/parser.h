// The parser: recursive descent from tokens to a Program. It never fails and
// never reports anything; malformed input loses statements silently.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "lexer/diagnostic.h"
#include "lexer/token.h"
#include "parser/ast.h"

namespace quillo {

// How deeply constructs may nest (brackets, prefix operators, statement
// blocks, dict literals) before the parser stops descending. Deeper input is
// still consumed, linearly and without recursion beyond this depth: at the
// limit the innermost position reads as `0` and takes exactly one token, and
// the program is marked `too_deep` so that it is reported ("Error: nesting
// too deep") rather than run as a different program.
// The same number caps the height of an expression built by a chain
// (`a + b + ...`, `a.b.c ...`, `a[0][1] ...`): a link that would make the tree
// taller is read and dropped. No real program comes near either limit; they
// exist so that hostile input such as a million opening brackets or a
// million-term sum cannot exhaust the native stack of the code that parses,
// walks or frees the tree. The interpreter's driver runs on a stack large
// enough for this depth.
inline constexpr std::size_t kMaxNesting = 200'000;
inline constexpr const char* kMaxNestingText = "200,000";
inline constexpr const char* kNestingMessage = "Error: nesting too deep";

// What the parser notes, when asked, about the forms it dropped or read in a
// way the writer may not have meant: a statement form that failed (with
// what was expected where), a token that began nothing, an element or
// member assignment, `else if`, a `return` whose value is on a later line,
// match arms that lost their `=>` or ran into each other, an expression
// position that held none, a bracket left open, a misplaced `.` or argument
// list, a dict key without `:`. `text` is the program's text (the tokens'
// offsets point into it). At most one finding is noted per position.
struct ParseFindings {
    std::string_view text;
    Diagnostics list;
    // Where each top-level statement of the Program begins.
    std::vector<std::uint32_t> statement_starts;
};

// Parses a whole token list (which must end with an Eof token, as tokenize
// guarantees; a list without one behaves as if it had one) into a Program.
// With `findings`, also notes them there; the Program is the same.
Program parse_program(const TokenList& tokens, ParseFindings* findings = nullptr);

// Parses program text: the same Program as parse_program(tokenize(text)).
// A text of at least kPipedTextBytes is lexed on a second thread while it is
// parsed (see token_pipe.h), which reads a large program in about the time
// its parsing alone takes; a smaller one is not worth starting a thread for,
// nor is any text when the process has only one core to run on.
// (Tests pass a smaller `piped_from` to pipe small texts.)
inline constexpr std::size_t kPipedTextBytes = std::size_t{1} << 20;
Program parse_text(std::string_view text, std::size_t piped_from = kPipedTextBytes);

} // namespace quillo
