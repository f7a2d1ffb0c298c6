#include "lexer/lexer.h"
#include "lexer/unicode_library.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace quillo {

namespace {

// Characters that may continue an identifier: "_" or any character that is
// alphabetic or numeric in Unicode's sense (letters with the Alphabetic
// property; decimal digits, letter numbers such as Roman numerals and other
// numbers such as superscripts).
bool continues_identifier(UChar32 c) {
    if (c < 0x80) {
        return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               (c >= '0' && c <= '9');
    }
    unicode::require_unicode();
    if (unicode::u_hasBinaryProperty(c, UCHAR_ALPHABETIC)) return true;
    switch (unicode::u_charType(c)) {
    case U_DECIMAL_DIGIT_NUMBER:
    case U_LETTER_NUMBER:
    case U_OTHER_NUMBER: return true;
    default: return false;
    }
}

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// Keyword recognition narrows by length and first letter, then compares the
// rest as a block of known size (which the compiler turns into a few word
// compares); only texts of 2 to 8 bytes can be keywords.
// Inlined where it is used: the lexer with and without findings both call it
// once per name.
[[gnu::always_inline]] inline bool keyword_kind(std::string_view w, TokenKind& out) {
    auto match = [&]<std::size_t N>(const char(&k)[N], TokenKind kind) {
        static_assert(N >= 3);
        if (std::memcmp(w.data() + 1, k + 1, N - 2) != 0) return false;
        out = kind;
        return true;
    };
    switch (w.size()) {
    case 2:
        switch (w[0]) {
        case 'i': return match("if", TokenKind::If) || match("in", TokenKind::In);
        case 'o': return match("or", TokenKind::Or);
        default: return false;
        }
    case 3:
        switch (w[0]) {
        case 'l': return match("let", TokenKind::Let);
        case 'd': return match("def", TokenKind::Def);
        case 'f': return match("for", TokenKind::For);
        case 'a': return match("and", TokenKind::And);
        case 'n': return match("not", TokenKind::Not);
        case 't': return match("try", TokenKind::Try);
        default: return false;
        }
    case 4:
        switch (w[0]) {
        case 'e': return match("else", TokenKind::Else);
        case 't': return match("true", TokenKind::True);
        default: return false;
        }
    case 5:
        switch (w[0]) {
        case 'w': return match("while", TokenKind::While);
        case 'b': return match("break", TokenKind::Break);
        case 'f': return match("false", TokenKind::False);
        case 'm': return match("match", TokenKind::Match);
        case 'c': return match("catch", TokenKind::Catch);
        default: return false;
        }
    case 6:
        switch (w[0]) {
        case 'r': return match("return", TokenKind::Return);
        case 'g': return match("global", TokenKind::Global);
        default: return false;
        }
    case 8: return w[0] == 'c' && match("continue", TokenKind::Continue);
    default: return false;
    }
}

// Which bytes continue an identifier by themselves, looked up rather than
// compared: ASCII letters, digits and "_". A byte from 0x80 up is false here
// and decoded as part of a character.
constexpr auto kIdentifierBytes = [] {
    std::array<bool, 256> table{};
    for (int c = 0; c < 128; ++c) {
        table[c] =
            c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    }
    return table;
}();

// The blanks and line ends that separate tokens.
constexpr auto kBlankBytes = [] {
    std::array<bool, 256> table{};
    table[' '] = table['\n'] = table['\t'] = table['\r'] = true;
    return table;
}();

constexpr std::uint32_t kMaxOffset = UINT32_MAX;

std::string skipped_message(std::string_view skipped);

// One call's worth of lexing: reads tokens from the text at `pos` into
// [out, limit) until that room is full or the text is done. The position is
// kept in this object while it works and handed back at the end, so that the
// hot loop works on fields of one frame instead of the caller's.
//
// With kFindings it also notes what it skips or reads oddly (see
// tokenize); the lexer without them has no finding code at all, so that
// lexing for a run costs what it did before findings existed.
template <bool kFindings> class Lexer {
  public:
    Lexer(std::string_view text, std::size_t pos, std::string& buffer, Token* out, Token* limit,
          Diagnostics* findings)
        : src_(text), pos_(pos), out_(out), limit_(limit), buffer_(buffer), findings_(findings) {}

    // Returns true when the text is done (no token is left before Eof).
    bool run() {
        const bool done = lex();
        if constexpr (kFindings) finish_skipped();
        return done;
    }

    std::size_t pos() const { return pos_; }
    Token* out() const { return out_; }

  private:
    bool lex() {
        const char* const text = src_.data();
        const std::size_t size = src_.size();
        while (out_ < limit_) {
            // Runs of blanks and line ends between tokens (indentation, most
            // of all) are skipped here, without a dispatch per character.
            std::size_t i = pos_;
            while (i < size && kBlankBytes[static_cast<unsigned char>(text[i])])
                ++i;
            pos_ = i;
            if (i == size) return true;
            // The token's offset is written before the token: a step that
            // makes none leaves it for the next one to overwrite. (A text
            // beyond 4 GiB, which the driver's memory limit keeps from being
            // read at all, would give offsets that wrap.)
            out_->offset = static_cast<std::uint32_t>(i);
            step();
        }
        return false;
    }

    std::string_view src_;
    std::size_t pos_;
    // Each step writes at most one token, so a step may start while there is
    // room for one.
    Token* out_;
    Token* const limit_;
    std::string& buffer_; // the decoded text of the string literal being read
    // Where the token being read begins.
    std::uint32_t start() const { return out_->offset; }
    // Where to write down what was skipped or read oddly; null (the usual
    // case) when nobody asked. Only paths that are rare in real programs
    // look at it.
    Diagnostics* findings_;

    // Finding code is kept out of line and away from the hot paths, so that
    // lexing without findings costs what it did before.
    [[gnu::noinline, gnu::cold]] void note(const char* message) {
        findings_->push_back(Diagnostic{start(), message});
    }
    // Adjacent skipped characters are one finding (`&&` is one mistake):
    // a skip that begins where the last one ended extends its run, and the
    // finding's text is written once the run is over, so that a run of any
    // length costs time in proportion to it.
    [[gnu::noinline, gnu::cold]] void note_skipped(std::size_t len) {
        const std::uint32_t at = start();
        if (!(skipping_ && skip_end_ == at)) {
            finish_skipped();
            skipping_ = true;
            skip_begin_ = at;
            skip_finding_ = findings_->size();
            findings_->push_back(Diagnostic{at, {}});
        }
        skip_end_ = static_cast<std::uint32_t>(pos_ + len);
    }
    void finish_skipped() {
        if (!skipping_) return;
        skipping_ = false;
        (*findings_)[skip_finding_].message =
            skipped_message(src_.substr(skip_begin_, skip_end_ - skip_begin_));
    }
    // The run of skipped characters being read. (Plain numbers: a member
    // with a destructor would keep the whole lexer in memory instead of
    // registers.)
    bool skipping_ = false;
    std::uint32_t skip_begin_ = 0;
    std::uint32_t skip_end_ = 0;
    std::size_t skip_finding_ = 0;

    bool at_end() const { return pos_ >= src_.size(); }
    char peek() const { return pos_ < src_.size() ? src_[pos_] : '\0'; }
    char peek_at(std::size_t ahead) const {
        return pos_ + ahead < src_.size() ? src_[pos_ + ahead] : '\0';
    }

    // Decodes the code point at pos_ without consuming it; sets len to its
    // byte length. Malformed sequences decode as U+FFFD covering the bytes
    // the decoder rejected (at least one).
    UChar32 peek_code_point(std::size_t& len) const {
        unsigned char b = static_cast<unsigned char>(src_[pos_]);
        if (b < 0x80) {
            len = 1;
            return b;
        }
        std::int32_t i = 0;
        const auto n = static_cast<std::int32_t>(
            std::min<std::size_t>(src_.size() - pos_, std::numeric_limits<std::int32_t>::max()));
        UChar32 c;
        U8_NEXT(reinterpret_cast<const std::uint8_t*>(src_.data() + pos_), i, n, c);
        len = static_cast<std::size_t>(i);
        return c < 0 ? 0xFFFD : c;
    }

    // The token goes over the offset run() wrote for it.
    void emit(TokenKind k) { out_++->fill(k); }
    void emit(const Token& t) { out_++->fill(t); }

    // An operator whose token may take a second character.
    void two_char(TokenKind single, char next1, TokenKind with1, char next2, TokenKind with2) {
        char n = peek();
        if (!at_end() && n == next1) {
            ++pos_;
            emit(with1);
        } else if (!at_end() && next2 != '\0' && n == next2) {
            ++pos_;
            emit(with2);
        } else {
            emit(single);
        }
    }

    void step() {
        const char c = src_[pos_];
        switch (c) {
        case ' ':
        case '\t':
        case '\n':
        case '\r': ++pos_; return;
        case '#': line_comment(); return;
        case '(':
            ++pos_;
            emit(TokenKind::LeftParen);
            return;
        case ')':
            ++pos_;
            emit(TokenKind::RightParen);
            return;
        case '{':
            ++pos_;
            emit(TokenKind::LeftBrace);
            return;
        case '}':
            ++pos_;
            emit(TokenKind::RightBrace);
            return;
        case '[':
            ++pos_;
            emit(TokenKind::LeftBracket);
            return;
        case ']':
            ++pos_;
            emit(TokenKind::RightBracket);
            return;
        case ',':
            ++pos_;
            emit(TokenKind::Comma);
            return;
        case ':':
            ++pos_;
            emit(TokenKind::Colon);
            return;
        case ';':
            ++pos_;
            emit(TokenKind::Semicolon);
            return;
        case '.':
            ++pos_;
            emit(TokenKind::Dot);
            return;
        case '?':
            ++pos_;
            emit(TokenKind::Question);
            return;
        case '%':
            ++pos_;
            emit(TokenKind::Percent);
            return;
        case '!':
            ++pos_;
            two_char(TokenKind::Not, '=', TokenKind::NotEqual, '\0', TokenKind::Eof);
            return;
        case '<':
            ++pos_;
            two_char(TokenKind::Less, '=', TokenKind::LessEqual, '\0', TokenKind::Eof);
            return;
        case '>':
            ++pos_;
            two_char(TokenKind::Greater, '=', TokenKind::GreaterEqual, '\0', TokenKind::Eof);
            return;
        case '=':
            ++pos_;
            two_char(TokenKind::Assign, '=', TokenKind::Equal, '>', TokenKind::FatArrow);
            return;
        case '+':
            ++pos_;
            two_char(TokenKind::Plus, '=', TokenKind::PlusAssign, '\0', TokenKind::Eof);
            return;
        case '-':
            ++pos_;
            two_char(TokenKind::Minus, '=', TokenKind::MinusAssign, '>', TokenKind::Arrow);
            return;
        case '*':
            ++pos_;
            two_char(TokenKind::Star, '=', TokenKind::StarAssign, '*', TokenKind::Power);
            return;
        case '/':
            ++pos_;
            if (!at_end() && peek() == '*') {
                ++pos_;
                block_comment();
            } else {
                two_char(TokenKind::Slash, '=', TokenKind::SlashAssign, '\0', TokenKind::Eof);
            }
            return;
        case '"':
            ++pos_;
            string_literal();
            return;
        default: break;
        }
        if (is_ascii_digit(c)) {
            number();
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
            identifier();
        } else {
            // Anything else, including a non-ASCII character where a token
            // would begin, is consumed and produces nothing.
            std::size_t len;
            (void)peek_code_point(len);
            if constexpr (kFindings) note_skipped(len);
            pos_ += len;
        }
    }

    void line_comment() {
        const void* nl = std::memchr(src_.data() + pos_, '\n', src_.size() - pos_);
        pos_ = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - src_.data()) + 1
                  : src_.size();
    }

    // After "/*": runs to the first "*/" whose "*" comes after the opening
    // pair, or to the end of the text. Comments do not nest.
    void block_comment() {
        char prev = '\0';
        while (!at_end()) {
            char c = src_[pos_++];
            if (c == '/' && prev == '*') return;
            prev = c;
        }
        if constexpr (kFindings)
            note("this block comment is never closed: it runs to the end of the text");
    }

    void number() {
        const std::size_t start = pos_;
        while (!at_end() && is_ascii_digit(peek()))
            ++pos_;
        const std::size_t int_end = pos_;
        if (!at_end() && peek() == '.' && is_ascii_digit(peek_at(1))) {
            ++pos_;
            while (!at_end() && is_ascii_digit(peek()))
                ++pos_;
            emit(Token::floating(float_literal_value(src_.substr(start, pos_ - start))));
            return;
        }
        // A digit run beyond the 64-bit range keeps its value modulo 2^64,
        // read as a signed integer: the same wrap-around as all integer
        // arithmetic of the language. This also makes the smallest integer
        // writable: 9223372036854775808 is -9223372036854775808, and negating
        // it wraps to itself.
        std::uint64_t v = 0;
        for (std::size_t i = start; i < int_end; ++i) {
            v = v * 10u + static_cast<std::uint64_t>(src_[i] - '0');
        }
        // Nineteen digits hold every value up to 9223372036854775807.
        if constexpr (kFindings)
            if (int_end - start >= 19) check_integer(src_.substr(start, int_end - start), v);
        emit(Token::number(static_cast<std::int64_t>(v)));
    }

    // Notes a literal beyond 9223372036854775807 (leading zeros aside) and
    // the value it wraps to.
    [[gnu::noinline, gnu::cold]] void check_integer(std::string_view digits,
                                                    std::uint64_t wrapped) {
        const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
        const std::string_view value = digits.substr(first);
        constexpr std::string_view kLargest = "9223372036854775807";
        if (value.size() < kLargest.size() ||
            (value.size() == kLargest.size() && value <= kLargest))
            return;
        findings_->push_back(
            Diagnostic{start(), "the integer " + std::string(value) +
                                    " does not fit in 64 bits: it wraps to " +
                                    std::to_string(static_cast<std::int64_t>(wrapped))});
    }

    void string_literal() {
        std::string& text = buffer_;
        text.clear();
        while (!at_end()) {
            // Copy a run of ordinary bytes at once.
            const char* const source = src_.data();
            const std::size_t size = src_.size();
            std::size_t run = pos_;
            while (run < size && source[run] != '"' && source[run] != '\\')
                ++run;
            text.append(src_.data() + pos_, run - pos_);
            pos_ = run;
            if (at_end()) break;
            char c = src_[pos_++];
            if (c == '"') {
                emit(Token(TokenKind::String, Symbol(text)));
                return;
            }
            // A backslash: it takes the character after it. A backslash that
            // is the last character of the text is dropped.
            if (at_end()) break;
            char e = src_[pos_];
            switch (e) {
            case 'n':
                text += '\n';
                ++pos_;
                break;
            case 't':
                text += '\t';
                ++pos_;
                break;
            case 'r':
                text += '\r';
                ++pos_;
                break;
            case '\\':
                text += '\\';
                ++pos_;
                break;
            case '"':
                text += '"';
                ++pos_;
                break;
            default: {
                // Any other character: the backslash and that whole character
                // are both kept.
                std::size_t len;
                (void)peek_code_point(len);
                text += '\\';
                text.append(src_.data() + pos_, len);
                pos_ += len;
                break;
            }
            }
        }
        // The text ended inside the literal: keep what was collected.
        if constexpr (kFindings)
            note("this string is never closed: it runs to the end of the text");
        emit(Token(TokenKind::String, Symbol(text)));
    }

    void identifier() {
        const std::size_t start = pos_;
        const char* const text = src_.data();
        const std::size_t size = src_.size();
        std::size_t i = pos_ + 1;
        for (;;) {
            // ASCII runs are scanned in a local; other characters are decoded.
            while (i < size && kIdentifierBytes[static_cast<unsigned char>(text[i])])
                ++i;
            pos_ = i;
            if (i == size || static_cast<unsigned char>(text[i]) < 0x80) break;
            std::size_t len;
            UChar32 cp = peek_code_point(len);
            if (!continues_identifier(cp)) break;
            i += len;
        }
        std::string_view word = src_.substr(start, pos_ - start);
        TokenKind kw;
        if (keyword_kind(word, kw)) {
            emit(kw);
        } else {
            emit(Token(TokenKind::Identifier, Symbol(word)));
        }
    }
};

// A long run of skipped characters is quoted by its first this many
// characters and its length: the whole of a megabyte of stray bytes would
// only bury the line it is on.
constexpr std::size_t kQuotedCharacters = 20;

// What a finding about skipped characters says: which they were, and what
// was probably meant where a common mistake explains them.
std::string skipped_message(std::string_view skipped) {
    std::size_t characters = 0;
    std::size_t quoted = skipped.size();
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        if ((static_cast<unsigned char>(skipped[i]) & 0xC0) == 0x80) continue;
        if (characters == kQuotedCharacters) quoted = i;
        ++characters;
    }
    std::string what(1, '`');
    what.append(skipped.substr(0, quoted));
    what += quoted < skipped.size() ? "...` (" + std::to_string(characters) + " characters)" : "`";
    const char c = skipped[0];
    if (c == '&') return what + " is not an operator here and was skipped (write `and`)";
    if (c == '|') return what + " is not an operator here and was skipped (write `or`)";
    if (c == '\'') return what + " was skipped: strings are written in double quotes";
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
        return characters == 1 ? "a control character was skipped"
                               : std::to_string(characters) + " control characters were skipped";
    if (static_cast<unsigned char>(c) >= 0x80)
        return what + " was skipped: a name begins with an ASCII letter or `_`";
    return what + " is not part of the language and was skipped";
}

} // namespace

std::size_t TokenStream::read(Token* out, std::size_t capacity) {
    if (finished_ || capacity == 0) return 0;
    bool done = false;
    Token* end = nullptr;
    const auto lex = [&](auto&& lexer) {
        done = lexer.run();
        pos_ = lexer.pos();
        end = lexer.out();
    };
    if (findings_ != nullptr) {
        lex(Lexer<true>(text_, pos_, buffer_, out, out + capacity, findings_));
    } else {
        lex(Lexer<false>(text_, pos_, buffer_, out, out + capacity, nullptr));
    }
    if (done && end < out + capacity) {
        *end = Token(TokenKind::Eof);
        end->offset = static_cast<std::uint32_t>(std::min<std::size_t>(text_.size(), kMaxOffset));
        ++end;
        finished_ = true;
    }
    return static_cast<std::size_t>(end - out);
}

TokenList tokenize(std::string_view text, Diagnostics* findings) {
    // The stream writes straight into the list's spare room; the first guess
    // of the size avoids most regrowth.
    constexpr std::size_t kRoom = 4096;
    TokenList out;
    out.reserve(text.size() / 4 + 1);
    TokenStream stream(text, findings);
    while (!stream.finished()) {
        const std::size_t old = out.size();
        out.resize(old + kRoom);
        out.resize(old + stream.read(out.data() + old, kRoom));
    }
    return out;
}

// A value beyond the range of doubles is positive infinity, one too small
// for the smallest subnormal is zero.
double float_literal_value(std::string_view lit) {
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(lit.data(), lit.data() + lit.size(), v);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Underflow can only happen when every digit before the point is 0.
        bool integral_zero = true;
        for (char ch : lit) {
            if (ch == '.') break;
            if (ch != '0') integral_zero = false;
        }
        v = integral_zero ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return v;
}

std::span<const std::string_view> keyword_texts() {
    static constexpr std::string_view kKeywords[] = {
        "and", "break", "catch", "continue", "def", "else",   "false", "for", "global", "if",
        "in",  "let",   "match", "not",      "or",  "return", "true",  "try", "while",
    };
    return kKeywords;
}

} // namespace quillo
