// The code tree: the form in which the interpreter runs a program.
//
// Before a program (or one interactive input) runs, its syntax tree is
// translated once into a tree of code nodes. Each node knows how to run
// itself, names are already interned, the built-in a call names is already
// known, literals are ready-made values, operands keep the shape they have
// (a name, a literal or another node; see operator_nodes.h), and common
// statements get nodes of their own (in-place updates, a `for` over a
// range). The nodes live in expression_nodes.cpp, operator_nodes.cpp,
// statement_nodes.cpp and update_nodes.cpp. Running the code tree does
// exactly what the syntax tree says, in the same order, with the same
// results; it only avoids deciding the same things again on every visit.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "interpreter/builtin_interface.h"
#include "interpreter/value.h"
#include "lexer/symbol.h"
#include "parser/ast.h"

namespace quillo {

class Interpreter;
class Warnings;

// An expression node.
struct ExprNode : ArgumentCode {
    virtual ~ExprNode() = default;
    // eval() (from ArgumentCode) gives the value; each node implements
    // eval_raw.
    // The truth of the value, for conditions; comparisons answer directly.
    virtual bool test(Interpreter& in) const { return is_truthy(eval(in)); }
};

using ExprPtr = std::unique_ptr<ExprNode>;

// The argument expressions of a built-in call, which hands them to the
// built-in as Arguments (see builtin_interface.h).
class ArgumentNodes {
  public:
    ArgumentNodes() = default;
    explicit ArgumentNodes(std::vector<ExprPtr> nodes) : nodes_(std::move(nodes)) {
        codes_.reserve(nodes_.size());
        for (const ExprPtr& node : nodes_)
            codes_.push_back(node.get());
    }
    std::size_t size() const { return nodes_.size(); }
    const ExprNode& operator[](std::size_t i) const { return *nodes_[i]; }
    Arguments arguments(Interpreter& in) const {
        return Arguments(in, codes_.data(), codes_.size());
    }

  private:
    std::vector<ExprPtr> nodes_;
    std::vector<const ArgumentCode*> codes_; // the same nodes, as built-ins see them
};

// A statement node.
struct StmtNode {
    // What the hoisting pass of a program run looks at.
    enum class Kind : std::uint8_t { Let, FunctionDef, Other };
    explicit StmtNode(Kind k = Kind::Other) : kind(k) {}
    virtual ~StmtNode() = default;
    virtual void exec(Interpreter& in) const = 0;
    Kind kind;
};

using StmtPtr = std::unique_ptr<StmtNode>;
using CodeBlock = std::vector<StmtPtr>;

// A user function ready to run: its parameter names and compiled body.
// Function values share it (it never changes); it keeps the source code it
// came from alive.
struct CompiledFunction {
    std::shared_ptr<const FunctionCode> source;
    std::vector<std::uint32_t> param_ids; // the parameters' symbol ids
    CodeBlock body;
    const std::vector<Symbol>& params() const { return source->params; }
};

// While code is compiled for a run with warnings (see warnings.h), the
// Warnings it reports to; null otherwise. Compilation then makes watched
// nodes (watch_nodes.cpp) wherever a hidden null can arise, and no node
// that reads a name or applies an operator in place, so that every such
// null passes a watched node.
Warnings* compiling_watched();

// Makes the compilations in its lifetime watched ones (for non-null
// warnings).
class WatchedCompile {
  public:
    explicit WatchedCompile(Warnings* warnings);
    ~WatchedCompile();
    WatchedCompile(const WatchedCompile&) = delete;
    WatchedCompile& operator=(const WatchedCompile&) = delete;

  private:
    Warnings* saved_;
};

// The watched forms of the expressions that can yield a hidden null (null
// for the others).
ExprPtr compile_watched_expr(const Expr& expr, Warnings& warnings);
// A `for` statement's watched form.
StmtPtr compile_watched_for(const Stmt::For& loop, Warnings& warnings);

// The turns of a `for`: the variable takes each element of the array (or
// each number of the range from `from`, `length` of them) and the body
// runs, until a turn ends the loop. Shared by the ordinary and the watched
// `for` nodes.
void loop_over_array(Interpreter& in, std::uint32_t variable, const Value& array,
                     const CodeBlock& body);
void loop_over_range(Interpreter& in, std::uint32_t variable, std::int64_t from,
                     std::uint64_t length, const CodeBlock& body);

// Translates syntax into code.
ExprPtr compile_expr(const Expr& expr);
std::vector<ExprPtr> compile_list(const ExprList& exprs);
StmtPtr compile_stmt(const Stmt& stmt);
CodeBlock compile_block(const Block& block);
std::shared_ptr<const CompiledFunction> compile_function(std::shared_ptr<const FunctionCode> code);

} // namespace quillo
