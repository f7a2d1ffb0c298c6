// The evaluation of the constructs whose value can be a hidden null: one
// function each, used by the ordinary code nodes and by the watched ones
// (watch_nodes.cpp) alike.
//
// Each takes a watch whose hooks are called where a hidden null arises,
// with what is needed to say why. Ordinary code passes Unwatched (code.h),
// whose hooks do nothing and compile away; watched code passes hooks that
// report (see warnings.h). So a run with warnings computes exactly what a
// run without them computes, by the same steps in the same order.
//
// (Hooks whose arguments would have to live in memory are skipped for
// Unwatched at compile time, kWatched below, so that ordinary code keeps
// them in registers.)
//
// A watch's begin() is called before anything is evaluated, and its value
// handed to the hooks: watched code counts the findings so far, so that a
// null operand that came with a finding of its own is not reported again.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "interpreter/code.h"
#include "interpreter/interpreter.h"
#include "interpreter/operator_nodes.h"
#include "interpreter/ranges.h"

namespace quillo {

template <typename W> inline constexpr bool kWatched = !std::is_same_v<W, Unwatched>;

// `-operand`: null for anything but a number.
template <typename W>
QUILLO_INLINE Value evaluate_negation(Interpreter& in, const ExprNode& operand, const W& w) {
    if (in.check_stop()) return Value();
    const auto mark = w.begin();
    const Value v = operand.eval(in);
    Value result = negate(v);
    if (result.is_null()) w.negation_null(mark, v);
    return result;
}

// `left op right` for an operator token that no value takes (the grammar
// allows a few): decided by the general rule, which gives null.
template <typename W>
QUILLO_INLINE Value evaluate_generic_binary(Interpreter& in, const ExprNode& left, TokenKind op,
                                            const ExprNode& right, const W& w) {
    if (in.check_stop()) return Value();
    const auto mark = w.begin();
    Value l = left.eval(in);
    Value r = right.eval(in);
    const Value::Kind lk = l.kind();
    const Value::Kind rk = r.kind();
    Value result = apply_binary(std::move(l), op, std::move(r));
    if (result.is_null()) w.operator_null(mark, lk, op, rk);
    return result;
}

// Evaluates both bounds of a range, start first, and works out where it
// begins and how many numbers it holds. False when it is no range: a bound
// that is not a number, or one too large for memory (reported).
template <typename W>
QUILLO_INLINE bool evaluate_range_bounds(Interpreter& in, const ExprNode& start,
                                         const ExprNode& end, std::int64_t& from,
                                         std::uint64_t& length, const W& w) {
    const auto mark = w.begin();
    const Value s = start.eval(in);
    const Value e = end.eval(in);
    if (range_span_of(s, e, from, length)) return true;
    w.bounds_null(mark, s, e);
    return false;
}

// `start..end`: the array of the numbers from start up to end.
template <typename W>
QUILLO_INLINE Value evaluate_range(Interpreter& in, const ExprNode& start, const ExprNode& end,
                                   const W& w) {
    if (in.check_stop()) return Value();
    std::int64_t from = 0;
    std::uint64_t length = 0;
    if (!evaluate_range_bounds(in, start, end, from, length, w)) return Value();
    return make_range(in, from, length);
}

// The head of a `for`: the iterable, or, for a range written in the
// header, its bounds (which the loop counts through instead of building
// the range's array first; it sees the same numbers, and a range that
// could not be built gives the same message, and no turn, as building it
// would).
struct ForHead {
    // The variable's symbol id, or its frame position when in_frame (see
    // parameter_slots.h).
    std::uint32_t variable = 0;
    bool in_frame = false;
    ExprPtr iterable;
    ExprPtr start, end;
};

template <typename W>
QUILLO_INLINE void run_for(Interpreter& in, const ForHead& head, const CodeBlock& body,
                           const W& w) {
    if (in.check_stop()) return;
    if (head.start) {
        std::int64_t from = 0;
        std::uint64_t length = 0;
        if (!evaluate_range_bounds(in, *head.start, *head.end, from, length, w)) return;
        return loop_over_range(in, head, from, length, body);
    }
    // The loop runs over the array as it was evaluated here; changing the
    // variable it came from does not change the iteration.
    const auto mark = w.begin();
    const Value array = head.iterable->eval(in);
    if (!array.is(Value::Array)) {
        if (!in.stopped()) w.not_array(mark, array);
        return;
    }
    loop_over_array(in, head, array, body);
}

// A call of a built-in: a node with the built-in's `entry` and its `args`
// (ArgumentNodes). The node is passed whole, not its members, so that they
// are read where they are used: read ahead, they would be kept in saved
// registers across the stop check.
template <typename Node, typename W>
Value evaluate_builtin(Interpreter& in, const Node& node, const W& w) {
    if (in.check_stop()) return Value();
    const auto mark = w.begin();
    Value result = call_builtin(in.runtime(), node.entry, node.args.arguments(in));
    // A stop recorded inside a built-in (say while displaying a deeply
    // nested value) stops the run like one in the interpreter.
    in.check_stop();
    if (!in.stopped()) w.builtin_done(in, mark, result);
    return result;
}

// The arguments of a call of a user function, in one of three shapes: up
// to kInlineArguments operands (nearly all calls) kept in the node, more
// in a vector, or the argument nodes of a built-in call (a call of a name
// of the extended library whose variable is bound).
constexpr std::size_t kInlineArguments = 4;

template <std::size_t N> struct FixedArgs {
    std::array<Operand, N> operands;
    static constexpr std::size_t count() { return N; }
    QUILLO_INLINE Value value(Interpreter& in, std::size_t i) const {
        return operand_value(in, operands[i]);
    }
};
struct ManyArgs {
    std::vector<Operand> operands;
    std::size_t count() const { return operands.size(); }
    Value value(Interpreter& in, std::size_t i) const { return operand_value(in, operands[i]); }
};
struct SharedArgs {
    const ArgumentNodes* nodes;
    std::size_t count() const { return nodes->size(); }
    Value value(Interpreter& in, std::size_t i) const { return (*nodes)[i].eval(in); }
};

// The arguments of a call whose result replaces a variable of the
// caller's frame that is one of them, `xs = add(xs, v)` (see
// moving_argument in update_nodes.h): that argument takes the variable's
// value out of the frame instead of copying it, so that an array or text
// the call extends has one owner fewer and the assignment has no old value
// to release. Nothing can read the variable
// in between: the arguments after it do not mention it, callees cannot
// see it (see parameter_slots.h), and the assignment writes it as soon as
// the call returns; a run that stops in the call never reads it again.
template <std::size_t N> struct MovingArgs : FixedArgs<N> {
    std::uint32_t moved = 0; // which argument
    std::uint32_t slot = 0;  // the variable's frame position
    QUILLO_INLINE Value value(Interpreter& in, std::size_t i) const {
        if (i == moved) return std::move(in.environment().frame_slot(slot));
        return FixedArgs<N>::value(in, i);
    }
};

template <typename Args> inline constexpr bool kFixedArgs = false;
template <std::size_t N> inline constexpr bool kFixedArgs<FixedArgs<N>> = true;
template <std::size_t N> inline constexpr bool kFixedArgs<MovingArgs<N>> = true;

// Argument i, evaluated in the caller's scope.
template <typename Args, typename W>
QUILLO_INLINE Value call_argument(Interpreter& in, const Args& args, std::size_t i, const W& w) {
    if constexpr (!kWatched<W>) {
        return args.value(in, i);
    } else {
        Value v = args.value(in, i);
        w.argument(i, v);
        return v;
    }
}

template <typename Args, typename W, std::size_t... I>
QUILLO_INLINE Value call_fixed(Interpreter& in, const Value& function, const Args& args, const W& w,
                               std::index_sequence<I...>) {
    // Each argument made where it is kept (a braced list is evaluated left
    // to right), with no null written first.
    Value values[] = {call_argument(in, args, I, w)...};
    if constexpr (kWatched<W>) w.arity(function, sizeof...(I));
    return in.call_compiled(function, values, sizeof...(I));
}

// The same with the function's code only (see call_user).
template <typename Args, std::size_t... I>
QUILLO_INLINE Value call_fixed_code(Interpreter& in, const CompiledFunction& code, const Args& args,
                                    std::index_sequence<I...>) {
    if constexpr (sizeof...(I) == 0) {
        return in.call_code(code, nullptr, 0);
    } else {
        Value values[] = {call_argument(in, args, I, Unwatched())...};
        return in.call_code(code, values, sizeof...(I));
    }
}

// A call of the user function a variable holds: a node with the
// variable's `name` (its symbol's id) and its `args` (passed whole, as to
// evaluate_builtin). When the variable holds no function, the call is null
// and no argument is evaluated. The arguments are evaluated in the
// caller's scope, before the call's scope exists, and kept on the native
// stack.
//
// A node whose kBorrows is true is compiled where calls keep the caller's
// variables (see Compiler::calls_keep_variables): then nothing can replace
// the value the variable holds until the call returns, and that value
// keeps the function's code alive, so the call runs the code without a
// copy of the function value. (The code is taken before the arguments are
// evaluated: the variable's storage may move meanwhile, its value not.)
template <typename Node, typename W>
QUILLO_INLINE Value call_user(Interpreter& in, const Node& node, const W& w) {
    const auto& args = node.args;
    using Args = std::decay_t<decltype(args)>;
    const Value& held = in.environment().read(node.name);
    if (!held.is(Value::Function)) {
        w.not_function(held);
        return Value();
    }
    if constexpr (Node::kBorrows && kFixedArgs<Args> && !kWatched<W>) {
        const CompiledFunction& code = held.compiled();
        return call_fixed_code(in, code, args, std::make_index_sequence<Args::count()>());
    }
    // The call runs its own copy of the function, so redefining the name
    // while it runs does not change the running body.
    const Value function = held;
    if constexpr (kFixedArgs<Args>) {
        if constexpr (Args::count() == 0) {
            if constexpr (kWatched<W>) w.arity(function, 0);
            return in.call_compiled(function, nullptr, 0);
        } else {
            return call_fixed(in, function, args, w, std::make_index_sequence<Args::count()>());
        }
    } else {
        const std::size_t count = args.count();
        ValueBuffer<kInlineArguments> values(count);
        for (std::size_t i = 0; i < count; ++i)
            values[i] = call_argument(in, args, i, w);
        if constexpr (kWatched<W>) w.arity(function, count);
        return in.call_compiled(function, values.data(), count);
    }
}

// A call of a name of the extended library: the built-in while no variable
// of that name is bound, otherwise the ordinary call of the variable (see
// builtin_interface.h). Both ways share one compiled node per argument:
// compiling the arguments once for each way would double the nodes at
// every level of `sin(sin(sin(...)))`. B and U are the built-in call's
// node and the user call's, whose arguments are the built-in's.
template <typename B, typename U> struct ExtendedCallNode final : ExprNode {
    RawValue eval_raw(Interpreter& in) const override {
        if (!in.environment().is_bound(name)) return builtin->eval_raw(in);
        return user->eval_raw(in);
    }
    std::uint32_t name = 0;
    std::unique_ptr<B> builtin;
    std::unique_ptr<U> user;
};

} // namespace quillo
