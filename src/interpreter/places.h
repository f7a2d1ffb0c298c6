// Where a statement writes a variable: through the name's cell (the
// ordinary binding rule), or at a position of the current call's frame,
// for a variable that lives there (see parameter_slots.h). Assignments and
// updates are compiled for either; each place reads the value a read of
// the name finds, gives the storage a write would replace when that is
// the same value, and writes.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "interpreter/code.h"
#include "interpreter/interpreter.h"

namespace quillo {

struct NamePlace {
    std::uint32_t id;
    QUILLO_INLINE const Value& read(Interpreter& in) const { return in.environment().read(id); }
    // Null when a write would make a new binding (see Environment::own_slot).
    QUILLO_INLINE Value* own(Interpreter& in) const { return in.environment().own_slot(id); }
    QUILLO_INLINE void set(Interpreter& in, Value&& v) const {
        in.environment().set(id, std::move(v));
    }
};

struct FramePlace {
    std::uint32_t index;
    QUILLO_INLINE const Value& read(Interpreter& in) const { return in.environment().slot(index); }
    // The call's binding is always the one read and written.
    QUILLO_INLINE Value* own(Interpreter& in) const { return &in.environment().frame_slot(index); }
    QUILLO_INLINE void set(Interpreter& in, Value&& v) const {
        in.environment().set_slot(index, std::move(v));
    }
};

// Calls f with the place a write of `name` goes to in the code being
// compiled.
template <typename F> auto with_place(const Compiler& c, Symbol name, F&& f) {
    if (const std::optional<std::uint32_t> k = c.frame_variable(name.id()))
        return f(FramePlace{*k});
    return f(NamePlace{name.id()});
}

} // namespace quillo
