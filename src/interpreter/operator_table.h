// The binary operators of the language, one row each.
//
// Everything in the interpreter that lists operators is derived from this
// table: the general rule's dispatch (operators.cpp), the operator nodes
// and the shapes statements compute inline (operator_nodes.h), the watched
// operators, the in-place updates and the compound assignments. Adding an
// operator is one row here and its rule in arithmetic.h (and its place in
// the grammar's precedence).
#pragma once

#include <string_view>
#include <utility>

#include "lexer/token.h"

namespace quillo {

// What an operator does with the kinds it takes.
enum class OperatorClass : unsigned char {
    Arithmetic, // two integers or two floats make a number
    Comparison, // two integers or two floats (and more, below) make a truth
    Logic,      // two booleans make a boolean
};

struct OperatorRow {
    TokenKind token;
    std::string_view spelling;
    OperatorClass kind;
    bool texts;    // it takes two texts (joins or compares them)
    bool booleans; // it takes two booleans
    // The compound assignment that applies it (`+=`), or Eof for none.
    TokenKind compound;
    // Whether a statement may compute it inline on two integers or two
    // floats: its rule for them makes no call.
    bool inline_rule;
};

// X(token, spelling, class, texts, booleans, compound, inline_rule)
#define QUILLO_OPERATORS(X)                                                                        \
    X(Plus, "+", Arithmetic, true, false, PlusAssign, true)                                        \
    X(Minus, "-", Arithmetic, false, false, MinusAssign, true)                                     \
    X(Star, "*", Arithmetic, false, false, StarAssign, true)                                       \
    X(Slash, "/", Arithmetic, false, false, SlashAssign, true)                                     \
    X(Percent, "%", Arithmetic, false, false, Eof, true)                                           \
    X(Power, "**", Arithmetic, false, false, Eof, false)                                           \
    X(Less, "<", Comparison, false, false, Eof, true)                                              \
    X(Greater, ">", Comparison, false, false, Eof, true)                                           \
    X(LessEqual, "<=", Comparison, false, false, Eof, true)                                        \
    X(GreaterEqual, ">=", Comparison, false, false, Eof, true)                                     \
    X(Equal, "==", Comparison, true, true, Eof, true)                                              \
    X(NotEqual, "!=", Comparison, true, true, Eof, true)                                           \
    X(And, "and", Logic, false, true, Eof, true)                                                   \
    X(Or, "or", Logic, false, true, Eof, true)

#define QUILLO_OPERATOR_ROW(TOKEN, SPELLING, CLASS, TEXTS, BOOLEANS, COMPOUND, INLINE)             \
    OperatorRow{TokenKind::TOKEN,    SPELLING, OperatorClass::CLASS, TEXTS, BOOLEANS,              \
                TokenKind::COMPOUND, INLINE},
inline constexpr OperatorRow kOperators[] = {QUILLO_OPERATORS(QUILLO_OPERATOR_ROW)};
#undef QUILLO_OPERATOR_ROW

// The row of an operator token, or nullptr for a token that is none.
constexpr const OperatorRow* operator_row(TokenKind token) {
    for (const OperatorRow& row : kOperators) {
        if (row.token == token) return &row;
    }
    return nullptr;
}

// The row of an operator known at compile time.
template <TokenKind Op> inline constexpr OperatorRow kRow = *operator_row(Op);

template <TokenKind Op>
inline constexpr bool kIsComparison = kRow<Op>.kind == OperatorClass::Comparison;
// Whether Op has a rule for two integers and for two floats.
template <TokenKind Op> inline constexpr bool kIsNumeric = kRow<Op>.kind != OperatorClass::Logic;

// Whether an operator is applied by a compound assignment (`+=`).
constexpr bool is_compound(const OperatorRow& row) {
    return row.compound != TokenKind::Eof;
}
constexpr bool any_operator(const OperatorRow&) {
    return true;
}

// Calls known.template operator()<Op>() for the operator token given at
// run time when its row is one that `Accept` accepts, or other() for any
// other token: a switch over the table, so that code fixing the operator in
// a type needs no list of its own.
template <auto Accept = any_operator, typename Known, typename Other>
decltype(auto) dispatch_operator(TokenKind op, Known&& known, Other&& other) {
    switch (op) {
#define QUILLO_OPERATOR_CASE(TOKEN, ...)                                                           \
    case TokenKind::TOKEN:                                                                         \
        if constexpr (Accept(kRow<TokenKind::TOKEN>)) {                                            \
            return known.template operator()<TokenKind::TOKEN>();                                  \
        }                                                                                          \
        break;
        QUILLO_OPERATORS(QUILLO_OPERATOR_CASE)
#undef QUILLO_OPERATOR_CASE
    default: break;
    }
    return other();
}

// The operator a compound assignment applies (`+=` gives `+`); any other
// token is given back.
constexpr TokenKind compound_operator(TokenKind assign) {
    for (const OperatorRow& row : kOperators) {
        if (row.compound == assign && assign != TokenKind::Eof) return row.token;
    }
    return assign;
}

} // namespace quillo
