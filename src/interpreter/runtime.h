// What a built-in sees of the run that calls it: whether the run is being
// stopped, the step budget, the state its library keeps, and the ready
// texts of the type names. Built-ins include this and builtin_interface.h,
// not the interpreter itself (nor, through it, the code and syntax trees).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/stack_guard.h"
#include "interpreter/value.h"

namespace quillo {

class Warnings;

// State that a library of built-ins keeps for one run or interactive
// session (the window and its events, for the graphics built-ins). The
// run owns it and releases it with itself, knowing nothing of it but how
// to release it.
class Extension {
  public:
    virtual ~Extension() = default;
};

class Runtime {
  public:
    Runtime() = default;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // ---- Signals (the interpreter sets the first three).
    static constexpr std::uint8_t kReturn = 1;
    static constexpr std::uint8_t kBreak = 2;
    static constexpr std::uint8_t kContinue = 4;
    // The run is being stopped (see stack_guard.h): everything returns.
    static constexpr std::uint8_t kStop = 8;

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

    // The state a library of built-ins keeps under `key` (the address of a
    // tag of its own), made by `make` when it is first asked for.
    Extension& extension(const void* key, std::unique_ptr<Extension> (*make)());

    // The text value of a type name, made once and then shared.
    Value type_name_value(Value::Kind kind);

    // With warnings (see warnings.h), the code run from now on is compiled
    // into watched code that reports to them; null turns them off. The
    // Warnings must outlive the code compiled for them.
    void watch(Warnings* warnings) { warnings_ = warnings; }
    Warnings* warnings() const { return warnings_; }
    // Why the last built-in gave null, when it said (see explain_null in
    // builtin_interface.h); taking it clears it.
    void set_null_reason(std::string reason) { null_reason_ = std::move(reason); }
    bool has_null_reason() const { return !null_reason_.empty(); }
    std::string take_null_reason() { return std::exchange(null_reason_, std::string()); }

  private:
    friend class Interpreter; // which keeps its signals here

    std::uint8_t signals_ = 0;

    bool budget_spent();

    // Practically endless unless a harness sets a budget.
    std::uint64_t steps_left_ = UINT64_MAX;
    bool budgeted_ = false;
    Warnings* warnings_ = nullptr;
    std::string null_reason_;
    std::array<Value, Value::Null + 1> type_names_;

    // Declared last, so released first: an extension may hold resources
    // (a window) that should go before anything else. (An interpreter
    // keeps its run last, so the run goes before its variables.)
    std::vector<std::pair<const void*, std::unique_ptr<Extension>>> extensions_;
};

} // namespace quillo
