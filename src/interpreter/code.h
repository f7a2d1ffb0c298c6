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
#include <optional>
#include <span>
#include <unordered_set>
#include <vector>

#include "interpreter/builtin_interface.h"
#include "interpreter/parameter_slots.h"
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

// A `return` with a value. A call whose body is nothing but this statement
// takes the value from it directly, without the signal a return gives: no
// statement follows that the signal would skip, and a break or continue
// left pending by a call in the value stays pending as it would.
struct ReturnStmt : StmtNode {
    // The value the statement gives back.
    virtual RawValue result(Interpreter& in) const = 0;
};

using StmtPtr = std::unique_ptr<StmtNode>;
using CodeBlock = std::vector<StmtPtr>;

// A user function ready to run: its parameter names and compiled body.
// Function values share it (it never changes); it keeps the source code it
// came from alive.
struct CompiledFunction {
    std::shared_ptr<const FunctionCode> source;
    std::vector<std::uint32_t> param_ids; // the parameters' symbol ids
    // How many parameters live in the frame (see parameter_slots.h): all
    // of them, or none when they are bound through their names.
    std::size_t slots = 0;
    // How many variables live in the frame, after the parameters there.
    std::size_t frame_variables = 0;
    // Both together (0: nothing lives in the frame).
    std::size_t frame_size = 0;
    // The number of arguments that make the whole frame as they are: the
    // parameters', when the frame holds nothing else; otherwise none does.
    std::size_t arguments_frame = SIZE_MAX;
    // The same function with every parameter and variable bound through
    // its name, made when code compiled after the program may read them
    // (see Interpreter::call_by_name).
    mutable std::shared_ptr<const CompiledFunction> by_name;
    CodeBlock body;
    // The body's statement when it is a lone `return` with a value.
    const ReturnStmt* sole_return = nullptr;
    const std::vector<Symbol>& params() const { return source->params; }
};

// What code is compiled for: ordinary code, or, with warnings on (see
// warnings.h), watched code (watch_nodes.cpp). Watched code computes every
// value with the same evaluation as ordinary code and adds a diagnosis
// where a hidden null can arise; it reads names and applies operators
// only in nodes that can report them, so that every such null passes one.
// One compiler serves one program or interactive input; watched nodes keep
// pointers to the warnings and their sites, which must outlive the code.
class Compiler {
  public:
    explicit Compiler(Warnings* warnings = nullptr, const SlotPlan* slots = nullptr,
                      bool calls_keep_variables = false,
                      const std::unordered_set<std::uint32_t>* bound = nullptr)
        : warnings_(warnings), slots_(slots), calls_keep_variables_(calls_keep_variables),
          bound_(bound) {}
    // The warnings watched code reports to; null for ordinary code.
    Warnings* warnings() const { return warnings_; }
    // True when the whole program is known and has no `global` statement:
    // then a call cannot change a variable of its caller (a function's
    // writes bind names in its own call, gone when it returns), so an
    // update of a variable may evaluate a call in its operand and still
    // change the variable in place.
    bool calls_keep_variables() const { return calls_keep_variables_; }
    // True when the whole program is known and no code of it binds the
    // name: then a call of an extended built-in of that name always calls
    // the built-in (see builtin_interface.h).
    bool never_bound(std::uint32_t id) const { return bound_ != nullptr && bound_->count(id) == 0; }
    // The frame position a read of this name reads, when it is a parameter
    // or variable of the function being compiled that lives in the frame.
    std::optional<std::uint32_t> slot_of(std::uint32_t id) const {
        if (layout_ == nullptr) return std::nullopt;
        const auto at = layout_->position.find(id);
        if (at == layout_->position.end()) return std::nullopt;
        return at->second;
    }
    // The frame position of a variable (not a parameter) of the function
    // being compiled, when it lives in the frame: where its writes go.
    std::optional<std::uint32_t> frame_variable(std::uint32_t id) const {
        const std::optional<std::uint32_t> k = slot_of(id);
        if (!k || (layout_->params_in_frame && *k < framed_->params.size())) return std::nullopt;
        return k;
    }
    // Makes `code` the function whose body is being compiled (null for
    // code outside every function), returning the one before.
    const FunctionCode* enter_function(const FunctionCode* code) {
        const FunctionCode* outer = framed_;
        set_layout(code);
        return outer;
    }
    void leave_function(const FunctionCode* outer) { set_layout(outer); }
    // What of the function being compiled lives in its frame; null when
    // nothing does.
    const FrameLayout* frame_layout() const { return layout_; }

  private:
    Warnings* warnings_;
    const SlotPlan* slots_;
    bool calls_keep_variables_;
    const std::unordered_set<std::uint32_t>* bound_;
    void set_layout(const FunctionCode* code) {
        framed_ = code;
        layout_ = nullptr;
        if (slots_ == nullptr || code == nullptr) return;
        if (auto at = slots_->find(code); at != slots_->end()) layout_ = &at->second;
    }
    // The function whose body is being compiled, and what of it lives in
    // its frame.
    const FunctionCode* framed_ = nullptr;
    const FrameLayout* layout_ = nullptr;
};

// The hooks of ordinary code where a hidden null arises (see
// evaluation.h): none.
struct Unwatched {
    static constexpr int begin() { return 0; }
    template <typename... T> static void negation_null(const T&...) {}
    template <typename... T> static void operator_null(const T&...) {}
    template <typename... T> static void bounds_null(const T&...) {}
    template <typename... T> static void not_array(const T&...) {}
    template <typename... T> static void index_null(const T&...) {}
    template <typename... T> static void builtin_done(const T&...) {}
    template <typename... T> static void not_function(const T&...) {}
    template <typename... T> static void argument(const T&...) {}
    template <typename... T> static void arity(const T&...) {}
};

// The watched forms of the expressions that can yield a hidden null (null
// for the others), for a compiler with warnings.
ExprPtr compile_watched_expr(Compiler& c, const Expr& expr);
// A `for` statement's watched form, from its compiled head and body.
struct ForHead;
StmtPtr compile_watched_for(Compiler& c, const Stmt::For& loop, ForHead head, CodeBlock body);

// The turns of a `for`: the variable takes each element of the array (or
// each number of the range from `from`, `length` of them) and the body
// runs, until a turn ends the loop. Shared by the ordinary and the watched
// `for` nodes.
struct ForHead;
void loop_over_array(Interpreter& in, const ForHead& head, const Value& array,
                     const CodeBlock& body);
void loop_over_range(Interpreter& in, const ForHead& head, std::int64_t from, std::uint64_t length,
                     const CodeBlock& body);

// Translates syntax into code.
ExprPtr compile_expr(Compiler& c, const Expr& expr);
std::vector<ExprPtr> compile_list(Compiler& c, const ExprList& exprs);
// A call of a user function whose argument `moved` is the variable at frame
// position `slot`, taken out of the frame (see MovingArgs).
ExprPtr compile_moving_call(Compiler& c, const Expr::Call& call, std::size_t moved,
                            std::uint32_t slot);
StmtPtr compile_stmt(Compiler& c, const Stmt& stmt);
CodeBlock compile_block(Compiler& c, std::span<const Stmt> block);
std::shared_ptr<const CompiledFunction> compile_function(Compiler& c,
                                                         std::shared_ptr<const FunctionCode> code);

} // namespace quillo
