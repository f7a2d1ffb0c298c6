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
// At the prompt, where later inputs may read any name, and with warnings
// on, every parameter is bound through its name.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_set>

#include "parser/ast.h"

namespace quillo {

// Every function of a program whose parameters can all live in the frame.
using SlotPlan = std::unordered_set<const FunctionCode*>;

// The plan for a whole program; `has_global`, when given, is set to
// whether the program has a `global` statement anywhere.
SlotPlan plan_parameter_slots(const Block& program, bool* has_global = nullptr);

// The most parameters a slotted function has (a call with fewer arguments
// makes its frame in a fixed array).
inline constexpr std::size_t kMaxSlots = 8;

} // namespace quillo
