// The syntax tree: the hand-over between the parser and the interpreter.
//
// Every node owns its children. Names (of variables, functions, parameters
// and dict keys) are interned symbols. Copying a node copies its whole subtree
// (`Box` below copies what it points to), with one exception: the parameter
// names and body of a function definition live in an immutable
// `FunctionCode` held through a shared pointer. The tree is never changed
// after parsing, so a function value can share that code with the tree (and
// keep it alive after the program it came from has been released) instead of
// copying the body; sharing an immutable object is indistinguishable from
// owning a copy of it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "lexer/token.h"
#include "parser/node_pool.h"

namespace quillo {

// Source positions. The nodes whose evaluation can yield null for a
// reason the language does not show (a name, an operator, a call, an index,
// a range, a `for`) keep the byte offset in the program's text where they
// were written: operators in their token, the others in an `offset`
// field. Only diagnostics read them (--check and --warn), and they are not
// part of a node's equality.

// An exclusively owned single child with value semantics: copying a Box
// copies the object it holds. Never empty once constructed.
template <typename T> class Box {
  public:
    Box(T&& value) : ptr_(std::make_unique<T>(std::move(value))) {}
    Box(const T& value) : ptr_(std::make_unique<T>(value)) {}
    Box(const Box& other) : ptr_(std::make_unique<T>(*other.ptr_)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) ptr_ = std::make_unique<T>(*other.ptr_);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    T& operator*() { return *ptr_; }
    const T& operator*() const { return *ptr_; }
    T* operator->() { return ptr_.get(); }
    const T* operator->() const { return ptr_.get(); }
    bool operator==(const Box& other) const { return *ptr_ == *other.ptr_; }

  private:
    std::unique_ptr<T> ptr_;
};

struct Expr;
struct Stmt;

// The expressions of a call's argument list or an array literal, in order:
// a std::vector<Expr> in sixteen bytes instead of twenty-four (its length
// and room are 32-bit), so that a call, with its name, list and position,
// is no larger than the other expressions. A list longer than 2^32 - 1
// (which no memory could hold) throws std::length_error.
class ExprList {
  public:
    ExprList() = default;
    ExprList(std::initializer_list<Expr> items);
    ExprList(const ExprList& other);
    ExprList(ExprList&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
          capacity_(std::exchange(other.capacity_, 0)) {}
    ExprList& operator=(ExprList other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
        return *this;
    }
    ~ExprList();

    void push_back(Expr&& e);
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Expr* begin() const { return data_; }
    const Expr* end() const;
    const Expr& operator[](std::size_t i) const;
    Expr& operator[](std::size_t i);
    bool operator==(const ExprList& other) const;

  private:
    Expr* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
};

// True when T is one of the alternatives of the variant V.
template <typename T, typename V> struct IsAlternative;
template <typename T, typename... Ts> struct IsAlternative<T, std::variant<Ts...>> {
    static constexpr bool value = (std::is_same_v<T, Ts> || ...);
};

// An ordered list of statements; may be empty.
using Block = std::vector<Stmt>;

struct DictEntry {
    Symbol key; // an identifier's text, as written
    Box<Expr> value;
    bool operator==(const DictEntry&) const;
};

struct Expr {
    struct Number {
        std::int64_t value;
        bool operator==(const Number&) const = default;
    };
    struct Float {
        double value;
        // Bitwise comparison keeps tree equality reflexive for NaN.
        bool operator==(const Float& o) const;
    };
    struct String {
        Symbol text; // interned, so equal literals share one text
        bool operator==(const String&) const = default;
    };
    struct Boolean {
        bool value;
        bool operator==(const Boolean&) const = default;
    };
    struct Identifier {
        Symbol name;
        std::uint32_t offset = 0;
        bool operator==(const Identifier& o) const { return name == o.name; }
    };
    struct Binary {
        Box<Expr> left;
        Token op;
        Box<Expr> right;
        bool operator==(const Binary&) const = default;
    };
    struct Unary {
        Token op;
        Box<Expr> operand;
        bool operator==(const Unary&) const = default;
    };
    struct Call {
        Symbol name;
        ExprList args;
        std::uint32_t offset = 0; // of the name
        bool operator==(const Call& o) const { return name == o.name && args == o.args; }
    };
    struct Array {
        ExprList elements;
        bool operator==(const Array&) const = default;
    };
    struct Dict {
        std::vector<DictEntry> entries;
        bool operator==(const Dict&) const = default;
    };
    struct Index {
        Box<Expr> object;
        Box<Expr> index;
        std::uint32_t offset = 0; // of the `[` or `.`
        bool operator==(const Index& o) const { return object == o.object && index == o.index; }
    };
    struct Range {
        Box<Expr> start;
        Box<Expr> end;
        std::uint32_t offset = 0; // of the `..`
        bool operator==(const Range& o) const { return start == o.start && end == o.end; }
    };

    // Alternatives in the canonical variant order.
    using Node = std::variant<Number, Float, String, Boolean, Identifier, Binary, Unary, Call,
                              Array, Dict, Index, Range>;
    Node node;

    // A node is made from exactly one of its alternatives.
    template <typename T>
    requires(IsAlternative<T, Node>::value) Expr(T n) : node(std::move(n)) {}
    bool operator==(const Expr&) const = default;

    // Boxed expressions (every operand of an operator, index and range)
    // live in the node pool.
    static void* operator new(std::size_t bytes) { return NodePool::allocate(bytes); }
    static void operator delete(void* node, std::size_t bytes) noexcept {
        NodePool::release(node, bytes);
    }
};
static_assert(sizeof(Expr) <= NodePool::kBlockBytes);
static_assert(sizeof(Expr::Call) <= 32, "a call fits the size of the other expressions");

inline ExprList::ExprList(std::initializer_list<Expr> items) {
    for (const Expr& e : items)
        push_back(Expr(e));
}

inline ExprList::ExprList(const ExprList& other) {
    for (const Expr& e : other)
        push_back(Expr(e));
}

inline const Expr* ExprList::end() const {
    return data_ + size_;
}

inline const Expr& ExprList::operator[](std::size_t i) const {
    return data_[i];
}

inline Expr& ExprList::operator[](std::size_t i) {
    return data_[i];
}

inline ExprList::~ExprList() {
    for (std::uint32_t i = 0; i < size_; ++i)
        data_[i].~Expr();
    std::allocator<Expr>().deallocate(data_, capacity_);
}

inline void ExprList::push_back(Expr&& e) {
    if (size_ == capacity_) {
        if (capacity_ == UINT32_MAX) throw std::length_error("expression list too long");
        const std::uint32_t room =
            capacity_ == 0 ? 1 : (capacity_ > UINT32_MAX / 2 ? UINT32_MAX : capacity_ * 2);
        Expr* bigger = std::allocator<Expr>().allocate(room);
        for (std::uint32_t i = 0; i < size_; ++i) {
            std::construct_at(&bigger[i], std::move(data_[i]));
            data_[i].~Expr();
        }
        std::allocator<Expr>().deallocate(data_, capacity_);
        data_ = bigger;
        capacity_ = room;
    }
    std::construct_at(&data_[size_], std::move(e));
    ++size_;
}

inline bool ExprList::operator==(const ExprList& other) const {
    return std::equal(begin(), end(), other.begin(), other.end());
}

// The parameter names and body of a function definition. Immutable once
// built; shared between the definition and the function values made from it.
struct FunctionCode {
    std::vector<Symbol> params;
    Block body;
    bool operator==(const FunctionCode&) const;
};

struct MatchArm {
    std::optional<Expr> pattern; // absent: the wildcard `_`
    Block body;
    bool operator==(const MatchArm&) const;
};

struct Stmt {
    struct Let {
        Symbol name;
        Expr value;
        bool operator==(const Let&) const = default;
    };
    struct Assign {
        Symbol name;
        Expr value;
        std::uint32_t offset = 0; // of the name
        bool operator==(const Assign& o) const { return name == o.name && value == o.value; }
    };
    struct CompoundAssign {
        Token op;
        Symbol name;
        Expr value;
        std::uint32_t offset = 0; // of the name
        bool operator==(const CompoundAssign& o) const {
            return op == o.op && name == o.name && value == o.value;
        }
    };
    struct FunctionDef {
        Symbol name;
        std::shared_ptr<const FunctionCode> code;
        const std::vector<Symbol>& params() const { return code->params; }
        const Block& body() const { return code->body; }
        bool operator==(const FunctionDef& o) const { return name == o.name && *code == *o.code; }
    };
    struct If {
        Expr condition;
        Block then_body;
        std::optional<Block> else_body;
        bool operator==(const If&) const;
    };
    struct While {
        Expr condition;
        Block body;
        bool operator==(const While&) const;
    };
    struct For {
        Symbol variable;
        Expr iterable;
        Block body;
        std::uint32_t offset = 0; // of the iterable
        bool operator==(const For&) const;
    };
    struct Match {
        Expr subject;
        std::vector<MatchArm> arms;
        bool operator==(const Match&) const;
    };
    struct TryCatch {
        Block body;
        Symbol error_name;
        Block handler;
        bool operator==(const TryCatch&) const;
    };
    struct Return {
        std::optional<Expr> value;
        bool operator==(const Return&) const = default;
    };
    struct Break {
        bool operator==(const Break&) const = default;
    };
    struct Continue {
        bool operator==(const Continue&) const = default;
    };
    struct Global {
        Symbol name;
        bool operator==(const Global&) const = default;
    };
    struct Expression {
        Expr expr;
        bool operator==(const Expression&) const = default;
    };

    using Node = std::variant<Let, Assign, CompoundAssign, FunctionDef, If, While, For, Match,
                              TryCatch, Return, Break, Continue, Global, Expression>;
    Node node;

    template <typename T>
    requires(IsAlternative<T, Node>::value) Stmt(T n) : node(std::move(n)) {}
    bool operator==(const Stmt&) const = default;
};

// The top-level statements of a parsed program, in source order.
struct Program {
    Block statements;
    // True when the input nested deeper than the parser follows (see
    // kMaxNesting): the statements are then not the program as written,
    // and it must not be run.
    bool too_deep = false;
    bool operator==(const Program&) const = default;
};

// Calls f on each expression directly inside `expr` (operands, arguments,
// elements, entry values), in order. E is Expr or const Expr.
template <typename E, typename F> void for_each_child(E& expr, F&& f) {
    std::visit(
        [&](auto& n) {
            using T = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<T, Expr::Binary>) {
                f(*n.left);
                f(*n.right);
            } else if constexpr (std::is_same_v<T, Expr::Unary>) {
                f(*n.operand);
            } else if constexpr (std::is_same_v<T, Expr::Call>) {
                for (std::size_t i = 0; i < n.args.size(); ++i)
                    f(n.args[i]);
            } else if constexpr (std::is_same_v<T, Expr::Array>) {
                for (std::size_t i = 0; i < n.elements.size(); ++i)
                    f(n.elements[i]);
            } else if constexpr (std::is_same_v<T, Expr::Dict>) {
                for (auto& d : n.entries)
                    f(*d.value);
            } else if constexpr (std::is_same_v<T, Expr::Index>) {
                f(*n.object);
                f(*n.index);
            } else if constexpr (std::is_same_v<T, Expr::Range>) {
                f(*n.start);
                f(*n.end);
            }
        },
        expr.node);
}

// Calls on_expr on each expression and on_block on each block directly
// inside `stmt`, in the order they run. A `def`'s body is another
// function's, not a part. S is Stmt or const Stmt.
template <typename S, typename OnExpr, typename OnBlock>
void for_each_part(S& stmt, OnExpr&& on_expr, OnBlock&& on_block) {
    std::visit(
        [&](auto& n) {
            using T = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<T, Stmt::Let> || std::is_same_v<T, Stmt::Assign> ||
                          std::is_same_v<T, Stmt::CompoundAssign>) {
                on_expr(n.value);
            } else if constexpr (std::is_same_v<T, Stmt::If>) {
                on_expr(n.condition);
                on_block(n.then_body);
                if (n.else_body) on_block(*n.else_body);
            } else if constexpr (std::is_same_v<T, Stmt::While>) {
                on_expr(n.condition);
                on_block(n.body);
            } else if constexpr (std::is_same_v<T, Stmt::For>) {
                on_expr(n.iterable);
                on_block(n.body);
            } else if constexpr (std::is_same_v<T, Stmt::Match>) {
                on_expr(n.subject);
                for (auto& arm : n.arms) {
                    if (arm.pattern) on_expr(*arm.pattern);
                    on_block(arm.body);
                }
            } else if constexpr (std::is_same_v<T, Stmt::TryCatch>) {
                on_block(n.body);
                on_block(n.handler);
            } else if constexpr (std::is_same_v<T, Stmt::Return>) {
                if (n.value) on_expr(*n.value);
            } else if constexpr (std::is_same_v<T, Stmt::Expression>) {
                on_expr(n.expr);
            }
        },
        stmt.node);
}

// Copies a function definition's code into a new, unshared FunctionCode.
// Plain copies of a Stmt share the (immutable) code; this is the deep copy
// for callers that need their own.
std::shared_ptr<const FunctionCode> deep_copy(const FunctionCode& code);

} // namespace quillo
