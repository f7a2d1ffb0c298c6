// The grammar of expressions.
#include <utility>

#include "parser/parser_state.h"

// Compiled in one unit with parser.cpp (see parser_state.h).

namespace quillo {
namespace {

// The binding level of the current token as an infix operator; 0 if it
// is none.
inline int Parser::infix_level() const {
    switch (kind()) {
    case TokenKind::Or: return 1;
    case TokenKind::And: return 2;
    case TokenKind::Equal:
    case TokenKind::NotEqual: return 3;
    case TokenKind::Less:
    case TokenKind::Greater:
    case TokenKind::LessEqual:
    case TokenKind::GreaterEqual: return 4;
    case TokenKind::Dot: return next_kind() == TokenKind::Dot ? kRangeLevel : 0;
    case TokenKind::Plus:
    case TokenKind::Minus: return 6;
    case TokenKind::Star:
    case TokenKind::Slash:
    case TokenKind::Percent: return 7;
    case TokenKind::Power: return 8;
    default: return 0;
    }
}

// Parses an expression made of operators that bind at min_level or
// tighter. `top` is the level of the loosest operator combined so far:
// operators are combined from tight to loose, never the other way round,
// and a second range never joins the first.
inline Expr Parser::parse_binary(int min_level) {
    Expr left = parse_primary();
    std::size_t height = height_;
    int top = kPrimaryLevel;
    for (;;) {
        const int level = infix_level();
        if (level == 0 || level < min_level || level > top) break;
        if (level == kRangeLevel && top == kRangeLevel) break;
        combine(left, height, level);
        top = level;
    }
    height_ = height;
    return left;
}

// Takes the operator and its right operand and makes the new left
// operand; a link that would make the tree too tall is read and dropped.
// Kept out of line so that parse_binary's frame, which every nested
// bracket pays for, stays small.
[[gnu::noinline]] void Parser::combine(Expr& left, std::size_t& height, int level) {
    if (level == kRangeLevel) {
        const std::uint32_t at = current().offset;
        advance();
        advance();
        Expr right = parse_binary(kRangeLevel + 1);
        const std::size_t joined = std::max(height, height_) + 1;
        if (!fits(joined)) return;
        // The old left operand moves into the new node's box, and the
        // node is then made in its place.
        Box<Expr> start(std::move(left));
        left.node.emplace<Expr::Range>(Expr::Range{std::move(start), std::move(right), at});
        height = joined;
        return;
    }
    Token op = current();
    advance();
    Expr right = parse_binary(level + 1);
    const std::size_t joined = std::max(height, height_) + 1;
    if (!fits(joined)) return;
    Box<Expr> operand(std::move(left));
    left.node.emplace<Expr::Binary>(Expr::Binary{std::move(operand), op, std::move(right)});
    height = joined;
}

inline Expr Parser::parse_primary() {
    Nest nest(*this);
    if (too_deep()) {
        // Beyond the nesting limit an expression is read as its first
        // token; the result is 0.
        if (kind() != TokenKind::Eof) advance();
        height_ = 1;
        return Expr(Expr::Number{0});
    }
    const TokenKind k = kind();
    if (k == TokenKind::Minus || k == TokenKind::Not) {
        Token op = current();
        advance();
        Expr operand = parse_primary();
        ++height_;
        return Expr(Expr::Unary{std::move(op), std::move(operand)});
    }
    Expr e = primary_form();
    postfix_chain(e);
    return e;
}

inline Expr Parser::primary_form() {
    const Token t = current();
    height_ = 1;
    switch (t.kind) {
    case TokenKind::Number: advance(); return Expr(Expr::Number{t.integer()});
    case TokenKind::Float: advance(); return Expr(Expr::Float{t.floating_value()});
    case TokenKind::String: advance(); return Expr(Expr::String{t.symbol()});
    case TokenKind::True: advance(); return Expr(Expr::Boolean{true});
    case TokenKind::False: advance(); return Expr(Expr::Boolean{false});
    case TokenKind::Identifier: advance(); return Expr(Expr::Identifier{t.symbol(), t.offset});
    case TokenKind::LeftParen: {
        advance();
        Expr inner = parse_expression();
        close(TokenKind::RightParen, t.offset, "(");
        return inner;
    }
    case TokenKind::LeftBracket: {
        advance();
        ExprList elements = parse_arguments();
        close(TokenKind::RightBracket, t.offset, "[");
        ++height_;
        return Expr(Expr::Array{std::move(elements)});
    }
    case TokenKind::LeftBrace: return dict_literal();
    default:
        if (findings_ != nullptr) note_no_expression();
        return Expr(Expr::Number{0});
    }
}

[[gnu::noinline, gnu::cold]] void Parser::note_no_expression() {
    note(here(), "expected an expression, found " + spelling(current()) + ": read as 0");
}

// On entry height_ is the height of `e`; on return, of the whole chain.
inline void Parser::postfix_chain(Expr& e) {
    std::size_t height = height_;
    for (;;) {
        const TokenKind k = kind();
        const std::uint32_t at = current().offset;
        if (k == TokenKind::Dot) {
            if (next_kind() == TokenKind::Dot) break; // a range's `..`
            advance();
            if (kind() == TokenKind::Identifier) {
                Expr key(Expr::String{current().symbol()});
                advance();
                if (fits(height + 1)) {
                    Box<Expr> object(std::move(e));
                    e.node.emplace<Expr::Index>(Expr::Index{std::move(object), std::move(key), at});
                    ++height;
                }
            } else if (findings_ != nullptr) {
                note(at, "expected a name after `.`, found " + spelling(current()) +
                             ": the `.` was dropped");
            }
            // Otherwise the `.` is dropped and the chain goes on.
        } else if (k == TokenKind::LeftBracket) {
            advance();
            Expr index = parse_expression();
            close(TokenKind::RightBracket, at, "[");
            const std::size_t joined = std::max(height, height_) + 1;
            if (fits(joined)) {
                Box<Expr> object(std::move(e));
                e.node.emplace<Expr::Index>(Expr::Index{std::move(object), std::move(index), at});
                height = joined;
            }
        } else if (k == TokenKind::LeftParen) {
            advance();
            ExprList args = parse_arguments();
            close(TokenKind::RightParen, at, "(");
            // Only a plain name can be called; other argument lists are
            // parsed and dropped.
            if (auto* id = std::get_if<Expr::Identifier>(&e.node)) {
                e = Expr(Expr::Call{std::move(id->name), std::move(args), id->offset});
                height = height_ + 1;
            } else if (findings_ != nullptr) {
                note(at, "only a name can be called: these arguments were dropped");
            }
        } else {
            break;
        }
    }
    height_ = height;
}

// Sets height_ to the tallest element's height (0 for none).
inline ExprList Parser::parse_arguments() {
    ExprList list;
    std::size_t tallest = 0;
    for (;;) {
        const TokenKind k = kind();
        if (k == TokenKind::RightParen || k == TokenKind::RightBracket ||
            k == TokenKind::RightBrace || k == TokenKind::Eof) {
            height_ = tallest;
            return list;
        }
        const std::size_t before = position();
        list.push_back(parse_expression());
        tallest = std::max(tallest, height_);
        if (kind() == TokenKind::Comma) advance();
        ensure_progress(before);
    }
}

inline Expr Parser::dict_literal() {
    const std::uint32_t opener = here();
    advance();
    std::vector<DictEntry> entries;
    std::size_t tallest = 0;
    bool bad_key = false;
    for (;;) {
        const TokenKind k = kind();
        if (k == TokenKind::RightBrace || k == TokenKind::Eof) {
            close(TokenKind::RightBrace, opener, "{");
            height_ = tallest + 1;
            return Expr(Expr::Dict{std::move(entries)});
        }
        if (k == TokenKind::Identifier) {
            Symbol key = current().symbol();
            advance();
            if (!expect(TokenKind::Colon)) {
                // The key is dropped.
                if (findings_ != nullptr && !bad_key) {
                    bad_key = true;
                    note(here(), "expected `:` after the key `" + key.text() + "`, found " +
                                     spelling(current()) +
                                     ": the key was dropped (a `{` "
                                     "at the start of a statement begins a dict, not a block)");
                }
                continue;
            }
            Expr value = parse_expression();
            tallest = std::max(tallest, height_);
            entries.push_back(DictEntry{std::move(key), std::move(value)});
            if (kind() == TokenKind::Comma) advance();
            continue;
        }
        // Not a key: a string or number key, a computed key, or a stray
        // token. It is read as an expression and dropped, so that any
        // brackets it opens are matched; a token that begins no
        // expression is skipped.
        // (One such finding a literal: the tokens after it are likely
        // the same mistake.)
        if (findings_ != nullptr && !bad_key) {
            bad_key = true;
            note(here(), "a dict key is a name followed by `:`; " + spelling(current()) +
                             " is not one and was dropped");
        }
        // What follows a bad key is likely more of the same mistake.
        if (bad_key) ++quiet_;
        const std::size_t before = position();
        (void)parse_expression();
        ensure_progress(before);
        if (bad_key) --quiet_;
    }
}

} // namespace
} // namespace quillo
