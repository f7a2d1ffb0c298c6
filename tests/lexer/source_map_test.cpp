// Unit tests for source positions: token offsets and their lines and
// columns.
#include "lexer/source_map.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "lexer/lexer.h"

namespace quillo {
namespace {

TEST(SourceMap, PlacesOffsetsByLineAndCharacter) {
    // "é" is two bytes and one character; "\r" is an ordinary character.
    const std::string text = "ab\né = 1\r\n\nx";
    const SourceMap map(text, 1);
    const struct {
        std::uint32_t offset, line, column;
    } cases[] = {
        {0, 1, 1},  {2, 1, 3},  // the line feed ends line 1
        {3, 2, 1},  {5, 2, 2},  // after "é"
        {9, 2, 6},              // the carriage return, a character of line 2
        {11, 3, 1}, {12, 4, 1}, // an empty line, then the last one
        {99, 4, 2},             // past the end: the end
    };
    // Forwards, then backwards: the map counts on from the offset it placed
    // last, in either direction.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const auto& c = cases[pass == 0 ? k : std::size(cases) - 1 - k];
            const SourcePosition at = map.position(c.offset);
            EXPECT_EQ(at.line, c.line) << c.offset;
            EXPECT_EQ(at.column, c.column) << c.offset;
        }
    }
    EXPECT_EQ(SourceMap("a\nb", 7).position(2).line, 8u);
    EXPECT_TRUE(map.line_break_between(0, 3));
    EXPECT_FALSE(map.line_break_between(3, 5));
}

// Every token begins where its text does, also when the tokens are read a
// few at a time (as the lexer thread of a large program reads them).
TEST(TokenOffsets, EachTokenStartsAtItsText) {
    const std::string text = "let café = [1.5, \"s\\n\"]  # note\n/* c */ x**=y->z!= 0..9 $ q";
    const TokenList all = tokenize(text);
    const std::vector<std::string> starts = {"let", "café", "=",  "[", "1.5", ",",  "\"s",
                                             "]",   "x",    "**", "=", "y",   "->", "z",
                                             "!=",  "0",    ".",  ".", "9",   "q"};
    ASSERT_EQ(all.size(), starts.size() + 1);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_EQ(text.compare(all[i].offset, starts[i].size(), starts[i]), 0) << starts[i];
    EXPECT_EQ(all.back().offset, text.size());

    TokenStream stream(text);
    std::vector<Token> chunked;
    Token room[3];
    while (std::size_t n = stream.read(room, 3))
        chunked.insert(chunked.end(), room, room + n);
    ASSERT_EQ(chunked.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(chunked[i].offset, all[i].offset) << i;
}

} // namespace
} // namespace quillo
