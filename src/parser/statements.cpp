// The grammar of statements.
#include <utility>

#include "parser/parser_state.h"

// Compiled in one unit with parser.cpp (see parser_state.h).

namespace quillo {
namespace {

// Reads statements until a `}` or the end, leaving the `}` for the caller to close. The
// ensure_progress call makes every iteration consume at least one token, so a stray token inside a
// block, such as `)`, is skipped rather than looping forever.
inline Block Parser::parse_block() {
    Block b;
    while (kind() != TokenKind::RightBrace && kind() != TokenKind::Eof) {
        const std::size_t before = position();
        parse_statement(b);
        ensure_progress(before);
    }
    return b;
}

// Parses `{ BLOCK }` after the opening brace (at `opener`) was
// consumed; a missing closing brace is not an error.
inline Block Parser::braced_rest(std::uint32_t opener) {
    Block b = parse_block();
    // At the end of input the block simply ends here; the missing `}` is noted at `opener` only
    // when findings are collected.
    close(TokenKind::RightBrace, opener, "{");
    return b;
}

// Appends the statement read, if any, to `out`: it is made where it is
// kept, not moved there.
inline void Parser::parse_statement(Block& out) {
    // The level is held for the whole statement, including any blocks nested in it, so statement
    // blocks and the brackets of their expressions count together against kMaxNesting.
    Nest nest(*this);
    if (too_deep()) {
        // Beyond the nesting limit a statement is read as its first token.
        advance();
        return;
    }
    switch (kind()) {
    case TokenKind::Let: return let_statement(out);
    case TokenKind::Def: return def_statement(out);
    case TokenKind::Return: return return_statement(out);
    case TokenKind::If: return if_statement(out);
    case TokenKind::While: return while_statement(out);
    case TokenKind::For: return for_statement(out);
    case TokenKind::Break:
        advance();
        optional_semicolon();
        out.emplace_back(Stmt::Break{});
        return;
    case TokenKind::Continue:
        advance();
        optional_semicolon();
        out.emplace_back(Stmt::Continue{});
        return;
    case TokenKind::Match: return match_statement(out);
    case TokenKind::Try: return try_statement(out);
    case TokenKind::Global: return global_statement(out);
    case TokenKind::Identifier: {
        // One token of lookahead separates `x = 1;` (an Assign of name x, value 1, at the offset
        // of x) from an expression statement that begins with `x`.
        const TokenKind next = next_kind();
        if (next == TokenKind::Assign) {
            Symbol name = current().symbol();
            const std::uint32_t at = here();
            // Both the name and the `=` are consumed before the value is parsed.
            advance();
            advance();
            Expr value = parse_expression();
            optional_semicolon();
            out.emplace_back(Stmt::Assign{std::move(name), std::move(value), at});
            return;
        }
        if (next == TokenKind::PlusAssign || next == TokenKind::MinusAssign ||
            next == TokenKind::StarAssign || next == TokenKind::SlashAssign) {
            Symbol name = current().symbol();
            const std::uint32_t at = here();
            advance();
            // The operator token is copied, not referenced, because advance may move the window.
            Token op = current();
            advance();
            Expr value = parse_expression();
            optional_semicolon();
            out.emplace_back(
                Stmt::CompoundAssign{std::move(op), std::move(name), std::move(value), at});
            return;
        }
        break;
    }
    default: break;
    }
    // The note is made where the statement begins. Findings are limited to one per position, so
    // the caller's later skip of the same token adds no second one; the expression statement is
    // still built as the grammar reads it.
    if (findings_ != nullptr && !begins_expression(kind()) && kind() != TokenKind::Semicolon &&
        kind() != TokenKind::Eof)
        note_skipped();
    Expr e = parse_expression();
    // This check only adds a finding; the Program is the same with or without it.
    if (findings_ != nullptr) check_element_assignment(e);
    optional_semicolon();
    out.emplace_back(Stmt::Expression{std::move(e)});
}

// These are the tokens that can start a primary or prefix form. The result is used only to decide
// whether a finding is due.
inline bool Parser::begins_expression(TokenKind k) {
    switch (k) {
    case TokenKind::Number:
    case TokenKind::Float:
    case TokenKind::String:
    case TokenKind::True:
    case TokenKind::False:
    case TokenKind::Identifier:
    case TokenKind::LeftParen:
    case TokenKind::LeftBracket:
    case TokenKind::LeftBrace:
    case TokenKind::Minus:
    case TokenKind::Not: return true;
    default: return false;
    }
}

// `a[0] = 1` and `p.x = 1` read as the expression `a[0]`, a stray `=`
// and the expression `1`: the language assigns names only.
[[gnu::noinline, gnu::cold]] void Parser::check_element_assignment(const Expr& e) {
    // Only an expression followed directly by an assignment operator qualifies; anything else
    // returns without a note.
    const TokenKind k = kind();
    if (k != TokenKind::Assign && k != TokenKind::PlusAssign && k != TokenKind::MinusAssign &&
        k != TokenKind::StarAssign && k != TokenKind::SlashAssign)
        return;
    const auto* index = std::get_if<Expr::Index>(&e.node);
    if (index == nullptr) return;
    // A member access is an Index whose index is a String and whose offset points at a `.` in the
    // text: `p.x = 1` gets the member message, `a["x"] = 1` (offset at `[`) the element one. The
    // size test keeps the read inside the text.
    const bool member = std::holds_alternative<Expr::String>(index->index->node) &&
                        index->offset < findings_->text.size() &&
                        findings_->text[index->offset] == '.';
    note(current().offset,
         member ? std::string("a member cannot be assigned: this does nothing (build a new "
                              "dict and assign it to the name, e.g. `p = {x: 1, y: p.y}`)")
                : std::string("an element cannot be assigned: this does nothing (build a new "
                              "array, e.g. with push, and assign it to the name)"));
}

// Any missing piece drops the whole statement, but the tokens already read stay consumed. For `let
// = 3`, the `let` is consumed, the caller's next iteration skips the stray `=`, and `3` becomes an
// expression statement.
inline void Parser::let_statement(Block& out) {
    advance();
    if (!is_name("a name after `let`")) return;
    Symbol name = current().symbol();
    advance();
    if (!require(TokenKind::Assign, "`=` and a value after `let NAME`")) return;
    Expr value = parse_expression();
    optional_semicolon();
    out.emplace_back(Stmt::Let{std::move(name), std::move(value)});
}

// Whether the current token is a name; notes it when not.
inline bool Parser::is_name(const char* what) {
    // A non-name is not consumed, so the caller's loop decides what happens to it.
    if (kind() == TokenKind::Identifier) return true;
    if (findings_ != nullptr) note_dropped(what);
    return false;
}

// Commas are optional and a trailing one is accepted: `(a b, c,)` gives a, b, c. Duplicates are
// kept as written. Any other token ends the list, and def_statement's `)` check then decides.
inline std::vector<Symbol> Parser::parse_parameters() {
    std::vector<Symbol> params;
    while (kind() == TokenKind::Identifier) {
        params.push_back(current().symbol());
        advance();
        if (kind() == TokenKind::Comma) advance();
    }
    return params;
}

inline void Parser::def_statement(Block& out) {
    advance();
    if (!is_name("a name after `def`")) return;
    Symbol name = current().symbol();
    advance();
    if (!require(TokenKind::LeftParen, "`(` after the function's name")) return;
    std::vector<Symbol> params = parse_parameters();
    if (!require(TokenKind::RightParen, "`)` after the parameter names")) return;
    // The offset is taken before require consumes the `{`, so an unclosed-brace note points at it.
    const std::uint32_t opener = here();
    if (!require(TokenKind::LeftBrace, "`{` to begin the function's body")) return;
    Block body = braced_rest(opener);
    // The parameters and body move into shared, immutable code that the FunctionDef statement
    // holds under the function's name.
    auto code =
        std::make_shared<const FunctionCode>(FunctionCode{std::move(params), std::move(body)});
    out.emplace_back(Stmt::FunctionDef{std::move(name), std::move(code)});
}

inline void Parser::return_statement(Block& out) {
    // The offset of `return` lets check_return_value see whether the value starts on a later line.
    const std::uint32_t at = here();
    advance();
    std::optional<Expr> value;
    const TokenKind k = kind();
    // Only `}`, `;` or the end means no value. Any other token, even one that begins no
    // expression, is handed to parse_expression.
    if (k != TokenKind::RightBrace && k != TokenKind::Semicolon && k != TokenKind::Eof) {
        if (findings_ != nullptr) check_return_value(at);
        value = parse_expression();
    }
    optional_semicolon();
    out.emplace_back(Stmt::Return{std::move(value)});
}

// A value on a line after its `return` is still returned (line breaks
// mean nothing), which may not be what was meant.
[[gnu::noinline, gnu::cold]] void Parser::check_return_value(std::uint32_t at) {
    const std::string_view text = findings_->text;
    const std::uint32_t value = here();
    // An offset that is not after the `return`, or lies past the text, is not checked, so the
    // substring below stays in range.
    if (value <= at || value > text.size()) return;
    // Any newline between `return` and its value triggers the note: `return` then `x` on the next
    // line returns x.
    if (text.substr(at, value - at).find('\n') == std::string_view::npos) return;
    note(value, "this value is returned by the `return` on an earlier line (line breaks do "
                "not end a statement; write `return;` to return nothing)");
}

inline void Parser::if_statement(Block& out) {
    advance();
    Expr condition = parse_expression();
    // `opener` is reused for the `else` block's brace.
    std::uint32_t opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after the condition of `if`")) return;
    Block then_body = braced_rest(opener);
    std::optional<Block> else_body;
    if (kind() == TokenKind::Else) {
        advance();
        // `else` not followed by `{` gives no else part; the `else` stays
        // consumed (so `else if` starts a new, independent statement).
        opener = here();
        if (expect(TokenKind::LeftBrace)) {
            else_body = braced_rest(opener);
        } else if (findings_ != nullptr) {
            note_else();
        }
    }
    out.emplace_back(Stmt::If{std::move(condition), std::move(then_body), std::move(else_body)});
}

[[gnu::noinline, gnu::cold]] void Parser::note_else() {
    // An `if` right after `else` gets its own explanation; any other token gets the general
    // message.
    if (kind() == TokenKind::If) {
        note(current().offset,
             "`else if` is not a chain: this `if` is a separate statement that runs whatever "
             "the first `if` did (write `else { if ... }`)");
    } else {
        note(current().offset, "expected `{` after `else`, found " + spelling(current()) +
                                   ": the `else` was dropped");
    }
}

inline void Parser::while_statement(Block& out) {
    advance();
    Expr condition = parse_expression();
    const std::uint32_t opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after the condition of `while`")) return;
    Block body = braced_rest(opener);
    out.emplace_back(Stmt::While{std::move(condition), std::move(body)});
}

inline void Parser::for_statement(Block& out) {
    advance();
    if (!is_name("a name after `for`")) return;
    Symbol variable = current().symbol();
    advance();
    if (!require(TokenKind::In, "`in` after `for NAME`")) return;
    // The offset of the iterable's first token is stored with the For statement.
    const std::uint32_t at = current().offset;
    Expr iterable = parse_expression();
    const std::uint32_t opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after `for NAME in VALUE`")) return;
    Block body = braced_rest(opener);
    out.emplace_back(Stmt::For{std::move(variable), std::move(iterable), std::move(body), at});
}

inline void Parser::match_statement(Block& out) {
    advance();
    Expr subject = parse_expression();
    const std::uint32_t match_opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after the subject of `match`")) return;
    std::vector<MatchArm> arms;
    // Arms are read until `}` or the end. An iteration that consumes nothing is caught by
    // ensure_progress below.
    while (kind() != TokenKind::RightBrace && kind() != TokenKind::Eof) {
        const std::size_t before = position();
        if (findings_ != nullptr && kind() == TokenKind::Comma)
            note(here(), "match arms are not separated by `,`: it was skipped (write the arms "
                         "one after another, or end each with `;`)");
        std::optional<Expr> pattern;
        // `_` as a pattern leaves `pattern` empty, which stands for an arm that matches anything.
        if (kind() == TokenKind::Identifier && current().text() == "_") {
            advance();
        } else {
            pattern = parse_expression();
        }
        if (!expect(TokenKind::FatArrow)) {
            // No `=>`: the pattern is discarded and no arm is added. An
            // arm that consumed nothing at all skips its first token.
            if (findings_ != nullptr && position() != before)
                note(here(), "expected `=>` after the pattern, found " + spelling(current()) +
                                 ": the arm was dropped");
            // When nothing was consumed, no `=>` note is made; ensure_progress skips the token and
            // notes it as skipped instead.
            ensure_progress(before);
            continue;
        }
        Block body;
        const std::uint32_t opener = here();
        if (expect(TokenKind::LeftBrace)) {
            body = braced_rest(opener);
        } else {
            // Without braces the body is a single expression statement.
            body.emplace_back(Stmt::Expression{parse_expression()});
            // `1 => a -1 => b`: the body `a - 1` took the next pattern.
            if (findings_ != nullptr && kind() == TokenKind::FatArrow) {
                note(opener, "this arm's body ran on into the next pattern (`-` or another "
                             "operator joined them): end the arm with `;`");
                // The empty pattern before the `=>` is part of this.
                last_noted_ = here();
            }
        }
        // A `;` after a bare body ends the arm, which keeps `1 => a; -1 => b` from joining `a` and
        // `-1`.
        optional_semicolon();
        arms.push_back(MatchArm{std::move(pattern), std::move(body)});
    }
    close(TokenKind::RightBrace, match_opener, "{");
    out.emplace_back(Stmt::Match{std::move(subject), std::move(arms)});
}

inline void Parser::try_statement(Block& out) {
    advance();
    // The same variable holds the opener of the `catch` block later.
    std::uint32_t opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after `try`")) return;
    Block body = braced_rest(opener);
    // A `try` without `catch` is dropped whole, body included, though its tokens stay consumed.
    if (!require(TokenKind::Catch, "`catch NAME { ... }` after the body of `try`")) return;
    if (!is_name("a name after `catch` (`catch NAME { ... }`)")) return;
    Symbol error_name = current().symbol();
    advance();
    opener = here();
    if (!require(TokenKind::LeftBrace, "`{` after `catch NAME`")) return;
    Block handler = braced_rest(opener);
    out.emplace_back(Stmt::TryCatch{std::move(body), std::move(error_name), std::move(handler)});
}

inline void Parser::global_statement(Block& out) {
    // `global NAME` takes a single name. Anything after it is not part of this statement.
    advance();
    if (!is_name("a name after `global`")) return;
    Symbol name = current().symbol();
    advance();
    optional_semicolon();
    out.emplace_back(Stmt::Global{std::move(name)});
}

} // namespace
} // namespace quillo
