// Parameters that live in their call's frame instead of their name's cell.
//
// Names are scoped dynamically: a function reads a name it does not bind
// itself from whichever active call bound it last. So a call normally binds
// each parameter through the name's cell, where any function it calls can
// see it, and unbinds it on return. When the whole program is known before
// it runs (a script), some parameters cannot be seen that way: if no
// function anywhere reads the name without binding it itself (as a
// parameter, by a `let` earlier in the same block or an enclosing one, or
// as the variable of a `for` it is in), and no `global` statement names it,
// then only the function's own body ever reads it. Such a parameter, when the function also never
// assigns it (`=`, `+=` and the rest, `let`, `for`, `catch`, `def`) and never calls it, is read
// from the call's frame: the arguments where the caller made them, which
// the call makes the current frame (one pointer saved and restored per
// call) instead of binding and unbinding each name. While the compiler
// compiles the body (not those of functions defined in it), it turns each
// read of a parameter into a read of its position in the frame
// (Compiler::slot_of): every use of a parameter's name in the body is a
// read, since the body neither writes nor calls it.
//
// Why that is exact: a read of the parameter in the body would find the
// innermost binding of its name, which is this call's (bindings of the name
// by callees are gone when they return, and none of the callees reads the
// name while they run, since none reads it free). The body never writes
// the parameter, so both reads give the argument; and the frame is this
// call's whenever its body runs, since every call it makes of a function
// with a frame restores the frame when it returns. Nothing else reads the
// name during the call. A call
// with fewer arguments than parameters leaves the missing ones unbound:
// the body then reads the name's binding as it is at the call, which no
// one can change during the call (changing it would take a write by this
// call or a read of a declared global), so a copy of it serves.
//
// In a function with a loop (`while` or `for`) in its own body, variables
// it makes by `let`, `=`, an update (`+=` and the rest) or as the variable
// of a `for` live in the frame too, after the
// parameters, when no function reads the name free, no `global` statement
// names it, the function is not given it as a parameter, and binds it no
// other way (`catch`, `def`, or a call by the name, which asks whether the
// name is bound). Every read of such a variable in the body follows a
// `let` of it in the same block or an enclosing one, or is in the body of
// a `for` of it (a read anywhere else would be free), and
// every write of it by the function binds it in the call: so the call's own
// binding is the one every read finds, and its frame position holds it.
// The same argument as for parameters shows that no one else reads the
// name during the call; callees that write it make bindings of their own.
//
// At the prompt, where later inputs may read any name, and with warnings
// on, every parameter and variable is bound through its name.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "parser/ast.h"

namespace quillo {

// What of a function lives in its frame: its parameters (all of them, at
// positions 0 and up, or none), and then the variables listed, in order.
struct FrameLayout {
    bool params_in_frame = false;
    std::vector<std::uint32_t> locals; // symbol ids
    // The frame position of each of those names (a function may have
    // thousands of variables: the compiler looks each use up here).
    std::unordered_map<std::uint32_t, std::uint32_t> position;
};

// Every function of a program with something in its frame.
using SlotPlan = std::unordered_map<const FunctionCode*, FrameLayout>;

// The plan for a whole program; `has_global`, when given, is set to
// whether the program has a `global` statement anywhere, and `bound` to
// every name that some code of it binds (by any statement, or as a
// parameter).
SlotPlan plan_parameter_slots(const Block& program, bool* has_global = nullptr,
                              std::unordered_set<std::uint32_t>* bound = nullptr);

// The most parameters a slotted function has (a call with fewer arguments
// makes its frame in a fixed array).
inline constexpr std::size_t kMaxSlots = 8;

} // namespace quillo
