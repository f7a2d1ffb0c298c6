#include "checker/check.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <variant>

#include "interpreter/builtin_interface.h"
#include "interpreter/warnings.h"
#include "lexer/lexer.h"
#include "parser/parser.h"

namespace quillo {

namespace {

// Two passes over the tree: the first collects every name the program
// binds anywhere, the second looks at every name it reads or calls.
class TreeCheck {
  public:
    explicit TreeCheck(Diagnostics& out) : out_(out) {}

    void run(const Program& program, const std::vector<std::uint32_t>& starts) {
        bind_block(program.statements);
        use_block(program.statements);
        skipped_by_main(program, starts);
        assigned_only(program.statements);
    }

  private:
    Diagnostics& out_;
    std::unordered_set<std::uint32_t> bound_; // symbol ids
    std::unordered_set<std::uint32_t> reported_;
    std::unordered_set<std::uint32_t> read_;     // names read or called anywhere
    std::unordered_set<std::uint32_t> declared_; // names bound other than by assignment

    // ---- the names a program binds ------------------------------------

    void bind_block(const Block& block) {
        for (const Stmt& s : block)
            bind_stmt(s);
    }
    void bind_stmt(const Stmt& stmt) {
        std::visit(
            [&](const auto& s) {
                using T = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<T, Stmt::Let>) {
                    declare(s.name);
                } else if constexpr (std::is_same_v<T, Stmt::Assign> ||
                                     std::is_same_v<T, Stmt::CompoundAssign>) {
                    bound_.insert(s.name.id());
                } else if constexpr (std::is_same_v<T, Stmt::Global>) {
                    declared_.insert(s.name.id());
                } else if constexpr (std::is_same_v<T, Stmt::FunctionDef>) {
                    declare(s.name);
                    for (const Symbol& p : s.params())
                        declare(p);
                    bind_block(s.body());
                } else if constexpr (std::is_same_v<T, Stmt::If>) {
                    bind_block(s.then_body);
                    if (s.else_body) bind_block(*s.else_body);
                } else if constexpr (std::is_same_v<T, Stmt::While>) {
                    bind_block(s.body);
                } else if constexpr (std::is_same_v<T, Stmt::For>) {
                    declare(s.variable);
                    bind_block(s.body);
                } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                    for (const MatchArm& arm : s.arms)
                        bind_block(arm.body);
                } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                    declare(s.error_name);
                    bind_block(s.body);
                    bind_block(s.handler);
                }
            },
            stmt.node);
    }

    void declare(Symbol name) {
        bound_.insert(name.id());
        declared_.insert(name.id());
    }

    // ---- the names a program reads and calls -----------------------------

    void use_block(const Block& block) {
        for (const Stmt& s : block)
            use_stmt(s);
    }
    void use_stmt(const Stmt& stmt) {
        if (const auto* def = std::get_if<Stmt::FunctionDef>(&stmt.node)) {
            use_block(def->body());
            return;
        }
        for_each_part(
            stmt, [&](const Expr& e) { use(e); }, [&](const Block& b) { use_block(b); });
    }

    void use(const Expr& expr) {
        if (const auto* id = std::get_if<Expr::Identifier>(&expr.node)) {
            read_.insert(id->name.id());
            if (!bound_.contains(id->name.id())) unbound(id->name, id->offset, false);
        } else if (const auto* b = std::get_if<Expr::Binary>(&expr.node)) {
            if (b->op.kind == TokenKind::Equal || b->op.kind == TokenKind::NotEqual)
                compares_with_null(*b);
        } else if (const auto* c = std::get_if<Expr::Call>(&expr.node)) {
            call(*c);
        }
        for_each_child(expr, [&](const Expr& child) { use(child); });
    }

    void call(const Expr::Call& e) {
        read_.insert(e.name.id());
        const BuiltinEntry* builtin = builtin_named(e.name.text());
        // A name of the extended library that the program binds itself
        // calls the program's variable.
        if (builtin != nullptr && builtin->extended && bound_.contains(e.name.id()))
            builtin = nullptr;
        if (builtin != nullptr) {
            if (e.args.size() < builtin->minimum) {
                out_.push_back(Diagnostic{e.offset, arity_message(*builtin, e.args.size()) +
                                                        " and evaluates none of them"});
            }
            return;
        }
        if (!bound_.contains(e.name.id())) unbound(e.name, e.offset, true);
    }

    // `x == null`: null compares with nothing, so the test is never true
    // (and `!=` never true either).
    void compares_with_null(const Expr::Binary& e) {
        for (const Expr* side : {&*e.left, &*e.right}) {
            const auto* id = std::get_if<Expr::Identifier>(&side->node);
            if (id == nullptr || id->name != "null" || bound_.contains(id->name.id())) continue;
            out_.push_back(Diagnostic{e.op.offset, std::string("a comparison with null is null, "
                                                               "never true: ") +
                                                       kNullTest + " instead"});
            return;
        }
    }

    // Each unbound name is reported where it is first used. `null` is no
    // keyword, but reading the name (never bound) is the way to write null.
    void unbound(Symbol name, std::uint32_t offset, bool called) {
        if (!called && name == "null") return;
        if (!reported_.insert(name.id()).second) return;
        const std::string code = "`" + name.text() + "`";
        std::string message;
        if (called) {
            message = code +
                      " is called but defined nowhere (no `def` or variable has this "
                      "name, and it is no built-in): the call yields null" +
                      call_hint(name.text());
        } else {
            message = code + " is never given a value anywhere in the program: it reads as null";
        }
        out_.push_back(Diagnostic{offset, std::move(message)});
    }

    // `totl = total + x`: a name that is only ever assigned (never read,
    // and bound by no `let`, parameter, `for`, `catch` or `def`) is most
    // likely a misspelling of another. Reported at its first assignment.
    void assigned_only(const Block& block) {
        for (const Stmt& stmt : block) {
            std::visit(
                [&](const auto& s) {
                    using T = std::decay_t<decltype(s)>;
                    if constexpr (std::is_same_v<T, Stmt::Assign> ||
                                  std::is_same_v<T, Stmt::CompoundAssign>) {
                        const std::uint32_t id = s.name.id();
                        if (read_.contains(id) || declared_.contains(id)) return;
                        if (!reported_.insert(id).second) return;
                        out_.push_back(Diagnostic{
                            s.offset, "`" + s.name.text() +
                                          "` is assigned here but never read or declared "
                                          "anywhere: is it a misspelt name?"});
                    } else if constexpr (std::is_same_v<T, Stmt::FunctionDef>) {
                        assigned_only(s.body());
                    } else if constexpr (std::is_same_v<T, Stmt::If>) {
                        assigned_only(s.then_body);
                        if (s.else_body) assigned_only(*s.else_body);
                    } else if constexpr (std::is_same_v<T, Stmt::While> ||
                                         std::is_same_v<T, Stmt::For>) {
                        assigned_only(s.body);
                    } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                        for (const MatchArm& arm : s.arms)
                            assigned_only(arm.body);
                    } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                        assigned_only(s.body);
                        assigned_only(s.handler);
                    }
                },
                stmt.node);
        }
    }

    // With a `main`, the run binds the top-level `let`s and `def`s and calls
    // `main`: no other top-level statement runs.
    void skipped_by_main(const Program& program, const std::vector<std::uint32_t>& starts) {
        bool has_main = false;
        for (const Stmt& s : program.statements) {
            if (const auto* def = std::get_if<Stmt::FunctionDef>(&s.node))
                has_main = has_main || def->name == "main";
        }
        if (!has_main) return;
        for (std::size_t i = 0; i < program.statements.size() && i < starts.size(); ++i) {
            const Stmt::Node& node = program.statements[i].node;
            if (std::holds_alternative<Stmt::Let>(node) ||
                std::holds_alternative<Stmt::FunctionDef>(node))
                continue;
            out_.push_back(Diagnostic{
                starts[i], "this statement never runs: the program defines `main`, so only "
                           "the top-level `let` and `def` statements take effect before it is "
                           "called"});
        }
    }
};

// Where the string that begins at `open` ends: the offset of its closing
// quote, or the end of the text; `lines` tells whether it spans lines.
std::size_t string_end(std::string_view text, std::size_t open, bool& lines) {
    lines = false;
    std::size_t i = open + 1;
    while (i < text.size() && text[i] != '"') {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '\n')
            lines = true;
        ++i;
    }
    return std::min(i, text.size());
}

// A string whose closing quote was left out runs on to the next `"`, where
// the next string was meant to begin; from there the program is read
// inside out, and the string left open at the end is a later one. When
// the string just before the one left open spans lines, that is the
// mistake: it is reported at its opening quote, and nothing from there on
// is (the names and forms after it are really text, and text is code).
void blame_open_string(std::string_view text, const TokenList& tokens, Diagnostics& out) {
    static constexpr std::string_view kOpen = "this string is never closed";
    const auto open = std::find_if(out.begin(), out.end(), [](const Diagnostic& d) {
        return std::string_view(d.message).starts_with(kOpen);
    });
    if (open == out.end()) return;
    const Token* before = nullptr;
    for (const Token& token : tokens) {
        if (token.offset >= open->offset) break;
        if (token.kind == TokenKind::String) before = &token;
    }
    bool lines = false;
    if (before == nullptr) return;
    const std::size_t close = string_end(text, before->offset, lines);
    if (!lines || close >= open->offset) return;
    const std::uint32_t at = before->offset;
    // A bracket opened before it on its line was closed inside the string.
    const std::size_t line_start =
        text.rfind('\n', at) == std::string_view::npos ? 0 : text.rfind('\n', at) + 1;
    std::erase_if(out, [&](const Diagnostic& d) {
        const std::string_view m = d.message;
        return d.offset >= at || (d.offset >= line_start && m.starts_with("this `") &&
                                  m.ends_with("is never closed"));
    });
    const auto line =
        1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(close), '\n');
    out.push_back(Diagnostic{at, "this string is never closed on its line: it runs on to the `\"` "
                                 "on line " +
                                     std::to_string(line) +
                                     ", and what follows is read as code (is a closing `\"` "
                                     "missing?)"});
}

} // namespace

Diagnostics check_program(std::string_view text) {
    ParseFindings findings{text, {}, {}};
    const TokenList tokens = tokenize(text, &findings.list);
    const Program program = parse_program(tokens, &findings);
    Diagnostics out = std::move(findings.list);
    if (!program.too_deep) TreeCheck(out).run(program, findings.statement_starts);
    blame_open_string(text, tokens, out);
    std::stable_sort(out.begin(), out.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.offset < b.offset; });
    return out;
}

} // namespace quillo
