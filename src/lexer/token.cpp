/*
 * Two tables indexed by a kind's numeric value give each TokenKind its enum name and its spelling
 * in program text. Equality compares only kind and payload. The printing helpers build on these
 * tables: describe() joins the kind name with the payload for tests and dumps, and spelling()
 * names a token for messages about the program. append_quoted() supplies the escaping used for
 * string payloads.
 */
#include "lexer/token.h"

#include <array>
#include <charconv>
#include <cstring>

namespace quillo {

namespace {

// Entries follow the enum's order, since lookup is by the kind's value. The size Eof + 1 gives
// each kind, up to the last, one slot.
constexpr std::array<std::string_view, static_cast<std::size_t>(TokenKind::Eof) + 1> kKindNames = {
    "Let",        "Def",         "Return",      "If",           "Else",      "While",
    "For",        "In",          "Break",       "Continue",     "True",      "False",
    "And",        "Or",          "Not",         "Match",        "Try",       "Catch",
    "Global",     "Identifier",  "Number",      "Float",        "String",    "Plus",
    "Minus",      "Star",        "Slash",       "Percent",      "Power",     "Assign",
    "PlusAssign", "MinusAssign", "StarAssign",  "SlashAssign",  "Equal",     "NotEqual",
    "Less",       "Greater",     "LessEqual",   "GreaterEqual", "LeftParen", "RightParen",
    "LeftBrace",  "RightBrace",  "LeftBracket", "RightBracket", "Comma",     "Colon",
    "Semicolon",  "Arrow",       "FatArrow",    "Dot",          "Question",  "Eof",
};

// How each kind is written in a program, for messages about the text.
constexpr std::array<std::string_view, static_cast<std::size_t>(TokenKind::Eof) + 1> kSpellings = {
    "let",      "def",  "return", "if",     "else",   "while", "for",   "in",  "break",
    "continue", "true", "false",  "and",    "or",     "not",   "match", "try", "catch",
    "global",   "name", "number", "number", "string", "+",     "-",     "*",   "/",
    "%",        "**",   "=",      "+=",     "-=",     "*=",    "/=",    "==",  "!=",
    "<",        ">",    "<=",     ">=",     "(",      ")",     "{",     "}",   "[",
    "]",        ",",    ":",      ";",      "->",     "=>",    ".",     "?",   "end of the text",
};

} // namespace

// The offset is never compared, so the same token read at two places in the text is equal.
bool Token::operator==(const Token& other) const {
    if (kind != other.kind) return false;
    switch (kind) {
    case TokenKind::Identifier:
    case TokenKind::String: return symbol_ == other.symbol_;
    case TokenKind::Number: return integer_ == other.integer_;
    // memcmp compares the bits, so a NaN equals itself while 0.0 and -0.0 differ.
    case TokenKind::Float: return std::memcmp(&floating_, &other.floating_, sizeof floating_) == 0;
    // Every other kind carries no payload, so equal kinds are enough.
    default: return true;
    }
}

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    // Only the five listed characters are escaped; other control characters and UTF-8 bytes are
    // copied as they are. A line feed, for example, becomes the two characters `\n`.
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        default: out += c;
        }
    }
    out += '"';
}

std::string_view token_kind_name(TokenKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

std::string_view token_lexeme(TokenKind kind) {
    return kSpellings[static_cast<std::size_t>(kind)];
}

std::string spelling(const Token& token) {
    const auto code = [](std::string_view text) {
        std::string out(1, '`');
        out.append(text);
        out += '`';
        return out;
    };
    switch (token.kind) {
    case TokenKind::Identifier: return code(token.text());
    // The integer is printed in decimal, so Token::number(-3) names itself as `-3`.
    case TokenKind::Number: return code(std::to_string(token.integer()));
    case TokenKind::Float: return "a number";
    case TokenKind::String: return "a string";
    case TokenKind::Eof: return "the end of the text";
    default: return code(token_lexeme(token.kind));
    }
}

std::string describe(const Token& token) {
    std::string out(token_kind_name(token.kind));
    switch (token.kind) {
    case TokenKind::Identifier:
        out += '(';
        out += token.text();
        out += ')';
        break;
    case TokenKind::String:
        out += '(';
        append_quoted(out, token.text());
        out += ')';
        break;
    case TokenKind::Number: out += '(' + std::to_string(token.integer()) + ')'; break;
    case TokenKind::Float: {
        char buf[64];
        // With no format given, to_chars writes the shortest text that reads back to the same
        // double, so 0.1 prints as `0.1`.
        auto r = std::to_chars(buf, buf + sizeof buf, token.floating_value());
        out += '(';
        out.append(buf, r.ptr);
        out += ')';
        break;
    }
    default: break;
    }
    return out;
}

} // namespace quillo
