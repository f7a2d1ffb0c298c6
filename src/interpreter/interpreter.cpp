#include "interpreter/interpreter.h"

#include <alloca.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "interpreter/console.h"

namespace quillo {

Interpreter::Interpreter() {
    init_stack_guard();
}

Interpreter::~Interpreter() = default;

void Interpreter::clear_signals() {
    runtime_.signals_ = 0;
    return_value_ = Value();
    init_stack_guard();
}

void report_abort(const char* message) {
    if (*message == '\0') return;
    std::string line = message;
    line += '\n';
    write_diagnostic(line);
}

Extension& Runtime::extension(const void* key, std::unique_ptr<Extension> (*make)()) {
    for (auto& [k, state] : extensions_) {
        if (k == key) return *state;
    }
    extensions_.emplace_back(key, make());
    return *extensions_.back().second;
}

Value Runtime::type_name_value(Value::Kind kind) {
    Value& cached = type_names_[kind];
    if (cached.is_null()) cached = Value::string(type_name(kind));
    return cached;
}

Compiler Interpreter::compiler_for(const Block* program) {
    if (program != nullptr && !compiled_ && warnings() == nullptr && slots_allowed_) {
        bool has_global = true;
        slot_plan_ = plan_parameter_slots(*program, &has_global, &bound_names_);
        has_slots_ = !slot_plan_.empty();
        compiled_ = true;
        return Compiler(nullptr, &slot_plan_, !has_global, &bound_names_);
    }
    // Later code may read any name: the slotted parameters compiled so
    // far are bound by name as well from now on.
    if (has_slots_) slots_by_name_ = true;
    compiled_ = true;
    return Compiler(warnings());
}

Value Interpreter::call_slotted_general(const CompiledFunction& code, Value* args,
                                        std::size_t count) {
    if (slots_by_name_ && code.frame_variables != 0) return call_by_name(code, args, count);
    // Fewer arguments than parameters, more (the rest are dropped), names
    // bound by name as well, or variables in the frame after the
    // parameters (which start as null; the body writes each before it
    // reads it).
    const std::size_t n = code.slots;
    const std::size_t given = std::min(count, code.param_ids.size());
    ValueBuffer<16> frame(n + code.frame_variables);
    for (std::size_t i = 0; i < std::min(given, n); ++i)
        frame[i] = std::move(args[i]);
    // A parameter without an argument stays unbound: the body reads the
    // name's binding as it is now, which nothing changes during the call.
    for (std::size_t i = given; i < n; ++i)
        frame[i] = env_.get(code.param_ids[i]);
    CallScope scope(env_);
    SlotFrame slots(env_, frame.data());
    if (n == 0) {
        // The parameters are bound through their names.
        env_.bind_parameters(code.param_ids.data(), given, args);
    } else if (slots_by_name_) {
        ValueBuffer<kMaxSlots> copies(given);
        for (std::size_t i = 0; i < given; ++i)
            copies[i] = frame[i];
        env_.bind_parameters(code.param_ids.data(), given, copies.data());
    }
    return run_body(code);
}

namespace {

// The most values a frame made on the native stack holds: a larger one (a
// function with more variables than this) is made on the heap, so that no
// call takes more of the native stack at once than the guard's margin
// allows for (see stack_guard.h).
constexpr std::size_t kStackFrameValues = 64;

// The variables of a frame on the native stack, released when the call
// ends.
class FrameValues {
  public:
    FrameValues(Value* values, std::size_t count) : values_(values), count_(count) {}
    ~FrameValues() {
        for (std::size_t i = 0; i < count_; ++i)
            values_[i].~Value();
    }
    FrameValues(const FrameValues&) = delete;
    FrameValues& operator=(const FrameValues&) = delete;

  private:
    Value* values_;
    std::size_t count_;
};

// Copies the bytes of `n` values (at most kMaxSlots), each as one move of
// sixteen bytes: a loop here would become a call of memcpy.
QUILLO_INLINE void copy_arguments(Value* to, const Value* from, std::size_t n) {
    const auto copy = [&](std::size_t i) {
        std::memcpy(static_cast<void*>(&to[i]), &from[i], sizeof(Value));
    };
    static_assert(kMaxSlots == 8);
    switch (n) {
    case 8: copy(7); [[fallthrough]];
    case 7: copy(6); [[fallthrough]];
    case 6: copy(5); [[fallthrough]];
    case 5: copy(4); [[fallthrough]];
    case 4: copy(3); [[fallthrough]];
    case 3: copy(2); [[fallthrough]];
    case 2: copy(1); [[fallthrough]];
    case 1: copy(0); [[fallthrough]];
    default: break;
    }
}

} // namespace

Value Interpreter::call_framed(const CompiledFunction& code, Value* args, std::size_t count) {
    const std::size_t n = code.slots;
    const std::size_t size = n + code.frame_variables;
    if (code.frame_variables == 0 || slots_by_name_ || size > kStackFrameValues || count < n)
        return call_slotted_general(code, args, count);
    // The parameters that live in the frame are their arguments' bytes
    // (surplus arguments are dropped): the arguments stay the caller's, who
    // releases them after the call, and the body never writes a parameter
    // that lives in the frame. The variables start as null, and the body
    // writes each before it reads it.
    Value* frame = static_cast<Value*>(alloca(size * sizeof(Value)));
    copy_arguments(frame, args, n);
    for (std::size_t i = n; i < size; ++i)
        new (&frame[i]) Value();
    const FrameValues values(frame + n, size - n);
    CallScope scope(env_);
    // Otherwise the parameters are bound through their names.
    if (n == 0)
        env_.bind_parameters(code.param_ids.data(), std::min(count, code.param_ids.size()), args);
    SlotFrame slots(env_, frame);
    return run_body(code);
}

Value Interpreter::call_by_name(const CompiledFunction& code, Value* args, std::size_t count) {
    // Compiled again, once, with every name bound through its cell.
    if (!code.by_name) {
        Compiler c;
        code.by_name = compile_function(c, code.source);
    }
    const CompiledFunction& plain = *code.by_name;
    CallScope scope(env_);
    env_.bind_parameters(plain.param_ids.data(), std::min(count, plain.param_ids.size()), args);
    return run_body(plain);
}

void Interpreter::run(const Program& program) {
    const CodeBlock code = [&] {
        Compiler c = compiler_for(&program.statements);
        return compile_block(c, program.statements);
    }();
    slot_plan_.clear();
    bound_names_.clear();
    reserve_names();
    // The hoisting pass: every top-level `let` and `def`, in order, and
    // nothing else.
    for (const StmtPtr& stmt : code) {
        if (stmt->kind != StmtNode::Kind::Other) stmt->exec(*this);
        if (stopped()) return;
    }
    static const Symbol kMain("main");
    const Value main = env_.get_variable(kMain);
    if (main.is(Value::Function)) {
        // The names were reserved above.
        call_compiled(main, nullptr, 0);
        return;
    }
    // Without `main`, every statement runs in order, the hoisted ones
    // included (so each top-level `let` is evaluated a second time). Only a
    // pending return ends the run early; a pending break or continue stays
    // pending.
    for (const StmtPtr& stmt : code) {
        stmt->exec(*this);
        if ((runtime_.signals_ & (kReturn | kStop)) != 0) return;
    }
}

void Interpreter::execute(const Stmt& stmt) {
    const StmtPtr code = [&] {
        Compiler c = compiler_for(nullptr);
        return compile_stmt(c, stmt);
    }();
    reserve_names();
    code->exec(*this);
}

Value Interpreter::evaluate(const Expr& expr) {
    const ExprPtr code = [&] {
        Compiler c = compiler_for(nullptr);
        return compile_expr(c, expr);
    }();
    reserve_names();
    return code->eval(*this);
}

void Interpreter::reserve_names() {
    env_.reserve_names(Symbol::count());
}

Value Interpreter::call_function(const Value& function, Value* args, std::size_t count) {
    reserve_names();
    return call_compiled(function, args, count);
}

bool Runtime::budget_spent() {
    stop_run(kStepBudgetMessage);
    signals_ |= kStop;
    return true;
}

} // namespace quillo
