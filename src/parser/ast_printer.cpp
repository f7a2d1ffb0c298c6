/*
 * Renders syntax trees as parenthesised prefix text, with the head of each form first: `a + b * 2`
 * comes out as "(+ a (* b 2))". Printer holds one growing string, `out`. Its expr and stmt members
 * dispatch with std::visit to a node overload for each kind of node, and each overload recurses
 * into its children. Each to_sexpr entry point makes a fresh Printer, walks the tree and moves the
 * text out.
 */
#include "parser/ast_printer.h"

#include <charconv>

namespace quillo {

namespace {

// Maps each operator token to its source spelling, so heads read as written; any other kind falls
// back to token_kind_name. Compound assignments use it too, giving "(+= x 1)".
std::string_view op_text(TokenKind k) {
    switch (k) {
    case TokenKind::Or: return "or";
    case TokenKind::And: return "and";
    case TokenKind::Equal: return "==";
    case TokenKind::NotEqual: return "!=";
    case TokenKind::Less: return "<";
    case TokenKind::Greater: return ">";
    case TokenKind::LessEqual: return "<=";
    case TokenKind::GreaterEqual: return ">=";
    case TokenKind::Plus: return "+";
    case TokenKind::Minus: return "-";
    case TokenKind::Star: return "*";
    case TokenKind::Slash: return "/";
    case TokenKind::Percent: return "%";
    case TokenKind::Power: return "**";
    case TokenKind::Not: return "not";
    case TokenKind::PlusAssign: return "+=";
    case TokenKind::MinusAssign: return "-=";
    case TokenKind::StarAssign: return "*=";
    case TokenKind::SlashAssign: return "/=";
    default: return token_kind_name(k);
    }
}

struct Printer {
    std::string out;

    void expr(const Expr& e) {
        std::visit([this](const auto& n) { node(n); }, e.node);
    }
    // Integers print bare, so a float needs a marker to tell it apart.
    void node(const Expr::Number& n) { out += std::to_string(n.value); }
    void node(const Expr::Float& n) {
        char buf[64];
        // With no format given, to_chars writes the shortest text that reads back as the same
        // double, so 2.0 prints as "2". The "(float 2)" wrapper keeps it distinct from the integer
        // 2.
        auto r = std::to_chars(buf, buf + sizeof buf, n.value);
        out += "(float ";
        out.append(buf, r.ptr);
        out += ')';
    }
    // The text is quoted, so a string is never confused with a name that has the same spelling.
    void node(const Expr::String& n) { append_quoted(out, n.text.text()); }
    void node(const Expr::Boolean& n) { out += n.value ? "true" : "false"; }
    void node(const Expr::Identifier& n) { out += n.name.text(); }
    void node(const Expr::Binary& n) {
        out += '(';
        out += op_text(n.op.kind);
        out += ' ';
        expr(*n.left);
        out += ' ';
        expr(*n.right);
        out += ')';
    }
    void node(const Expr::Unary& n) {
        // Only Minus prints as "neg"; every other prefix operator prints as "not".
        out += n.op.kind == TokenKind::Minus ? "(neg " : "(not ";
        expr(*n.operand);
        out += ')';
    }
    // A space goes before each element rather than between them, so "(array" and "(call f" need no
    // trailing space. An empty list gives "(array)" or "(call f)".
    void list(const ExprList& xs) {
        for (const Expr& x : xs) {
            out += ' ';
            expr(x);
        }
    }
    void node(const Expr::Call& n) {
        out += "(call ";
        out += n.name.text();
        list(n.args);
        out += ')';
    }
    void node(const Expr::Array& n) {
        out += "(array";
        list(n.elements);
        out += ')';
    }
    void node(const Expr::Dict& n) {
        out += "(dict";
        // Each entry prints as a bare key and its value in their own parentheses: {a: 1, b: 2}
        // gives "(dict (a 1) (b 2))".
        for (const DictEntry& d : n.entries) {
            out += " (";
            out += d.key.text();
            out += ' ';
            expr(*d.value);
            out += ')';
        }
        out += ')';
    }
    void node(const Expr::Index& n) {
        out += "(index ";
        expr(*n.object);
        out += ' ';
        expr(*n.index);
        out += ')';
    }
    void node(const Expr::Range& n) {
        out += "(range ";
        expr(*n.start);
        out += ' ';
        expr(*n.end);
        out += ')';
    }

    void block(const Block& b) {
        out += "(block";
        // As in list, a space precedes each statement, so an empty block prints "(block)".
        for (const Stmt& s : b) {
            out += ' ';
            stmt(s);
        }
        out += ')';
    }
    void stmt(const Stmt& s) {
        std::visit([this](const auto& n) { node(n); }, s.node);
    }
    // The shared shape of let, assign and compound assignment: `let x = 1` gives "(let x 1)".
    void named(std::string_view head, Symbol name, const Expr& value) {
        out += '(';
        out += head;
        out += ' ';
        out += name.text();
        out += ' ';
        expr(value);
        out += ')';
    }
    void node(const Stmt::Let& n) { named("let", n.name, n.value); }
    void node(const Stmt::Assign& n) { named("assign", n.name, n.value); }
    void node(const Stmt::CompoundAssign& n) { named(op_text(n.op.kind), n.name, n.value); }
    void node(const Stmt::FunctionDef& n) {
        out += "(def ";
        out += n.name.text();
        out += " (";
        // Parameters are space separated with none before the first, so `def f(a, b)` gives "(def
        // f (a b) (block ...))" and no parameters gives "()".
        for (std::size_t i = 0; i < n.params().size(); ++i) {
            if (i) out += ' ';
            out += n.params()[i].text();
        }
        out += ") ";
        block(n.body());
        out += ')';
    }
    void node(const Stmt::If& n) {
        out += "(if ";
        expr(n.condition);
        out += ' ';
        block(n.then_body);
        // With no else the form has three parts, with one it has four, so the count alone tells
        // them apart.
        if (n.else_body) {
            out += ' ';
            block(*n.else_body);
        }
        out += ')';
    }
    void node(const Stmt::While& n) {
        out += "(while ";
        expr(n.condition);
        out += ' ';
        block(n.body);
        out += ')';
    }
    void node(const Stmt::For& n) {
        out += "(for ";
        out += n.variable.text();
        out += ' ';
        expr(n.iterable);
        out += ' ';
        block(n.body);
        out += ')';
    }
    void node(const Stmt::Match& n) {
        out += "(match ";
        expr(n.subject);
        for (const MatchArm& a : n.arms) {
            out += " (arm ";
            // An arm with no pattern is a catch-all and prints as `_`.
            if (a.pattern) {
                expr(*a.pattern);
            } else {
                out += '_';
            }
            out += ' ';
            block(a.body);
            out += ')';
        }
        out += ')';
    }
    void node(const Stmt::TryCatch& n) {
        out += "(try ";
        block(n.body);
        out += ' ';
        out += n.error_name.text();
        out += ' ';
        block(n.handler);
        out += ')';
    }
    void node(const Stmt::Return& n) {
        out += "(return";
        // A bare return prints "(return)".
        if (n.value) {
            out += ' ';
            expr(*n.value);
        }
        out += ')';
    }
    void node(const Stmt::Break&) { out += "(break)"; }
    void node(const Stmt::Continue&) { out += "(continue)"; }
    void node(const Stmt::Global& n) {
        out += "(global ";
        out += n.name.text();
        out += ')';
    }
    void node(const Stmt::Expression& n) {
        out += "(expr ";
        expr(n.expr);
        out += ')';
    }
};

} // namespace

std::string to_sexpr(const Expr& e) {
    Printer p;
    p.expr(e);
    // p.out is a member, not a local, so returning it by name would copy it; the std::move avoids
    // that.
    return std::move(p.out);
}

std::string to_sexpr(const Stmt& s) {
    Printer p;
    p.stmt(s);
    return std::move(p.out);
}

std::string to_sexpr(const Block& b) {
    Printer p;
    p.block(b);
    return std::move(p.out);
}

std::string to_sexpr(const Program& prog) {
    Printer p;
    // Statements go one to a line, with no newline before the first or after the last; an empty
    // program gives an empty string.
    for (std::size_t i = 0; i < prog.statements.size(); ++i) {
        if (i) p.out += '\n';
        p.stmt(prog.statements[i]);
    }
    return std::move(p.out);
}

} // namespace quillo
