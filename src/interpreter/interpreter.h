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
#include "interpreter/runtime.h"
#include "interpreter/stack_guard.h"
#include "interpreter/value.h"
#include "parser/ast.h"

namespace quillo {

// How deeply calls of user functions may nest. A deeper call stops the run
// with "Error: recursion too deep". (The stack guard stops it earlier if
// the stack runs out first.)
inline constexpr std::size_t kMaxCallDepth = 1'000'000;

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
    void execute_block(const CodeBlock& block) { execute_statements(block); }
    void execute_statements(std::span<const StmtPtr> statements) {
        for (const StmtPtr& stmt : statements) {
            stmt->exec(*this);
            if (runtime_.signals_ != 0) return;
        }
    }

    // Calls a user function with argument values (which the call moves
    // from).
    Value call_function(const Value& function, Value* args, std::size_t count);
    // The same from compiled code, whose names are reserved already.
    Value call_compiled(const Value& function, Value* args, std::size_t count) {
        return call_code(function.compiled(), args, count);
    }
    // The same with the function's code, which must stay alive until the
    // call returns.
    Value call_code(const CompiledFunction& code, Value* args, std::size_t count);
    // Whether run() may keep parameters in frames (see parameter_slots.h);
    // on unless turned off, which tests do to compare both bindings.
    void use_parameter_slots(bool on) { slots_allowed_ = on; }
    // Calls a user function with no arguments.
    Value call_function(const Value& function) { return call_function(function, nullptr, 0); }

    Environment& environment() { return env_; }

    // ---- What built-ins see of the run (see runtime.h), and its forms
    // for the interpreter's own code.
    Runtime& runtime() { return runtime_; }
    bool stopped() const { return runtime_.stopped(); }
    // Whether a return, break, continue or stop is pending.
    bool signals_pending() const { return runtime_.signals_ != 0; }
    bool check_stop() { return runtime_.check_stop(); }
    void set_step_budget(std::uint64_t steps) { runtime_.set_step_budget(steps); }
    bool has_step_budget() const { return runtime_.has_step_budget(); }
    bool spend_step() { return runtime_.spend_step(); }
    bool spend_steps(std::uint64_t steps) { return runtime_.spend_steps(steps); }
    static constexpr std::uint64_t kRangeStepNumbers = Runtime::kRangeStepNumbers;
    Extension& extension(const void* key, std::unique_ptr<Extension> (*make)()) {
        return runtime_.extension(key, make);
    }
    Value type_name_value(Value::Kind kind) { return runtime_.type_name_value(kind); }
    void watch(Warnings* warnings) { runtime_.watch(warnings); }
    Warnings* warnings() const { return runtime_.warnings(); }
    std::string take_null_reason() { return runtime_.take_null_reason(); }

    // ---- Signals.
    static constexpr std::uint8_t kReturn = Runtime::kReturn;
    static constexpr std::uint8_t kBreak = Runtime::kBreak;
    static constexpr std::uint8_t kContinue = Runtime::kContinue;
    static constexpr std::uint8_t kStop = Runtime::kStop;
    bool return_pending() const { return (runtime_.signals_ & kReturn) != 0; }
    bool break_pending() const { return (runtime_.signals_ & kBreak) != 0; }
    bool continue_pending() const { return (runtime_.signals_ & kContinue) != 0; }
    const Value& return_value() const { return return_value_; }
    std::uint8_t signals() const { return runtime_.signals_; }

    void signal_return(Value value) {
        return_value_ = std::move(value);
        runtime_.signals_ |= kReturn;
    }
    // The same for a value given as its two words; inline when no value is
    // pending already (a call takes the one its body returned), so that a
    // return of a name or a literal calls nothing.
    QUILLO_INLINE void signal_return(RawValue raw) {
        if (return_value_.has_payload()) [[unlikely]]
            return signal_return_general(raw);
        Value taken = Value::adopt(raw);
        Value::relocate(return_value_, taken);
        runtime_.signals_ |= kReturn;
    }
    [[gnu::noinline]] void signal_return_general(RawValue raw) { signal_return(Value::adopt(raw)); }
    void signal_break() { runtime_.signals_ |= kBreak; }
    void signal_continue() { runtime_.signals_ |= kContinue; }
    // What a loop does after each turn of its body: true when the loop
    // must end (a pending return, break or stop), otherwise a pending
    // continue is consumed.
    QUILLO_INLINE bool loop_turn_ends() {
        if (runtime_.signals_ != 0) [[unlikely]] {
            if ((runtime_.signals_ & (kReturn | kBreak | kStop)) != 0) return true;
            runtime_.signals_ &= static_cast<std::uint8_t>(~kContinue);
        }
        if (spend_step()) return true;
        // A stop recorded from outside the run (an interruption) ends even
        // a loop whose body calls nothing.
        return check_stop();
    }
    // What a loop does when it is left, by any path: a pending break is
    // consumed.
    void loop_left() { runtime_.signals_ &= static_cast<std::uint8_t>(~kBreak); }

    // Clears every pending signal and a recorded stop, after a run was
    // stopped midway.
    void clear_signals();

  private:
    // A call of a function with parameters or variables in the frame (see
    // parameter_slots.h), and its other cases: a frame made for the call.
    Value call_slotted(const CompiledFunction& code, Value* args, std::size_t count);
    [[gnu::noinline]] Value call_slotted_general(const CompiledFunction& code, Value* args,
                                                 std::size_t count);
    // A call of a function with variables in the frame, or any other case.
    [[gnu::noinline]] Value call_framed(const CompiledFunction& code, Value* args,
                                        std::size_t count);
    // A call of a function with variables in the frame after code was
    // compiled that may read them: its form that binds them by name.
    [[gnu::noinline]] Value call_by_name(const CompiledFunction& code, Value* args,
                                         std::size_t count);
    // Runs the body of a call whose scope is open; its result.
    QUILLO_INLINE Value run_body(const CompiledFunction& code) {
        if (code.sole_return != nullptr) [[unlikely]]
            return Value::adopt(code.sole_return->result(*this));
        execute_block(code.body);
        Value result;
        if (return_pending()) {
            result = std::move(return_value_);
            runtime_.signals_ &= static_cast<std::uint8_t>(~kReturn);
        }
        return result;
    }
    // The compiler for code about to run: with the plan of slotted
    // parameters when `program` is a whole program run first in this
    // interpreter without warnings.
    Compiler compiler_for(const Block* program);

    // Gives the environment a cell for every name interned so far, which
    // includes every name of the code about to run (see
    // Environment::read).
    void reserve_names();

    Environment env_;
    Value return_value_;
    // The plan of the program run first, whose functions may hold
    // parameters in their frames.
    SlotPlan slot_plan_;
    // The names that code of that program binds, while it is compiled.
    std::unordered_set<std::uint32_t> bound_names_;
    bool compiled_ = false;
    bool has_slots_ = false;
    bool slots_allowed_ = true;
    // Set when code was compiled after a program with slotted parameters:
    // that code may read their names, so calls bind them by name too.
    bool slots_by_name_ = false;
    // Declared last, so released first: the state of the libraries of
    // built-ins (a window) goes before anything else.
    Runtime runtime_;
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
QUILLO_INLINE Value Interpreter::call_code(const CompiledFunction& code, Value* args,
                                           std::size_t count) {
    if (env_.depth() >= kMaxCallDepth) stop_run(kRecursionMessage);
    if (check_stop() || spend_step()) return Value();
    if (code.frame_size != 0) return call_slotted(code, args, count);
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
        result = run_body(code);
    }
    // A break or continue that ended the body stays pending for the
    // caller's loop.
    return result;
}

// Makes the arguments of a slotted call the current frame, and the one
// before current again when the call ends, however it ends.
class SlotFrame {
  public:
    SlotFrame(Environment& env, Value* args) : env_(env), saved_(env.enter_frame(args)) {}
    ~SlotFrame() { env_.leave_frame(saved_); }
    SlotFrame(const SlotFrame&) = delete;
    SlotFrame& operator=(const SlotFrame&) = delete;

  private:
    Environment& env_;
    Value* saved_;
};

QUILLO_INLINE Value Interpreter::call_slotted(const CompiledFunction& code, Value* args,
                                              std::size_t count) {
    // The arguments, as many as the parameters, are the frame when it holds
    // nothing else.
    if (count != code.arguments_frame || slots_by_name_) [[unlikely]]
        return call_framed(code, args, count);
    CallScope scope(env_);
    SlotFrame frame(env_, args);
    return run_body(code);
}

void report_abort(const char* message);

} // namespace quillo
