// The interpreter: all run-time state of one script run or of one
// interactive session, and the running of code.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/code.h"
#include "interpreter/environment.h"
#include "interpreter/stack_guard.h"
#include "interpreter/value.h"
#include "parser/ast.h"

namespace quillo {

// How deeply calls of user functions may nest. A deeper call stops the run
// with "Error: recursion too deep". (The stack guard stops it earlier if
// the stack runs out first.)
inline constexpr std::size_t kMaxCallDepth = 1'000'000;

// State that a library of built-ins keeps for one run or interactive
// session (the window and its events, for the graphics built-ins). The
// interpreter owns it and releases it with itself, knowing nothing of it
// but how to release it.
class Extension {
  public:
    virtual ~Extension() = default;
};

class Interpreter {
  public:
    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Runs a whole program: binds every top-level `let` and `def` first,
    // then calls `main` if there is one, else executes every top-level
    // statement in order until a `return`. When the run cannot go on it
    // stops (see stopped()), or std::bad_alloc escapes; run_guarded handles
    // both.
    void run(const Program& program);

    // Executes one statement against the current state; control transfer
    // is left in the signals.
    void execute(const Stmt& stmt);
    // Evaluates one expression.
    Value evaluate(const Expr& expr);

    // ---- Running compiled code (used by the code tree and the built-ins).

    // Executes statements in order, stopping after any that leaves a
    // signal pending. Never clears a signal.
    void execute_block(const CodeBlock& block) {
        for (const StmtPtr& stmt : block) {
            stmt->exec(*this);
            if (signals_ != 0) return;
        }
    }

    // Calls a user function with argument values (which the call moves
    // from).
    Value call_function(const Value& function, Value* args, std::size_t count);
    // The same from compiled code, whose names are reserved already.
    Value call_compiled(const Value& function, Value* args, std::size_t count);
    // Calls a user function with no arguments.
    Value call_function(const Value& function) { return call_function(function, nullptr, 0); }

    // The text value of a type name, made once and then shared.
    Value type_name_value(Value::Kind kind);

    Environment& environment() { return env_; }

    // With warnings (see warnings.h), the code run from now on is compiled
    // into watched code that reports to them; null turns them off. The
    // Warnings must outlive the code compiled for them.
    void watch(Warnings* warnings) { warnings_ = warnings; }
    Warnings* warnings() const { return warnings_; }
    // Why the last built-in gave null, when it said (see explain_null in
    // builtin_interface.h); taking it clears it.
    void set_null_reason(std::string reason) { null_reason_ = std::move(reason); }
    std::string take_null_reason() { return std::exchange(null_reason_, std::string()); }

    // The state a library of built-ins keeps under `key` (the address of a
    // tag of its own), made by `make` when it is first asked for.
    Extension& extension(const void* key, std::unique_ptr<Extension> (*make)());

    // ---- Signals.
    static constexpr std::uint8_t kReturn = 1;
    static constexpr std::uint8_t kBreak = 2;
    static constexpr std::uint8_t kContinue = 4;
    // The run is being stopped (see stack_guard.h): everything returns.
    static constexpr std::uint8_t kStop = 8;

    bool return_pending() const { return (signals_ & kReturn) != 0; }
    bool break_pending() const { return (signals_ & kBreak) != 0; }
    bool continue_pending() const { return (signals_ & kContinue) != 0; }
    const Value& return_value() const { return return_value_; }
    std::uint8_t signals() const { return signals_; }

    void signal_return(Value value) {
        return_value_ = std::move(value);
        signals_ |= kReturn;
    }
    // The same for a value given as its two words; inline when no value is
    // pending already (a call takes the one its body returned), so that a
    // return of a name or a literal calls nothing.
    QUILLO_INLINE void signal_return(RawValue raw) {
        if (return_value_.has_payload()) [[unlikely]]
            return signal_return_general(raw);
        Value taken = Value::adopt(raw);
        Value::relocate(return_value_, taken);
        signals_ |= kReturn;
    }
    [[gnu::noinline]] void signal_return_general(RawValue raw) { signal_return(Value::adopt(raw)); }
    void signal_break() { signals_ |= kBreak; }
    void signal_continue() { signals_ |= kContinue; }
    // What a loop does after each turn of its body: true when the loop
    // must end (a pending return, break or stop), otherwise a pending
    // continue is consumed.
    bool loop_turn_ends() {
        if (signals_ != 0) [[unlikely]] {
            if ((signals_ & (kReturn | kBreak | kStop)) != 0) return true;
            signals_ &= static_cast<std::uint8_t>(~kContinue);
        }
        if (spend_step()) return true;
        // A stop recorded from outside the run (an interruption) ends even
        // a loop whose body calls nothing.
        return check_stop();
    }
    // What a loop does when it is left, by any path: a pending break is
    // consumed.
    void loop_left() { signals_ &= static_cast<std::uint8_t>(~kBreak); }

    // Stopping a run (see stack_guard.h). The one check is check_stop(), at
    // call entry, loop back-edges, statements and nodes that evaluate other
    // nodes: it looks at the stack guard and at a stop recorded from outside
    // (a signal, the step budget), and when the run must end it marks the
    // run as stopped and answers true, and the caller returns at once.
    // stopped() only reads that mark, for code that has just evaluated
    // something and must not go on to an effect (an assignment, output).
    bool stopped() const { return (signals_ & kStop) != 0; }
    bool check_stop() {
        if (!must_stop()) return false;
        signals_ |= kStop;
        return true;
    }
    // Clears every pending signal and a recorded stop, after a run was
    // stopped midway.
    void clear_signals();

    // Limits the loop turns and calls the run may take from now on; when
    // they are spent the run stops ("Error: step budget spent"). Without a
    // budget a run takes as many as it needs. A harness that runs many
    // programs (the fuzzer) bounds each by steps rather than by a clock, so
    // that the bound costs no timer and ends the same program the same way
    // every time.
    void set_step_budget(std::uint64_t steps) {
        steps_left_ = steps == 0 ? 1 : steps;
        budgeted_ = true;
    }
    // Whether a harness set a budget: what would wait for the clock (sleep)
    // then counts a step instead, so that a run's course never depends on
    // time.
    bool has_step_budget() const { return budgeted_; }
    // Counts one loop turn or call; true (and the run stopped) when that
    // spends the budget.
    bool spend_step() { return --steps_left_ == 0 && budget_spent(); }
    // Counts bulk work as that many steps at once (a range spends one step
    // per kRangeStepNumbers numbers it makes); true (and the run stopped)
    // when that spends the budget.
    bool spend_steps(std::uint64_t steps) {
        if (steps < steps_left_) {
            steps_left_ -= steps;
            return false;
        }
        steps_left_ = 0;
        return budget_spent();
    }
    static constexpr std::uint64_t kRangeStepNumbers = 4096;

  private:
    bool budget_spent();
    // Gives the environment a cell for every name interned so far, which
    // includes every name of the code about to run (see
    // Environment::read).
    void reserve_names();

    Environment env_;
    Warnings* warnings_ = nullptr;
    std::string null_reason_;
    Value return_value_;
    std::uint8_t signals_ = 0;
    // Practically endless unless a harness sets a budget.
    std::uint64_t steps_left_ = UINT64_MAX;
    bool budgeted_ = false;
    std::array<Value, Value::Null + 1> type_names_;
    // Declared last, so released first: an extension may hold resources
    // (a window) that should go before anything else.
    std::vector<std::pair<const void*, std::unique_ptr<Extension>>> extensions_;
};

// The scope of one call, closed however the call ends (also when an
// allocation failure unwinds it).
class CallScope {
  public:
    explicit CallScope(Environment& env) : env_(env), base_(env.push_scope()) {}
    ~CallScope() { env_.pop_scope(base_); }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

  private:
    Environment& env_;
    std::size_t base_;
};

// Inline, so that each call node runs the call in its own body, with the
// number of arguments known: a call is one function, not two.
QUILLO_INLINE Value Interpreter::call_compiled(const Value& function, Value* args,
                                               std::size_t count) {
    if (env_.depth() >= kMaxCallDepth) stop_run(kRecursionMessage);
    if (check_stop() || spend_step()) return Value();
    const CompiledFunction& code = function.compiled();
    Value result;
    {
        CallScope scope(env_);
        // Parameters are bound in order with the ordinary assignment rule;
        // surplus arguments are dropped, parameters without an argument
        // stay unbound.
        if (code.param_ids.size() == count) [[likely]] {
            // Every argument is bound: with the count known where the call
            // is compiled (a call node's), the binding is unrolled and no
            // argument is left to release.
            env_.bind_parameters(code.param_ids.data(), count, args);
        } else {
            env_.bind_parameters(code.param_ids.data(), std::min(count, code.param_ids.size()),
                                 args);
        }
        execute_block(code.body);
        if (return_pending()) {
            result = std::move(return_value_);
            signals_ &= static_cast<std::uint8_t>(~kReturn);
        }
    }
    // A break or continue that ended the body stays pending for the
    // caller's loop.
    return result;
}

// Runs body (a run or one interactive input) and reports a stop: the
// message goes to standard error (after standard output is flushed) and the
// interpreter's signals are cleared. Returns false when the run stopped.
template <typename F> bool run_guarded(Interpreter& interpreter, F&& body);

void report_abort(const char* message);

} // namespace quillo

#include "interpreter/run_guard.h"
