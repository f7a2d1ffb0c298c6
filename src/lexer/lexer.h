// The lexer: one forward pass from program text to tokens.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lexer/token.h"

namespace quillo {

// Turns program text (UTF-8) into tokens. Never fails: unrecognised characters
// are skipped, an unterminated string or block comment runs to the end of the
// text, and the result always ends with exactly one Eof token.
//
// Malformed UTF-8 (which the driver rejects before calling this, but other
// callers may pass) is read as U+FFFD, which never begins or continues an
// identifier: it is skipped where a token would begin and ends an identifier.
// Inside a string literal the bytes are kept as they are.
TokenList tokenize(std::string_view text);

// The same tokens as tokenize() gives, read a few at a time by a caller that
// stores them where it likes.
class TokenStream {
  public:
    explicit TokenStream(std::string_view text) : text_(text) {}

    // Writes up to `capacity` next tokens to `out` and returns how many;
    // the text's last token is followed by its Eof token, and from then on
    // nothing is written.
    std::size_t read(Token* out, std::size_t capacity);
    // Whether the Eof token has been read.
    bool finished() const { return finished_; }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    bool finished_ = false;
    std::string buffer_; // reused for the decoded text of string literals
};

// The text of every keyword, for tools that offer them (the prompt's
// completion).
std::span<const std::string_view> keyword_texts();

} // namespace quillo
