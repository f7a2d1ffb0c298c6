#include "parser/parser.h"

#include "parser/token_pipe.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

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
    [[gnu::noinline]] void more() {
        for (;;) {
            const TokenPipe::View view = pipe_->wait(count_);
            window_ = view.tokens;
            count_ = view.count;
            if (view.last) pipe_ = nullptr;
            if (pos_ + 1 < count_ || pipe_ == nullptr) return;
            if (view.complete) {
                base_ += count_ - 1;
                pos_ -= count_ - 1;
                count_ = 0;
                pipe_->next_chunk();
            }
        }
    }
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

    [[gnu::noinline, gnu::cold]] void note(std::uint32_t at, std::string message) {
        if (quiet_ > 0 || at == last_noted_) return;
        last_noted_ = at;
        findings_->list.push_back(Diagnostic{at, std::move(message)});
    }
    [[gnu::noinline, gnu::cold]] void note_dropped(const char* what) {
        note(current().offset, std::string("expected ") + what + ", found " + spelling(current()) +
                                   ": the statement was dropped");
    }
    [[gnu::noinline, gnu::cold]] void note_unclosed(std::uint32_t opener, const char* bracket) {
        note(opener, kind() == TokenKind::Eof
                         ? std::string("this `") + bracket + "` is never closed"
                         : std::string("this `") + bracket +
                               "` is not closed: " + spelling(current()) + " ends it");
    }
    // A token that began no form and was skipped.
    [[gnu::noinline, gnu::cold]] void note_skipped() {
        const TokenKind k = kind();
        std::string message = spelling(current()) + " begins nothing here and was skipped";
        if (k == TokenKind::Else) message += " (an `else` follows the `}` of an `if`)";
        if (k == TokenKind::Comma) message += " (commas separate arguments and elements only)";
        note(current().offset, std::move(message));
    }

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
    [[gnu::noinline, gnu::cold]] void note_limit() {
        findings_->list.push_back(Diagnostic{
            current().offset,
            "the program nests deeper than " + std::string(kMaxNestingText) +
                " levels here (brackets, blocks, prefix operators or the links of a chain such "
                "as `a + b + ...`): it will not run, and stops with \"" + kNestingMessage + "\""});
    }

    // ---- statements ---------------------------------------------------------

    Block parse_block() {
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
    Block braced_rest(std::uint32_t opener) {
        Block b = parse_block();
        close(TokenKind::RightBrace, opener, "{");
        return b;
    }
    // The offset of the current token, before `expect` consumes it.
    std::uint32_t here() const { return current().offset; }

    // Appends the statement read, if any, to `out`: it is made where it is
    // kept, not moved there.
    void parse_statement(Block& out) {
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
            const TokenKind next = next_kind();
            if (next == TokenKind::Assign) {
                Symbol name = current().symbol();
                const std::uint32_t at = here();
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
        if (findings_ != nullptr && !begins_expression(kind()) && kind() != TokenKind::Semicolon &&
            kind() != TokenKind::Eof)
            note_skipped();
        Expr e = parse_expression();
        if (findings_ != nullptr) check_element_assignment(e);
        optional_semicolon();
        out.emplace_back(Stmt::Expression{std::move(e)});
    }

    static bool begins_expression(TokenKind k) {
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
    [[gnu::noinline, gnu::cold]] void check_element_assignment(const Expr& e) {
        const TokenKind k = kind();
        if (k != TokenKind::Assign && k != TokenKind::PlusAssign && k != TokenKind::MinusAssign &&
            k != TokenKind::StarAssign && k != TokenKind::SlashAssign)
            return;
        const auto* index = std::get_if<Expr::Index>(&e.node);
        if (index == nullptr) return;
        const bool member = std::holds_alternative<Expr::String>(index->index->node) &&
                            index->offset < findings_->text.size() &&
                            findings_->text[index->offset] == '.';
        note(current().offset,
             member ? std::string("a member cannot be assigned: this does nothing (build a new "
                                  "dict and assign it to the name, e.g. `p = {x: 1, y: p.y}`)")
                    : std::string("an element cannot be assigned: this does nothing (build a new "
                                  "array, e.g. with push, and assign it to the name)"));
    }

    void let_statement(Block& out) {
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
    bool is_name(const char* what) {
        if (kind() == TokenKind::Identifier) return true;
        if (findings_ != nullptr) note_dropped(what);
        return false;
    }

    std::vector<Symbol> parse_parameters() {
        std::vector<Symbol> params;
        while (kind() == TokenKind::Identifier) {
            params.push_back(current().symbol());
            advance();
            if (kind() == TokenKind::Comma) advance();
        }
        return params;
    }

    void def_statement(Block& out) {
        advance();
        if (!is_name("a name after `def`")) return;
        Symbol name = current().symbol();
        advance();
        if (!require(TokenKind::LeftParen, "`(` after the function's name")) return;
        std::vector<Symbol> params = parse_parameters();
        if (!require(TokenKind::RightParen, "`)` after the parameter names")) return;
        const std::uint32_t opener = here();
        if (!require(TokenKind::LeftBrace, "`{` to begin the function's body")) return;
        Block body = braced_rest(opener);
        auto code =
            std::make_shared<const FunctionCode>(FunctionCode{std::move(params), std::move(body)});
        out.emplace_back(Stmt::FunctionDef{std::move(name), std::move(code)});
    }

    void return_statement(Block& out) {
        const std::uint32_t at = here();
        advance();
        std::optional<Expr> value;
        const TokenKind k = kind();
        if (k != TokenKind::RightBrace && k != TokenKind::Semicolon && k != TokenKind::Eof) {
            if (findings_ != nullptr) check_return_value(at);
            value = parse_expression();
        }
        optional_semicolon();
        out.emplace_back(Stmt::Return{std::move(value)});
    }

    // A value on a line after its `return` is still returned (line breaks
    // mean nothing), which may not be what was meant.
    [[gnu::noinline, gnu::cold]] void check_return_value(std::uint32_t at) {
        const std::string_view text = findings_->text;
        const std::uint32_t value = here();
        if (value <= at || value > text.size()) return;
        if (text.substr(at, value - at).find('\n') == std::string_view::npos) return;
        note(value, "this value is returned by the `return` on an earlier line (line breaks do "
                    "not end a statement; write `return;` to return nothing)");
    }

    void if_statement(Block& out) {
        advance();
        Expr condition = parse_expression();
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
        out.emplace_back(
            Stmt::If{std::move(condition), std::move(then_body), std::move(else_body)});
    }

    [[gnu::noinline, gnu::cold]] void note_else() {
        if (kind() == TokenKind::If) {
            note(current().offset,
                 "`else if` is not a chain: this `if` is a separate statement that runs whatever "
                 "the first `if` did (write `else { if ... }`)");
        } else {
            note(current().offset, "expected `{` after `else`, found " + spelling(current()) +
                                       ": the `else` was dropped");
        }
    }

    void while_statement(Block& out) {
        advance();
        Expr condition = parse_expression();
        const std::uint32_t opener = here();
        if (!require(TokenKind::LeftBrace, "`{` after the condition of `while`")) return;
        Block body = braced_rest(opener);
        out.emplace_back(Stmt::While{std::move(condition), std::move(body)});
    }

    void for_statement(Block& out) {
        advance();
        if (!is_name("a name after `for`")) return;
        Symbol variable = current().symbol();
        advance();
        if (!require(TokenKind::In, "`in` after `for NAME`")) return;
        const std::uint32_t at = current().offset;
        Expr iterable = parse_expression();
        const std::uint32_t opener = here();
        if (!require(TokenKind::LeftBrace, "`{` after `for NAME in VALUE`")) return;
        Block body = braced_rest(opener);
        out.emplace_back(Stmt::For{std::move(variable), std::move(iterable), std::move(body), at});
    }

    void match_statement(Block& out) {
        advance();
        Expr subject = parse_expression();
        const std::uint32_t match_opener = here();
        if (!require(TokenKind::LeftBrace, "`{` after the subject of `match`")) return;
        std::vector<MatchArm> arms;
        while (kind() != TokenKind::RightBrace && kind() != TokenKind::Eof) {
            const std::size_t before = position();
            if (findings_ != nullptr && kind() == TokenKind::Comma)
                note(here(), "match arms are not separated by `,`: it was skipped (write the arms "
                             "one after another, or end each with `;`)");
            std::optional<Expr> pattern;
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
                ensure_progress(before);
                continue;
            }
            Block body;
            const std::uint32_t opener = here();
            if (expect(TokenKind::LeftBrace)) {
                body = braced_rest(opener);
            } else {
                body.emplace_back(Stmt::Expression{parse_expression()});
                // `1 => a -1 => b`: the body `a - 1` took the next pattern.
                if (findings_ != nullptr && kind() == TokenKind::FatArrow) {
                    note(opener, "this arm's body ran on into the next pattern (`-` or another "
                                 "operator joined them): end the arm with `;`");
                    // The empty pattern before the `=>` is part of this.
                    last_noted_ = here();
                }
            }
            optional_semicolon();
            arms.push_back(MatchArm{std::move(pattern), std::move(body)});
        }
        close(TokenKind::RightBrace, match_opener, "{");
        out.emplace_back(Stmt::Match{std::move(subject), std::move(arms)});
    }

    void try_statement(Block& out) {
        advance();
        std::uint32_t opener = here();
        if (!require(TokenKind::LeftBrace, "`{` after `try`")) return;
        Block body = braced_rest(opener);
        if (!require(TokenKind::Catch, "`catch NAME { ... }` after the body of `try`")) return;
        if (!is_name("a name after `catch` (`catch NAME { ... }`)")) return;
        Symbol error_name = current().symbol();
        advance();
        opener = here();
        if (!require(TokenKind::LeftBrace, "`{` after `catch NAME`")) return;
        Block handler = braced_rest(opener);
        out.emplace_back(
            Stmt::TryCatch{std::move(body), std::move(error_name), std::move(handler)});
    }

    void global_statement(Block& out) {
        advance();
        if (!is_name("a name after `global`")) return;
        Symbol name = current().symbol();
        advance();
        optional_semicolon();
        out.emplace_back(Stmt::Global{std::move(name)});
    }

    // ---- expressions --------------------------------------------------------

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
    int infix_level() const {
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

    Expr parse_expression() { return parse_binary(1); }

    // Parses an expression made of operators that bind at min_level or
    // tighter. `top` is the level of the loosest operator combined so far:
    // operators are combined from tight to loose, never the other way round,
    // and a second range never joins the first.
    Expr parse_binary(int min_level) {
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
    [[gnu::noinline]] void combine(Expr& left, std::size_t& height, int level) {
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

    Expr parse_primary() {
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

    Expr primary_form() {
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

    [[gnu::noinline, gnu::cold]] void note_no_expression() {
        note(here(), "expected an expression, found " + spelling(current()) + ": read as 0");
    }

    // On entry height_ is the height of `e`; on return, of the whole chain.
    void postfix_chain(Expr& e) {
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
    ExprList parse_arguments() {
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

    Expr dict_literal() {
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
};

} // namespace

Program parse_program(const TokenList& tokens, ParseFindings* findings) {
    return Parser(tokens, findings).program();
}

Program parse_text(std::string_view text, std::size_t piped_from) {
    if (text.size() >= piped_from && TokenPipe::has_second_core()) {
        std::optional<TokenPipe> pipe;
        try {
            pipe.emplace(text);
        } catch (const std::system_error&) {
            // No second thread to be had: read the tokens first.
        }
        if (pipe) return Parser(*pipe).program();
    }
    const TokenList tokens = tokenize(text);
    return parse_program(tokens);
}

} // namespace quillo
