// The lexer: one forward pass from program text to tokens.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "lexer/diagnostic.h"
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
//
// Given `findings`, it also notes there what it skipped (a run of characters
// that begin no token, with a hint where one is known), a string or block
// comment left open at the end, and an integer literal beyond 64 bits.
TokenList tokenize(std::string_view text, Diagnostics* findings = nullptr);

// The same tokens as tokenize() gives, read a few at a time by a caller that
// stores them where it likes.
class TokenStream {
  public:
    explicit TokenStream(std::string_view text, Diagnostics* findings = nullptr)
        : text_(text), findings_(findings) {}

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
    Diagnostics* findings_;
};

// The double nearest to a float literal's text (DIGITS.DIGITS), as the
// lexer reads it.
double float_literal_value(std::string_view literal);

// The text of every keyword, for tools that offer them (the prompt's
// completion).
std::span<const std::string_view> keyword_texts();

} // namespace quillo
