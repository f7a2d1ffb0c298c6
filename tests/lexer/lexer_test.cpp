// Unit tests for the lexer: text in, token list out.
#include "lexer/lexer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillo {
namespace {

// Returns the number of Eof tokens in a list.
std::size_t count_eof(const TokenList& tokens) {
    std::size_t n = 0;
    // Each comparison converts to 0 or 1, so adding it counts the Eof tokens without a branch; an
    // empty list gives 0.
    for (const Token& t : tokens)
        n += t.kind == TokenKind::Eof;
    return n;
}

// Lexes a text and returns the tokens before the final Eof, each in its
// describe() form, joined by single spaces. Every list must end with exactly
// one Eof; a list that does not is reported as a failure of the calling test.
std::string lex(std::string_view text) {
    TokenList tokens = tokenize(text);
    // Short-circuiting means back() is only read on a non-empty list. ADD_FAILURE is non-fatal, so
    // the joined text is still returned and the calling test can report its own mismatch as well.
    if (tokens.empty() || tokens.back().kind != TokenKind::Eof || count_eof(tokens) != 1) {
        ADD_FAILURE() << "token list does not end with exactly one Eof";
    }
    std::string out;
    for (const Token& t : tokens) {
        // Every Eof is skipped, not only the last, so a stray Eof in the middle of the list does
        // not appear in the string; only the check above reports it.
        if (t.kind == TokenKind::Eof) continue;
        // A space goes before every token but the first, so a text with no tokens gives the empty
        // string that many tests below compare against.
        if (!out.empty()) out += ' ';
        out += describe(t);
    }
    return out;
}

// The kind of the only token a text yields, or Eof when it yields none or
// several.
TokenKind only_kind(std::string_view text) {
    TokenList tokens = tokenize(text);
    // A one-token text gives that token plus Eof, so the size is 2. Any other count returns Eof,
    // and no lexeme in the tables expects Eof, so a lexeme split into two tokens shows up as a
    // wrong kind.
    return tokens.size() == 2 ? tokens[0].kind : TokenKind::Eof;
}

// A numeric literal written as `head`, `count` copies of `fill`, then `tail`.
std::string digits(std::string_view head, std::size_t count, char fill,
                   std::string_view tail = "") {
    // For example digits("1", 3, '0', ".0") gives "1000.0"; tests use this to build literals
    // hundreds or thousands of characters long.
    std::string s(head);
    s.append(count, fill);
    s.append(tail);
    return s;
}

// ---------------------------------------------------------------------------
// The token table: every keyword and every operator or punctuation lexeme.

TEST(LexerTokenTable, EachKeywordGivesItsKind) {
    const std::vector<std::pair<const char*, TokenKind>> keywords = {
        {"let", TokenKind::Let},       {"def", TokenKind::Def},
        {"return", TokenKind::Return}, {"if", TokenKind::If},
        {"else", TokenKind::Else},     {"while", TokenKind::While},
        {"for", TokenKind::For},       {"in", TokenKind::In},
        {"break", TokenKind::Break},   {"continue", TokenKind::Continue},
        {"true", TokenKind::True},     {"false", TokenKind::False},
        {"and", TokenKind::And},       {"or", TokenKind::Or},
        {"not", TokenKind::Not},       {"match", TokenKind::Match},
        {"try", TokenKind::Try},       {"catch", TokenKind::Catch},
        {"global", TokenKind::Global},
    };
    // Checks the table literal itself, so the count must be changed together with the rows.
    ASSERT_EQ(keywords.size(), 19u);
    for (const auto& [word, kind] : keywords) {
        // Each keyword is lexed on its own. The ASSERT ends this test at the first word that does
        // not give exactly one token plus Eof, before tokens[0] and tokens[1] are read.
        TokenList tokens = tokenize(word);
        ASSERT_EQ(tokens.size(), 2u) << word;
        // Compares with a whole Token built from the kind alone, not only with the kind field.
        EXPECT_EQ(tokens[0], Token(kind)) << word;
        EXPECT_EQ(tokens[1].kind, TokenKind::Eof) << word;
    }
}

TEST(LexerTokenTable, EachOperatorAndPunctuationGivesItsKind) {
    // "!" maps to Not, the same kind as the word not, so both spellings yield one kind.
    const std::vector<std::pair<const char*, TokenKind>> lexemes = {
        {"+", TokenKind::Plus},          {"-", TokenKind::Minus},
        {"*", TokenKind::Star},          {"/", TokenKind::Slash},
        {"%", TokenKind::Percent},       {"**", TokenKind::Power},
        {"=", TokenKind::Assign},        {"+=", TokenKind::PlusAssign},
        {"-=", TokenKind::MinusAssign},  {"*=", TokenKind::StarAssign},
        {"/=", TokenKind::SlashAssign},  {"==", TokenKind::Equal},
        {"!=", TokenKind::NotEqual},     {"<", TokenKind::Less},
        {">", TokenKind::Greater},       {"<=", TokenKind::LessEqual},
        {">=", TokenKind::GreaterEqual}, {"(", TokenKind::LeftParen},
        {")", TokenKind::RightParen},    {"{", TokenKind::LeftBrace},
        {"}", TokenKind::RightBrace},    {"[", TokenKind::LeftBracket},
        {"]", TokenKind::RightBracket},  {",", TokenKind::Comma},
        {":", TokenKind::Colon},         {";", TokenKind::Semicolon},
        {"->", TokenKind::Arrow},        {"=>", TokenKind::FatArrow},
        {".", TokenKind::Dot},           {"?", TokenKind::Question},
        {"!", TokenKind::Not},
    };
    for (const auto& [lexeme, kind] : lexemes) {
        // only_kind gives Eof for a text that yields zero tokens or several, and the message names
        // the expected kind so the failing lexeme is easy to find.
        EXPECT_EQ(only_kind(lexeme), kind)
            << "\"" << lexeme << "\" expected " << token_kind_name(kind);
    }
}

TEST(LexerTokenTable, LiteralKindsCarryTheirPayload) {
    // Four tokens plus Eof. Number and Float tokens come from their factory functions, and the
    // Identifier and String tokens from a kind and a text.
    TokenList tokens = tokenize("name 42 2.5 \"s\"");
    ASSERT_EQ(tokens.size(), 5u);
    EXPECT_EQ(tokens[0], Token(TokenKind::Identifier, "name"));
    EXPECT_EQ(tokens[1], Token::number(42));
    EXPECT_EQ(tokens[2], Token::floating(2.5));
    EXPECT_EQ(tokens[3], Token(TokenKind::String, "s"));
    EXPECT_EQ(tokens[4], Token(TokenKind::Eof));
}

TEST(LexerTokenTable, OperatorsNeedNoSeparatingSpace) {
    // Each operator sits right against identifiers, so each name must end at the operator
    // character and the next token must begin there.
    EXPECT_EQ(lex("a+=b-c*d/e%f"), "Identifier(a) PlusAssign Identifier(b) Minus Identifier(c) "
                                   "Star Identifier(d) Slash Identifier(e) Percent Identifier(f)");
    EXPECT_EQ(lex("f(x,y)[0]{k:v};a.b?c"),
              "Identifier(f) LeftParen Identifier(x) Comma Identifier(y) RightParen LeftBracket "
              "Number(0) RightBracket LeftBrace Identifier(k) Colon Identifier(v) RightBrace "
              "Semicolon Identifier(a) Dot Identifier(b) Question Identifier(c)");
}

// ---------------------------------------------------------------------------
// One character of look-ahead after an operator that may take a second one.

TEST(LexerLookAhead, TwoCharacterOperatorsJoinOnlyTheirContinuations) {
    // A pair joins only when its second character follows at once. In the last four texts a space
    // separates the characters, so each gives two one-character tokens.
    EXPECT_EQ(lex("a!=b"), "Identifier(a) NotEqual Identifier(b)");
    EXPECT_EQ(
        lex("a<=b>=c==d"),
        "Identifier(a) LessEqual Identifier(b) GreaterEqual Identifier(c) Equal Identifier(d)");
    EXPECT_EQ(lex("2**3"), "Number(2) Power Number(3)");
    EXPECT_EQ(lex("a->b"), "Identifier(a) Arrow Identifier(b)");
    EXPECT_EQ(lex("x=>y"), "Identifier(x) FatArrow Identifier(y)");
    // The space ends "=" as Assign, and ">" then starts a token of its own instead of forming
    // FatArrow.
    EXPECT_EQ(lex("x= >y"), "Identifier(x) Assign Greater Identifier(y)");
    EXPECT_EQ(lex("x = = y"), "Identifier(x) Assign Assign Identifier(y)");
    EXPECT_EQ(lex("a * * b"), "Identifier(a) Star Star Identifier(b)");
    EXPECT_EQ(lex("a - > b"), "Identifier(a) Minus Greater Identifier(b)");
}

TEST(LexerLookAhead, NotAsBangOrWord) {
    // The punctuation and the word give the same kind, so "!x" and "not x" lex alike.
    EXPECT_EQ(lex("!x"), "Not Identifier(x)");
    EXPECT_EQ(lex("not x"), "Not Identifier(x)");
    EXPECT_EQ(lex("!!x"), "Not Not Identifier(x)");
    // With a space between them, "!" and "=" stay apart as Not and Assign.
    EXPECT_EQ(lex("! =x"), "Not Assign Identifier(x)");
    // Joining is greedy from the left: "!=" is taken first, and the remaining "=" becomes Assign.
    EXPECT_EQ(lex("!==x"), "NotEqual Assign Identifier(x)");
}

TEST(LexerLookAhead, AtMostTwoCharactersAreJoined) {
    // After "**" is joined as Power, the "=" starts afresh, so "**=" is two tokens and there is no
    // power-assign token.
    EXPECT_EQ(lex("a**=2"), "Identifier(a) Power Assign Number(2)");
    // "//" is two Slash tokens, since "#" is the only line-comment marker.
    EXPECT_EQ(lex("a // b"), "Identifier(a) Slash Slash Identifier(b)");
    // Greedy from the left: "**" forms Power and the third "*" is left alone.
    EXPECT_EQ(lex("***"), "Power Star");
    EXPECT_EQ(lex("==="), "Equal Assign");
    EXPECT_EQ(lex("==>"), "Equal Greater");
    EXPECT_EQ(lex("->="), "Arrow Assign");
    // "-=" is joined first, which takes the "=" that "=>" would have needed, so ">" stands alone.
    EXPECT_EQ(lex("-=>"), "MinusAssign Greater");
    EXPECT_EQ(lex("<=="), "LessEqual Assign");
    EXPECT_EQ(lex("/=*"), "SlashAssign Star");
    EXPECT_EQ(lex("=>="), "FatArrow Assign");
}

TEST(LexerLookAhead, TextWithoutATokenLexesAsShorterTokens) {
    // There is no increment or decrement token; each "+" or "-" is its own token.
    EXPECT_EQ(lex("i++"), "Identifier(i) Plus Plus");
    EXPECT_EQ(lex("i--"), "Identifier(i) Minus Minus");
    // Only + - * / have compound-assign forms, so "%=" is Percent then Assign.
    EXPECT_EQ(lex("a%=2"), "Identifier(a) Percent Assign Number(2)");
    EXPECT_EQ(lex("a..b"), "Identifier(a) Dot Dot Identifier(b)");
    // "&" and "|" are skipped characters, not operators, so only the three names remain.
    EXPECT_EQ(lex("a&&b||c"), "Identifier(a) Identifier(b) Identifier(c)");
    // Reversed or unlisted pairs such as "<>", "=<" and "<-" do not join; each character keeps its
    // one-character kind.
    EXPECT_EQ(lex("<>"), "Less Greater");
    EXPECT_EQ(lex("=<"), "Assign Less");
    EXPECT_EQ(lex("<-"), "Less Minus");
    EXPECT_EQ(lex("+-"), "Plus Minus");
    EXPECT_EQ(lex("*/"), "Star Slash");
}

TEST(LexerLookAhead, LookedAtCharacterIsNotLost) {
    // The character after a one-character operator begins the next token,
    // whatever kind of token that is.
    EXPECT_EQ(lex("-5"), "Minus Number(5)");
    // After "=" the look-ahead sees a quote, which is not a continuation, so a string begins
    // there.
    EXPECT_EQ(lex("=\"s\""), "Assign String(\"s\")");
    EXPECT_EQ(lex("<(a)"), "Less LeftParen Identifier(a) RightParen");
    // The "#" after ">" opens a line comment that ends at the line feed, so the 1 on the next line
    // is lexed.
    EXPECT_EQ(lex(">#c\n1"), "Greater Number(1)");
    EXPECT_EQ(lex("*x"), "Star Identifier(x)");
    // "/" looks ahead for "*" or "="; "x" is neither, so Slash is emitted and x starts a name.
    EXPECT_EQ(lex("/x"), "Slash Identifier(x)");
    EXPECT_EQ(lex("+\n1"), "Plus Number(1)");
    // "$" after "!" is skipped, so Not is followed directly by the name.
    EXPECT_EQ(lex("!$x"), "Not Identifier(x)");
}

// At the end of the text the look-ahead finds nothing, and the one-character token must still be
// emitted.
TEST(LexerLookAhead, OperatorAtEndOfText) {
    EXPECT_EQ(lex("a !"), "Identifier(a) Not");
    EXPECT_EQ(lex("a <"), "Identifier(a) Less");
    EXPECT_EQ(lex("a -"), "Identifier(a) Minus");
    EXPECT_EQ(lex("a *"), "Identifier(a) Star");
    EXPECT_EQ(lex("a ="), "Identifier(a) Assign");
    EXPECT_EQ(lex("a /"), "Identifier(a) Slash");
}

// ---------------------------------------------------------------------------
// Comments.

TEST(LexerComments, LineComment) {
    // "#" discards the rest of the line, or the rest of the text when no line feed follows.
    EXPECT_EQ(lex("a # b"), "Identifier(a)");
    EXPECT_EQ(lex("a#b\nc"), "Identifier(a) Identifier(c)");
    EXPECT_EQ(lex("# first\n# second\nx"), "Identifier(x)");
    EXPECT_EQ(lex("#"), "");
    // Only a line feed ends a line comment.
    EXPECT_EQ(lex("# x\ry"), "");
    // A carriage return alone ends nothing, but in "\r\n" the line feed ends the comment, so y is
    // lexed.
    EXPECT_EQ(lex("# x\r\ny"), "Identifier(y)");
    // Comment openers inside a line comment mean nothing.
    EXPECT_EQ(lex("# /* \nx */"), "Identifier(x) Star Slash");
}

TEST(LexerComments, BlockComment) {
    // A block comment separates tokens just as white space does, with or without spaces around it.
    EXPECT_EQ(lex("/* a */ b"), "Identifier(b)");
    EXPECT_EQ(lex("a/*x*/b"), "Identifier(a) Identifier(b)");
    // Block comments run across line feeds.
    EXPECT_EQ(lex("/* line one\nline two */x"), "Identifier(x)");
    EXPECT_EQ(lex("/* # */ x"), "Identifier(x)");
    // "* /" with a space does not close; only "*" directly followed by "/" does.
    EXPECT_EQ(lex("/* * / */ x"), "Identifier(x)");
    // A quote inside a block comment does not open a string.
    EXPECT_EQ(lex("/* \" */ x"), "Identifier(x)");
}

TEST(LexerComments, BlockCommentCloserNeedsAStarReadAfterTheOpener) {
    EXPECT_EQ(lex("/*/ x */ y"), "Identifier(y)");
    EXPECT_EQ(lex("/*/"), "");
    EXPECT_EQ(lex("/**/x"), "Identifier(x)");
    // However many stars come after the opener, the last one read before "/" closes the comment.
    EXPECT_EQ(lex("/***/x"), "Identifier(x)");
    EXPECT_EQ(lex("/****/x"), "Identifier(x)");
    // A "*" before the opener does not pair with the "/" that follows it.
    EXPECT_EQ(lex("*/*/ x */ y"), "Star Identifier(y)");
}

TEST(LexerComments, BlockCommentsDoNotNest) {
    EXPECT_EQ(lex("/* /* */ x */"), "Identifier(x) Star Slash");
}

TEST(LexerComments, UnterminatedBlockCommentRunsToTheEnd) {
    // An unclosed block comment consumes the rest of the text silently, without producing an error
    // token.
    EXPECT_EQ(lex("/* never closed"), "");
    EXPECT_EQ(lex("a /* never closed"), "Identifier(a)");
    EXPECT_EQ(lex("/*"), "");
    // A trailing "*" with no "/" after it does not close the comment.
    EXPECT_EQ(lex("/* ends with a star *"), "");
}

TEST(LexerComments, CommentMarkersInsideStringsAreText) {
    EXPECT_EQ(lex("\"# not a comment\""), "String(\"# not a comment\")");
    EXPECT_EQ(lex("\"/* nor this */\""), "String(\"/* nor this */\")");
}

// ---------------------------------------------------------------------------
// Numbers.

TEST(LexerNumbers, Integers) {
    EXPECT_EQ(lex("0"), "Number(0)");
    EXPECT_EQ(lex("42 7"), "Number(42) Number(7)");
    // Leading zeros are allowed and do not change the value: "007" is 7 and "000" is 0.
    EXPECT_EQ(lex("007"), "Number(7)");
    EXPECT_EQ(lex("000"), "Number(0)");
    // Leading zeros do not count toward the 64-bit range: after three zeros come the digits of the
    // largest int64 value, and that value results.
    EXPECT_EQ(lex("0009223372036854775807"), "Number(9223372036854775807)");
    // There is no sign: a minus is its own token.
    EXPECT_EQ(lex("-5"), "Minus Number(5)");
}

TEST(LexerNumbers, LargestInteger) {
    // 9223372036854775807 is 2^63 - 1, the largest value an int64 holds.
    TokenList tokens = tokenize("9223372036854775807");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], Token::number(std::numeric_limits<std::int64_t>::max()));
}

TEST(LexerNumbers, IntegersBeyond64BitsWrapModulo2To64) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    // 2^63 is one past the largest int64 and wraps to the minimum, -2^63.
    EXPECT_EQ(tokenize("9223372036854775808")[0], Token::number(kMin));
    // 2^64 - 1 gives -1, 2^64 gives 0 and 2^64 + 1 gives 1: the decimal value is reduced modulo
    // 2^64 and read as two's complement.
    EXPECT_EQ(tokenize("18446744073709551615")[0], Token::number(-1));
    EXPECT_EQ(tokenize("18446744073709551616")[0], Token::number(0));
    EXPECT_EQ(tokenize("18446744073709551617")[0], Token::number(1));
    // 10^20 - 5 * 2^64.
    EXPECT_EQ(tokenize("100000000000000000000")[0], Token::number(7766279631452241920));
    // 10^63 = 2^63 * 5^63 with 5^63 odd; 10^64 is a multiple of 2^64.
    EXPECT_EQ(tokenize(digits("1", 63, '0'))[0], Token::number(kMin));
    EXPECT_EQ(tokenize(digits("1", 64, '0'))[0], Token::number(0));
    // The text is 10^5001 + 3. Since 10^5001 is a multiple of 2^64, only 3 remains, which holds
    // only if the value keeps wrapping instead of saturating or failing on very long literals.
    EXPECT_EQ(tokenize(digits("1", 5000, '0', "3"))[0], Token::number(3));
}

TEST(LexerNumbers, Floats) {
    // describe drops trailing zeros and a bare point, so 3.0 prints as Float(3) and 0.10 as
    // Float(0.1).
    EXPECT_EQ(lex("1.5"), "Float(1.5)");
    EXPECT_EQ(lex("3.0"), "Float(3)");
    EXPECT_EQ(lex("0.10"), "Float(0.1)");
    EXPECT_EQ(lex("00.5"), "Float(0.5)");
    EXPECT_EQ(lex("0.0"), "Float(0)");
    EXPECT_EQ(tokenize("0.1")[0], Token::floating(0.1));
    // A 17-digit text must give exactly the double that 0.1 + 0.2 evaluates to, down to the last
    // bit.
    EXPECT_EQ(tokenize("0.30000000000000004")[0], Token::floating(0.1 + 0.2));
}

TEST(LexerNumbers, FloatIsTheNearestDouble) {
    // 2^53 + 1 lies halfway between two doubles: ties go to the even one.
    EXPECT_EQ(lex("9007199254740993.0"), "Float(9007199254740992)");
    // 2^53 + 3 lies halfway between 2^53 + 2 and 2^53 + 4; the latter has the even significand, so
    // it wins the tie.
    EXPECT_EQ(lex("9007199254740995.0"), "Float(9007199254740996)");
    // Digits beyond what a double holds still take part in the rounding.
    EXPECT_EQ(lex("9007199254740993.00000000000000000000001"), "Float(9007199254740994)");
    // A thousand threes round to the same double as one third, printed in its shortest form.
    EXPECT_EQ(lex(digits("0.", 1000, '3')), "Float(0.3333333333333333)");
}

TEST(LexerNumbers, FloatBeyondTheRangeOfDoubles) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // 10^400 is beyond the largest double, about 1.8e308, so the literal becomes positive infinity
    // rather than an error.
    EXPECT_EQ(tokenize(digits("1", 400, '0', ".0"))[0], Token::floating(kInf));
    EXPECT_EQ(tokenize(digits("", 5000, '9', ".9"))[0], Token::floating(kInf));
    // Just below the point where rounding goes to infinity, and just above.
    EXPECT_EQ(tokenize(digits("17976931348623157", 292, '0', ".0"))[0],
              Token::floating(std::numeric_limits<double>::max()));
    // The largest double is about 1.7976931348623157e308, and the point where rounding goes to
    // infinity lies between these two 309-digit values.
    EXPECT_EQ(tokenize(digits("17976931348623159", 292, '0', ".0"))[0], Token::floating(kInf));
}

TEST(LexerNumbers, FloatTooSmallForDoubles) {
    // 10^-401 is far below the smallest subnormal, so it rounds to zero; the kind must still be
    // Float.
    const std::string tiny = digits("0.", 400, '0', "1");
    TokenList tokens = tokenize(tiny);
    ASSERT_EQ(tokens.size(), 2u);
    ASSERT_EQ(tokens[0].kind, TokenKind::Float);
    EXPECT_EQ(tokens[0].floating_value(), 0.0);
    // EXPECT_EQ treats -0.0 as equal to 0.0, so signbit separately checks that the zero is
    // positive.
    EXPECT_FALSE(std::signbit(tokens[0].floating_value()));
    // Digits in the 401st to 404th decimal places are still too small, and the zero prints as
    // Float(0).
    EXPECT_EQ(lex(digits("00.", 400, '0', "9999")), "Float(0)");
}

TEST(LexerNumbers, FloatNearTheSmallestSubnormal) {
    // The smallest subnormal is about 4.94e-324; half of it, about
    // 2.4703282292062327e-324, is the rounding boundary towards zero.
    const std::string prefix = digits("0.", 323, '0');
    const double min_sub = std::numeric_limits<double>::denorm_min();
    // 5e-324 and 3e-324 both lie above half the smallest subnormal, so both round up to it.
    EXPECT_EQ(tokenize(prefix + "5")[0], Token::floating(min_sub));
    EXPECT_EQ(tokenize(prefix + "3")[0], Token::floating(min_sub));
    // This text lies just above half the smallest subnormal and rounds up; the next one lies just
    // below and rounds to zero.
    EXPECT_EQ(tokenize(prefix + "24703282292062328")[0], Token::floating(min_sub));
    EXPECT_EQ(tokenize(prefix + "24703282292062327")[0], Token::floating(0.0));
    // 1e-308 is below the smallest normal double, about 2.2e-308, so the result is subnormal and
    // must still equal the literal 1e-308.
    EXPECT_EQ(tokenize(digits("0.", 307, '0', "1"))[0], Token::floating(1e-308));
}

TEST(LexerNumbers, DotWithoutADigitAfterItIsNotPartOfTheNumber) {
    // A point joins the literal only when a digit follows it; otherwise the integer ends and the
    // point becomes Dot.
    EXPECT_EQ(lex("3."), "Number(3) Dot");
    EXPECT_EQ(lex("3.foo"), "Number(3) Dot Identifier(foo)");
    // In "1..5" neither point has a digit right after it, so both are Dot and 5 is a new integer.
    EXPECT_EQ(lex("1..5"), "Number(1) Dot Dot Number(5)");
    EXPECT_EQ(lex("1. 5"), "Number(1) Dot Number(5)");
    EXPECT_EQ(lex("3.)"), "Number(3) Dot RightParen");
    // A non-ASCII letter after the point is not a digit, so the point is Dot; the letter cannot
    // begin a name and is skipped.
    EXPECT_EQ(lex("3.\xc3\xa9"), "Number(3) Dot");
    // After Dot, "0.1" starts a new literal, which takes its own point.
    EXPECT_EQ(lex("a.0.1"), "Identifier(a) Dot Float(0.1)");
}

TEST(LexerNumbers, NoLiteralBeginsWithADot) {
    // A literal never begins with a point: the point is Dot and the literal starts at the digit.
    EXPECT_EQ(lex(".5"), "Dot Number(5)");
    EXPECT_EQ(lex(".5.5"), "Dot Float(5.5)");
}

TEST(LexerNumbers, SecondDotEndsTheLiteral) {
    // A literal takes at most one point, so "1.2.3" is Float(1.2), Dot, then Number(3).
    EXPECT_EQ(lex("1.2.3"), "Float(1.2) Dot Number(3)");
    EXPECT_EQ(lex("1.2.3.4"), "Float(1.2) Dot Float(3.4)");
    EXPECT_EQ(lex("1.2."), "Float(1.2) Dot");
}

TEST(LexerNumbers, AnyOtherCharacterEndsTheLiteral) {
    // A literal ends at the first character that is not an ASCII digit or its single point, and
    // that character starts the next token.
    EXPECT_EQ(lex("12ab"), "Number(12) Identifier(ab)");
    EXPECT_EQ(lex("1.5x"), "Float(1.5) Identifier(x)");
    // "_" can begin a name, so "_000" is an identifier, not part of the number.
    EXPECT_EQ(lex("1_000"), "Number(1) Identifier(_000)");
    // No exponent, hexadecimal form or digit separator.
    EXPECT_EQ(lex("1.5e3"), "Float(1.5) Identifier(e3)");
    EXPECT_EQ(lex("1e3"), "Number(1) Identifier(e3)");
    EXPECT_EQ(lex("0x1F"), "Number(0) Identifier(x1F)");
    // After the comma, "000" reads as Number(0).
    EXPECT_EQ(lex("1,000"), "Number(1) Comma Number(0)");
    // The apostrophe is skipped, so the text gives two separate numbers, 1 and 0.
    EXPECT_EQ(lex("1'000"), "Number(1) Number(0)");
    // Only ASCII digits make a number.
    EXPECT_EQ(lex("1\xd9\xa3"), "Number(1)"); // ARABIC-INDIC DIGIT THREE
    // A non-ASCII digit cannot begin a token, so it is skipped and only the ASCII 1 remains.
    EXPECT_EQ(lex("\xd9\xa3"
                  "1"),
              "Number(1)");
    EXPECT_EQ(lex("2\xc2\xb2"), "Number(2)"); // SUPERSCRIPT TWO
}

// ---------------------------------------------------------------------------
// Strings.

TEST(LexerStrings, PlainText) {
    EXPECT_EQ(lex("\"\""), "String(\"\")");
    EXPECT_EQ(lex("\"hello world\""), "String(\"hello world\")");
    // Adjacent strings are not joined; each closing quote ends its token.
    EXPECT_EQ(lex("\"a\"\"b\""), "String(\"a\") String(\"b\")");
    EXPECT_EQ(lex("\"'single'\""), "String(\"'single'\")");
}

TEST(LexerStrings, LineBreaksAreKept) {
    // Raw line feeds, carriage returns and tabs between the quotes are kept as they are.
    TokenList tokens = tokenize("\"one\ntwo\r\n\tthree\"");
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[0], Token(TokenKind::String, "one\ntwo\r\n\tthree"));
}

TEST(LexerStrings, Escapes) {
    EXPECT_EQ(tokenize(R"("\n")")[0], Token(TokenKind::String, "\n"));
    EXPECT_EQ(tokenize(R"("\t")")[0], Token(TokenKind::String, "\t"));
    EXPECT_EQ(tokenize(R"("\r")")[0], Token(TokenKind::String, "\r"));
    EXPECT_EQ(tokenize(R"("\\")")[0], Token(TokenKind::String, "\\"));
    EXPECT_EQ(tokenize(R"("\"")")[0], Token(TokenKind::String, "\""));
    EXPECT_EQ(tokenize(R"("a\"b" c)"),
              (TokenList{Token(TokenKind::String, "a\"b"), Token(TokenKind::Identifier, "c"),
                         Token(TokenKind::Eof)}));
    // An escaped backslash does not escape what follows it.
    EXPECT_EQ(tokenize(R"("\\n")")[0], Token(TokenKind::String, "\\n"));
    // The escaped backslash leaves the next quote free to close the string, so x is a separate
    // name.
    EXPECT_EQ(lex(R"("\\" x)"), R"(String("\\") Identifier(x))");
    // Every translated escape together in one string, each producing one character.
    EXPECT_EQ(tokenize(R"("x\n\t\r\\\"y")")[0], Token(TokenKind::String, "x\n\t\r\\\"y"));
}

TEST(LexerStrings, UnknownEscapeKeepsBackslashAndCharacter) {
    // An unknown escape keeps both the backslash and the character, so "\q" stays two characters.
    EXPECT_EQ(tokenize(R"("a\qb")")[0], Token(TokenKind::String, "a\\qb"));
    EXPECT_EQ(tokenize(R"("\0")")[0], Token(TokenKind::String, "\\0"));
    EXPECT_EQ(tokenize(R"("\'")")[0], Token(TokenKind::String, "\\'"));
    EXPECT_EQ(tokenize(R"("\N")")[0], Token(TokenKind::String, "\\N"));
    EXPECT_EQ(tokenize(R"("\ ")")[0], Token(TokenKind::String, "\\ "));
    // A backslash before a raw line feed is kept with the line feed.
    EXPECT_EQ(tokenize("\"\\\n\"")[0], Token(TokenKind::String, "\\\n"));
    // The character after the backslash is a whole character, not a byte.
    EXPECT_EQ(tokenize("\"\\\xc3\xa9\"")[0], Token(TokenKind::String, "\\\xc3\xa9"));
    // A three-byte character after the backslash is copied whole, and the "!" after it is an
    // ordinary character again.
    EXPECT_EQ(tokenize("\"\\\xe2\x82\xac!\"")[0], Token(TokenKind::String, "\\\xe2\x82\xac!"));
    EXPECT_EQ(tokenize("\"\\\xf0\x9f\x98\x80\"")[0],
              Token(TokenKind::String, "\\\xf0\x9f\x98\x80"));
}

TEST(LexerStrings, UnterminatedStringKeepsWhatWasCollected) {
    // When the text ends before a closing quote, a String with everything read so far is still
    // produced, with no error token.
    EXPECT_EQ(lex("\"abc"), "String(\"abc\")");
    EXPECT_EQ(lex("x \""), "Identifier(x) String(\"\")");
    // describe writes the kept line feed as backslash-n.
    EXPECT_EQ(lex("\"line\nnext"), "String(\"line\\nnext\")");
    // An escaped quote does not close it.
    EXPECT_EQ(lex(R"("abc\")"), R"(String("abc\""))");
    // The escaped n is translated before the text ends, even though no closing quote follows.
    EXPECT_EQ(lex(R"("a\n)"), R"(String("a\n"))");
}

TEST(LexerStrings, BackslashAsLastCharacterIsDropped) {
    // A backslash with nothing after it adds nothing to the string.
    EXPECT_EQ(tokenize("\"abc\\")[0], Token(TokenKind::String, "abc"));
    EXPECT_EQ(tokenize("\"\\")[0], Token(TokenKind::String, ""));
    // "\\\\" gives one backslash, and the single backslash at the end is dropped.
    EXPECT_EQ(tokenize("\"\\\\\\")[0], Token(TokenKind::String, "\\"));
}

TEST(LexerStrings, NonAsciiTextIsKept) {
    // Bytes of non-ASCII characters are copied into the string unchanged.
    EXPECT_EQ(tokenize("\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\"")[0],
              Token(TokenKind::String, "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"));
}

TEST(LexerStrings, NoSingleQuotedStrings) {
    // The single quote is a skipped character, so the words inside become identifiers.
    EXPECT_EQ(lex("'word'"), "Identifier(word)");
    EXPECT_EQ(lex("'two words'"), "Identifier(two) Identifier(words)");
}

// ---------------------------------------------------------------------------
// Identifiers and keywords.

TEST(LexerIdentifiers, AsciiNames) {
    EXPECT_EQ(lex("x"), "Identifier(x)");
    EXPECT_EQ(lex("_"), "Identifier(_)");
    EXPECT_EQ(lex("__init__"), "Identifier(__init__)");
    EXPECT_EQ(lex("a1b2"), "Identifier(a1b2)");
    EXPECT_EQ(lex("_9"), "Identifier(_9)");
    EXPECT_EQ(lex("CamelCase snake_case"), "Identifier(CamelCase) Identifier(snake_case)");
    // null is not a keyword and lexes as a name.
    EXPECT_EQ(lex("null"), "Identifier(null)");
}

TEST(LexerIdentifiers, UnicodeLettersAndNumbersContinueAName) {
    // After the first character, Unicode letters and numbers continue a name, and every byte of
    // each is kept in its text.
    EXPECT_EQ(lex("caf\xc3\xa9"), "Identifier(caf\xc3\xa9)");
    EXPECT_EQ(lex("x\xc3\xa9"), "Identifier(x\xc3\xa9)");
    EXPECT_EQ(lex("x\xc2\xb2"), "Identifier(x\xc2\xb2)");         // SUPERSCRIPT TWO
    EXPECT_EQ(lex("a\xd9\xa3"), "Identifier(a\xd9\xa3)");         // ARABIC-INDIC THREE
    EXPECT_EQ(lex("v\xe2\x85\xab"), "Identifier(v\xe2\x85\xab)"); // ROMAN NUMERAL TWELVE
    EXPECT_EQ(lex("x\xe6\x97\xa5\xe6\x9c\xac"), "Identifier(x\xe6\x97\xa5\xe6\x9c\xac)");
    EXPECT_EQ(lex("a\xce\xbb"
                  "b"),
              "Identifier(a\xce\xbb"
              "b)");                                                      // GREEK SMALL LAMDA
    // A four-byte character can continue a name, just as the shorter forms can.
    EXPECT_EQ(lex("x\xf0\x9d\x90\x80"), "Identifier(x\xf0\x9d\x90\x80)"); // MATHEMATICAL BOLD A
}

TEST(LexerIdentifiers, AlphabeticMeansTheUnicodeProperty) {
    // Vowel signs and circled letters are not letters by category, but they
    // are alphabetic characters.
    EXPECT_EQ(lex("x\xe0\xa4\x95\xe0\xa4\xbf"),
              "Identifier(x\xe0\xa4\x95\xe0\xa4\xbf)");           // KA, VOWEL SIGN I
    // The circled letter counts as alphabetic, so it continues the name.
    EXPECT_EQ(lex("x\xe2\x92\xb6"), "Identifier(x\xe2\x92\xb6)"); // CIRCLED LATIN CAPITAL A
}

TEST(LexerIdentifiers, NonAsciiCharacterCannotBeginAName) {
    // A non-ASCII character cannot start a name; it is skipped, and the name begins at the next
    // ASCII letter.
    EXPECT_EQ(lex("\xc3\xa9x"), "Identifier(x)");
    EXPECT_EQ(lex("\xc3\xa9"), "");
    EXPECT_EQ(lex("\xe6\x97\xa5\xe6\x9c\xac"), "");
    EXPECT_EQ(lex("\xc2\xb2x"), "Identifier(x)");
    EXPECT_EQ(lex("\xce\xbb x"), "Identifier(x)");
}

TEST(LexerIdentifiers, OtherNonAsciiCharactersEndAName) {
    // Characters that are neither alphabetic nor numeric end the name and are then skipped, so the
    // text splits into two names.
    EXPECT_EQ(lex("a\xe2\x82\xac"
                  "b"),
              "Identifier(a) Identifier(b)"); // EURO SIGN
    EXPECT_EQ(lex("a\xc2\xa0"
                  "b"),
              "Identifier(a) Identifier(b)"); // NO-BREAK SPACE
    EXPECT_EQ(lex("a\xf0\x9f\x98\x80"
                  "b"),
              "Identifier(a) Identifier(b)"); // an emoji
    // A combining accent is neither alphabetic nor numeric.
    EXPECT_EQ(lex("cafe\xcc\x81"), "Identifier(cafe)");
}

TEST(LexerIdentifiers, AsciiPunctuationEndsAName) {
    EXPECT_EQ(lex("a$b"), "Identifier(a) Identifier(b)");
    EXPECT_EQ(lex("a-b"), "Identifier(a) Minus Identifier(b)");
    // The quote ends the name and opens a string.
    EXPECT_EQ(lex("a\"b\""), "Identifier(a) String(\"b\")");
    // "#" ends the name and starts a comment that runs to the end of the text.
    EXPECT_EQ(lex("a#b"), "Identifier(a)");
}

TEST(LexerKeywords, AreCaseSensitive) {
    // Keywords match only in lower case; any other casing is an identifier.
    EXPECT_EQ(lex("True If LET Else NOT nOt"),
              "Identifier(True) Identifier(If) Identifier(LET) Identifier(Else) Identifier(NOT) "
              "Identifier(nOt)");
}

TEST(LexerKeywords, OnlyTheWholeWordIsAKeyword) {
    // The whole name is read first and then compared, so a keyword as prefix, suffix or with an
    // extra underscore stays an identifier.
    EXPECT_EQ(lex("lets iff _if if_ if2 format elsewhere continues notx"),
              "Identifier(lets) Identifier(iff) Identifier(_if) Identifier(if_) Identifier(if2) "
              "Identifier(format) Identifier(elsewhere) Identifier(continues) Identifier(notx)");
    EXPECT_EQ(lex("i f"), "Identifier(i) Identifier(f)");
    // A non-ASCII continuation makes the name longer than the keyword, so it is no longer a
    // keyword.
    EXPECT_EQ(lex("if\xc3\xa9 in\xc2\xb2"), "Identifier(if\xc3\xa9) Identifier(in\xc2\xb2)");
    EXPECT_EQ(lex("if(x)"), "If LeftParen Identifier(x) RightParen");
    // The point ends each keyword, so true and false keep their keyword kinds.
    EXPECT_EQ(lex("true.false"), "True Dot False");
}

TEST(LexerKeywords, SevenLetterWordsAreNeverKeywords) {
    // No keyword has seven letters, so none of these words can match one.
    EXPECT_EQ(lex("returns globals matches default finally breaks letting"),
              "Identifier(returns) Identifier(globals) Identifier(matches) Identifier(default) "
              "Identifier(finally) Identifier(breaks) Identifier(letting)");
    // The eight-letter keyword with one letter missing.
    EXPECT_EQ(lex("continu ontinue"), "Identifier(continu) Identifier(ontinue)");
}

TEST(LexerKeywords, EveryLetterOfAKeywordCounts) {
    // Keywords are told apart by length, first letter and the rest as a
    // block: changing any one letter must leave an identifier.
    for (std::string_view keyword : keyword_texts()) {
        // Each position gets 'q', or 'x' where the letter is already 'q', so the word differs at
        // exactly that place: "let" becomes "qet", "lqt" and "leq".
        for (std::size_t i = 0; i < keyword.size(); ++i) {
            std::string word(keyword);
            word[i] = word[i] == 'q' ? 'x' : 'q';
            EXPECT_EQ(lex(word), "Identifier(" + word + ")") << keyword;
        }
    }
}

// ---------------------------------------------------------------------------
// Characters that are skipped.

TEST(LexerSkipped, UnrecognisedAsciiCharacters) {
    // Each of these ASCII characters is skipped, whether it stands alone or between two names.
    for (const char* c : {"$", "&", "'", "@", "\\", "^", "`", "|", "~"}) {
        EXPECT_EQ(lex(c), "") << c;
        // Between a and b the skipped character must still end the first name, giving two
        // identifiers.
        EXPECT_EQ(lex(std::string("a") + c + "b"), "Identifier(a) Identifier(b)") << c;
    }
    EXPECT_EQ(lex("x & y | z"), "Identifier(x) Identifier(y) Identifier(z)");
    EXPECT_EQ(lex("@decorator ~x ^y"), "Identifier(decorator) Identifier(x) Identifier(y)");
}

TEST(LexerSkipped, ControlCharacters) {
    // Every control character except tab, line feed and carriage return is skipped, and each still
    // ends the name a.
    for (int c = 0; c < 0x20; ++c) {
        if (c == '\t' || c == '\n' || c == '\r') continue;
        const std::string text = std::string("a") + static_cast<char>(c) + "1";
        EXPECT_EQ(lex(text), "Identifier(a) Number(1)") << "control character " << c;
    }
    // DEL is skipped in the same way as the control characters.
    EXPECT_EQ(lex(std::string("a\x7f"
                              "1")),
              "Identifier(a) Number(1)");
    // The explicit length keeps the NUL bytes; built from a bare char pointer, the string would
    // stop at the first one.
    EXPECT_EQ(lex(std::string("\0\0x\0", 4)), "Identifier(x)");
}

TEST(LexerSkipped, WhiteSpaceSeparatesTokens) {
    EXPECT_EQ(lex("a\tb\nc\rd e"),
              "Identifier(a) Identifier(b) Identifier(c) Identifier(d) Identifier(e)");
    EXPECT_EQ(lex("1 2"), "Number(1) Number(2)");
    // The space stops the two "=" from joining into Equal.
    EXPECT_EQ(lex("= ="), "Assign Assign");
}

// ---------------------------------------------------------------------------
// Malformed UTF-8: such text never reaches the lexer from a script file, but
// may come from other callers. The lexer must not crash, and a bad byte must
// not swallow the ASCII characters around it.

TEST(LexerMalformedUtf8, BadBytesWhereATokenWouldBeginAreSkipped) {
    // A lone byte that cannot start a character produces no token.
    EXPECT_EQ(lex("\xff"), "");
    EXPECT_EQ(lex("\x80x"), "Identifier(x)");
    EXPECT_EQ(lex("\xc3"), "");                   // truncated at the end
    // A lead byte whose trail is missing is skipped alone, so the ASCII x after it is kept.
    EXPECT_EQ(lex("\xc3x"), "Identifier(x)");     // lead byte without its trail
    EXPECT_EQ(lex("\xe2\x82x"), "Identifier(x)"); // three-byte form cut short
    // A four-byte form cut short after three bytes must not take the "(" as its last byte.
    EXPECT_EQ(lex("\xf0\x9f\x98(1)"), "LeftParen Number(1) RightParen");
    // An overlong form is rejected as a whole, and the real "/" after it is lexed.
    EXPECT_EQ(lex("\xc0\xaf/"), "Slash"); // overlong form of "/"
    EXPECT_EQ(lex("\xed\xa0\x80"
                  "1"),
              "Number(1)");                               // encoded surrogate
    EXPECT_EQ(lex("\xf4\x90\x80\x80z"), "Identifier(z)"); // beyond U+10FFFF
    // A bad lead byte just before a quote must not take the quote, so the string still opens.
    EXPECT_EQ(lex("\xc3\"s\""), "String(\"s\")");
}

TEST(LexerMalformedUtf8, BadByteEndsAnIdentifier) {
    // A bad byte ends a name just as any other character outside a name does.
    EXPECT_EQ(lex("ab\xff"
                  "cd"),
              "Identifier(ab) Identifier(cd)");
    EXPECT_EQ(lex("ab\x80"), "Identifier(ab)");
    EXPECT_EQ(lex("ab\xc3"), "Identifier(ab)");
    EXPECT_EQ(lex("ab\xe2\x82 c"), "Identifier(ab) Identifier(c)");
    EXPECT_EQ(lex("ab\xe2\x82+c"), "Identifier(ab) Plus Identifier(c)");
    EXPECT_EQ(lex("caf\xc3\xa9\xff"), "Identifier(caf\xc3\xa9)");
    // "if" is complete before the bad byte, so it is still the keyword.
    EXPECT_EQ(lex("if\xff"), "If");
}

TEST(LexerMalformedUtf8, StringsStillCloseAtTheirQuote) {
    // A bad byte inside quotes does not hide the closing quote, so a String, the name c and Eof
    // follow.
    TokenList tokens = tokenize("\"a\xff"
                                "b\" c");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].kind, TokenKind::String);
    EXPECT_EQ(tokens[1], Token(TokenKind::Identifier, "c"));

    // A bad sequence right after a backslash must not take the closing quote.
    for (const char* bad : {"\xff", "\x80", "\xc3", "\xe2\x82", "\xf0\x9f\x98"}) {
        // Only the kinds and the name after the string are checked, not the bytes kept inside the
        // string.
        tokens = tokenize(std::string("\"\\") + bad + "\" c");
        // On failure the message shows the described tokens, which shows where the quote ended up.
        ASSERT_EQ(tokens.size(), 3u) << lex(std::string("\"\\") + bad + "\" c");
        EXPECT_EQ(tokens[0].kind, TokenKind::String);
        EXPECT_EQ(tokens[1], Token(TokenKind::Identifier, "c"));
    }
    // And at the very end of the text.
    for (const char* bad : {"\"\\\xc3", "\"\\\xe2\x82", "\"\xf0\x9f"}) {
        // Each text ends inside a string, right after a backslash or in the middle of a character,
        // and must still give a single String plus Eof.
        tokens = tokenize(bad);
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[0].kind, TokenKind::String);
    }
}

// ---------------------------------------------------------------------------
// The final Eof.

TEST(LexerEof, TextWithoutTokensGivesOnlyEof) {
    for (const char* text :
         {"", " ", "\n\t\r ", "# only a comment", "/* only */", "/* open", "# a\n/* b */\n"}) {
        // Every text here is empty, white space, comments or an unclosed comment, and must give
        // exactly one Eof and nothing else.
        EXPECT_EQ(tokenize(text), TokenList{Token(TokenKind::Eof)}) << text;
    }
}

TEST(LexerEof, EveryListEndsWithExactlyOneEof) {
    // Every text of up to two bytes, from an alphabet holding the start of
    // every token, the skipped characters and bytes of every UTF-8 class.
    const std::string alphabet =
        std::string("!\"#*+-./0;<=>\\_a \n", 18) + std::string("\0\x7f\x80\xbf\xc3\xe2\xf0\xff", 8);
    // The explicit length 8 keeps the leading NUL of the second part, making an alphabet of 18 + 8
    // = 26 bytes.
    std::vector<std::string> texts = {""};
    // Together with the empty text, every string of one, two and three characters is built: 1 + 26
    // + 676 + 17576 = 18279 texts.
    for (char a : alphabet) {
        texts.emplace_back(1, a);
        for (char b : alphabet) {
            texts.push_back(std::string{a, b});
            for (char c : alphabet)
                texts.push_back(std::string{a, b, c});
        }
    }
    // And a few thousand random byte strings.
    std::mt19937 rng(12345);
    // The fixed seed makes the random texts the same on every run, so a failure can be reproduced;
    // lengths run from 0 to 40 bytes.
    std::uniform_int_distribution<int> byte(0, 255), length(0, 40);
    for (int i = 0; i < 5000; ++i) {
        std::string s(static_cast<std::size_t>(length(rng)), '\0');
        for (char& ch : s)
            ch = static_cast<char>(byte(rng));
        texts.push_back(std::move(s));
    }
    for (const std::string& text : texts) {
        TokenList tokens = tokenize(text);
        // The ASSERT stops at the first empty list, before back() would be read on it.
        ASSERT_FALSE(tokens.empty());
        EXPECT_EQ(tokens.back().kind, TokenKind::Eof);
        EXPECT_EQ(count_eof(tokens), 1u);
    }
}

TEST(LexerEof, LexingIsRepeatable) {
    // The lexer keeps no state from one call to the next.
    const std::string open_comment = "/* never closed";
    const std::string text = "let x = \"s\" # c";
    // An unclosed comment and an unclosed string are lexed before each run of the same text, and
    // both runs must give the same tokens.
    EXPECT_EQ(lex(open_comment), "");
    EXPECT_EQ(lex(text), "Let Identifier(x) Assign String(\"s\")");
    EXPECT_EQ(lex("\"open"), "String(\"open\")");
    EXPECT_EQ(lex(text), "Let Identifier(x) Assign String(\"s\")");
}

TEST(LexerProgram, TypicalScript) {
    // main, null and print lex as names, while not, and, global and break are keywords; the line
    // feeds only separate tokens.
    EXPECT_EQ(lex("def main() {\n"
                  "    let xs = [1, 2.5, \"three\"]\n"
                  "    for x in xs { if not (x == null) and x != 0 { print(x) } }\n"
                  "    match y { 1 => z -= 1, _ => global w }\n"
                  "    try { return a ** 2 } catch { break }\n"
                  "}"),
              "Def Identifier(main) LeftParen RightParen LeftBrace "
              "Let Identifier(xs) Assign LeftBracket Number(1) Comma Float(2.5) Comma "
              "String(\"three\") RightBracket "
              "For Identifier(x) In Identifier(xs) LeftBrace If Not LeftParen Identifier(x) "
              "Equal Identifier(null) RightParen And Identifier(x) NotEqual Number(0) LeftBrace "
              "Identifier(print) LeftParen Identifier(x) RightParen RightBrace RightBrace "
              "Match Identifier(y) LeftBrace Number(1) FatArrow Identifier(z) MinusAssign "
              "Number(1) Comma Identifier(_) FatArrow Global Identifier(w) RightBrace "
              "Try LeftBrace Return Identifier(a) Power Number(2) RightBrace Catch LeftBrace "
              "Break RightBrace RightBrace");
}

} // namespace
} // namespace quillo
