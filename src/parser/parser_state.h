// The parser's state and grammar, shared by its parts: the token window,
// the findings and the nesting limits (here and in parser.cpp), the
// statements (statements.cpp) and the expressions (expressions.cpp).
//
// The three files are compiled as one unit (the build's "parser" unity
// group), the parser has internal linkage, and its members are defined
// inline, as they were when the grammar was written inside the class: the
// compiler then folds the parts into each other as freely as before, and
// reading stays as fast. Compiled apart, the parts would not link.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "parser/parser.h"
#include "parser/token_pipe.h"

namespace quillo {
namespace {

// Parser state: a window of tokens and a read position in it. The window is
// either a whole token list (borrowed, only read) or the chunk of a token
// pipe that the lexer thread is filling. Reading past the end yields a
// constant Eof token.
class Parser {
  public:
    explicit Parser(const TokenList& tokens, ParseFindings* findings = nullptr)
        : window_(tokens.data()), count_(tokens.size()), findings_(findings) {}
    explicit Parser(TokenPipe& pipe) : pipe_(&pipe) { more(); }

    Program program() {
        Program prog;
        while (kind() != TokenKind::Eof) {
            const std::size_t before = position();
            const std::uint32_t start = here();
            parse_statement(prog.statements);
            if (findings_ != nullptr && findings_->statement_starts.size() < prog.statements.size())
                findings_->statement_starts.push_back(start);
            ensure_progress(before);
        }
        prog.too_deep = limit_reached_;
        return prog;
    }

  private:
    const Token* window_ = nullptr;
    std::size_t count_ = 0;     // the tokens in the window that can be read
    std::size_t pos_ = 0;       // the current token's index in the window
    std::size_t base_ = 0;      // the tokens read before the window
    TokenPipe* pipe_ = nullptr; // null once every token is in the window
    std::size_t depth_ = 0;
    // The height of the expression tree most recently returned by an
    // expression function (a leaf is 1). Chains (`a + b + c ...`, `a.b.c ...`,
    // `a[0][1] ...`) deepen the tree without nesting brackets; a link that
    // would make a tree taller than kMaxNesting is read and dropped, so that
    // no tree is deeper than the code that walks it can follow.
    std::size_t height_ = 0;
    // Set when input reached either limit: the tree is then not the
    // program that was written.
    bool limit_reached_ = false;
    // Where to note what is dropped or read unexpectedly (see parser.h);
    // null, the usual case, when nobody asked. Only paths that drop or
    // skip something look at it.
    ParseFindings* findings_ = nullptr;
    std::uint32_t last_noted_ = UINT32_MAX; // one finding per position
    std::uint32_t quiet_ = 0;               // while above 0, nothing is noted
    static inline const Token kEof{TokenKind::Eof};

    // ---- token operations -------------------------------------------------

    const Token& current() const { return pos_ < count_ ? window_[pos_] : kEof; }
    TokenKind kind() const { return current().kind; }
    // The parser looks at most one token ahead.
    TokenKind next_kind() const {
        return pos_ + 1 < count_ ? window_[pos_ + 1].kind : TokenKind::Eof;
    }
    // Moving on may move the window: a reference to a token is not kept
    // across it.
    void advance() {
        ++pos_;
        if (pos_ + 1 >= count_ && pipe_ != nullptr) more();
    }
    // The number of tokens read so far, counted from the first.
    std::size_t position() const { return base_ + pos_; }

    // Makes the current token and the one after it readable: waits for the
    // lexer thread, or moves to its next chunk, which begins with a copy of
    // this chunk's last token.
    [[gnu::noinline]] void more();
    bool expect(TokenKind k) {
        if (kind() != k) return false;
        advance();
        return true;
    }
    // `expect`, noting when the token is missing: the form that needed it
    // was dropped. `what` says what was expected where.
    bool require(TokenKind k, const char* what) {
        if (expect(k)) return true;
        if (findings_ != nullptr) note_dropped(what);
        return false;
    }
    // The closing token of a bracket opened at `opener`: missing is not an
    // error, but worth a finding.
    void close(TokenKind k, std::uint32_t opener, const char* bracket) {
        if (!expect(k) && findings_ != nullptr) note_unclosed(opener, bracket);
    }

    // ---- findings (only with findings_ set; kept out of the hot paths) ----

    [[gnu::noinline, gnu::cold]] void note(std::uint32_t at, std::string message);
    [[gnu::noinline, gnu::cold]] void note_dropped(const char* what);
    [[gnu::noinline, gnu::cold]] void note_unclosed(std::uint32_t opener, const char* bracket);
    // A token that began no form and was skipped.
    [[gnu::noinline, gnu::cold]] void note_skipped();

    void optional_semicolon() {
        if (kind() == TokenKind::Semicolon) advance();
    }

    // The statement, block, argument, dict and match-arm loops each need an
    // iteration to consume at least one token. Where an iteration consumed
    // nothing, the token it stuck on begins no form the loop can use (for
    // example a stray `)`, `=` or `else`): it is skipped. Whatever the
    // iteration produced (an expression statement of 0, an argument 0) is kept
    // as the grammar produced it.
    void ensure_progress(std::size_t before) {
        if (position() == before && kind() != TokenKind::Eof) {
            if (findings_ != nullptr) note_skipped();
            advance();
        }
    }

    // Bounds recursion: each nested construct holds one level while it is
    // being parsed.
    struct Nest {
        explicit Nest(Parser& p) : p_(p) { ++p_.depth_; }
        ~Nest() { --p_.depth_; }
        Nest(const Nest&) = delete;
        Nest& operator=(const Nest&) = delete;
        Parser& p_;
    };
    bool too_deep() {
        if (depth_ < kMaxNesting) return false;
        reach_limit();
        return true;
    }
    // Whether a chain link may make a tree of this height; records the
    // limit when it may not.
    bool fits(std::size_t height) {
        if (height <= kMaxNesting) return true;
        reach_limit();
        return false;
    }
    void reach_limit() {
        if (!limit_reached_ && findings_ != nullptr) note_limit();
        limit_reached_ = true;
    }
    // Where the limit is first crossed: the program will not run at all.
    [[gnu::noinline, gnu::cold]] void note_limit();

    // ---- statements (statements.cpp) ----------------------------------------

    Block parse_block();

    // Parses `{ BLOCK }` after the opening brace (at `opener`) was
    // consumed; a missing closing brace is not an error.
    Block braced_rest(std::uint32_t opener);
    // The offset of the current token, before `expect` consumes it.
    std::uint32_t here() const { return current().offset; }

    // Appends the statement read, if any, to `out`: it is made where it is
    // kept, not moved there.
    void parse_statement(Block& out);

    static bool begins_expression(TokenKind k);

    // `a[0] = 1` and `p.x = 1` read as the expression `a[0]`, a stray `=`
    // and the expression `1`: the language assigns names only.
    [[gnu::noinline, gnu::cold]] void check_element_assignment(const Expr& e);

    void let_statement(Block& out);

    // Whether the current token is a name; notes it when not.
    bool is_name(const char* what);

    std::vector<Symbol> parse_parameters();

    void def_statement(Block& out);

    void return_statement(Block& out);

    // A value on a line after its `return` is still returned (line breaks
    // mean nothing), which may not be what was meant.
    [[gnu::noinline, gnu::cold]] void check_return_value(std::uint32_t at);

    void if_statement(Block& out);

    [[gnu::noinline, gnu::cold]] void note_else();

    void while_statement(Block& out);

    void for_statement(Block& out);

    void match_statement(Block& out);

    void try_statement(Block& out);

    void global_statement(Block& out);

    // ---- expressions (expressions.cpp) --------------------------------------

    // The infix operators bind at eight levels, loosest first:
    //   1 `or`   2 `and`   3 `==` `!=`   4 `<` `>` `<=` `>=`   5 `..` (range)
    //   6 `+` `-`   7 `*` `/` `%`   8 `**`
    // and prefix operators, primary forms and postfix operations bind
    // tightest of all (level 9). Every infix operator is left-associative; a
    // range takes additive operands and there is at most one per level, so
    // `a..b..c` stops after `a..b`.
    //
    // The levels are parsed by precedence climbing, one loop for all eight:
    // this builds exactly the trees of one recursive function per level, but
    // an operand is not handed back up through every level, and a nested
    // bracket costs four stack frames instead of eleven.
    static constexpr int kRangeLevel = 5;
    static constexpr int kPrimaryLevel = 9;

    // The binding level of the current token as an infix operator; 0 if it
    // is none.
    int infix_level() const;

    Expr parse_expression() { return parse_binary(1); }

    // Parses an expression made of operators that bind at min_level or
    // tighter. `top` is the level of the loosest operator combined so far:
    // operators are combined from tight to loose, never the other way round,
    // and a second range never joins the first.
    Expr parse_binary(int min_level);

    // Takes the operator and its right operand and makes the new left
    // operand; a link that would make the tree too tall is read and dropped.
    // Kept out of line so that parse_binary's frame, which every nested
    // bracket pays for, stays small.
    [[gnu::noinline]] void combine(Expr& left, std::size_t& height, int level);

    Expr parse_primary();

    Expr primary_form();

    [[gnu::noinline, gnu::cold]] void note_no_expression();

    // On entry height_ is the height of `e`; on return, of the whole chain.
    void postfix_chain(Expr& e);

    // Sets height_ to the tallest element's height (0 for none).
    ExprList parse_arguments();

    Expr dict_literal();
};

} // namespace
} // namespace quillo
