// Lines and columns of byte offsets in a program's text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillo {

// A position as people count it: both 1-based, the column in characters
// (a tab is one character, like any other).
struct SourcePosition {
    std::uint32_t line = 1;
    std::uint32_t column = 1;
};

// Where each line of a text begins, found once, so that many offsets can be
// placed without scanning the text again. Lines end at line feeds; a
// carriage return before one is an ordinary character of its line.
class SourceMap {
  public:
    // `first_line` is the number of the text's first line: the interactive
    // loop numbers the lines of all inputs as one, so an input that follows
    // three lines starts at line 4.
    explicit SourceMap(std::string_view text, std::uint32_t first_line = 1);
    // An offset at or past the end places the end of the text.
    SourcePosition position(std::uint32_t offset) const;
    // Whether a line feed lies between the two offsets (from < to).
    bool line_break_between(std::uint32_t from, std::uint32_t to) const;
    std::string_view text() const { return text_; }
    // The number of lines (a text that ends with a line feed has no empty
    // last line of its own).
    std::uint32_t line_count() const;

  private:
    std::string_view text_;
    std::uint32_t first_line_;
    std::vector<std::uint32_t> starts_; // the offset where each line begins
    // The last offset placed, and its line (an index) and column.
    mutable std::uint32_t last_line_ = UINT32_MAX;
    mutable std::uint32_t last_offset_ = 0;
    mutable std::uint32_t last_column_ = 1;
};

// `NAME:LINE:COLUMN: warning: MESSAGE`, the form compilers write, which
// editors and their problem lists read.
std::string format_warning(std::string_view name, SourcePosition at, std::string_view message);

} // namespace quillo
