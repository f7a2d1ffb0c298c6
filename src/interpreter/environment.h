// Variable storage: the global scope, one local scope per active call of a
// user function, and the names declared `global`.
//
// Reading a name finds the innermost local binding among all active calls,
// else the global (dynamic scoping). The storage is shallow: every name
// (by its symbol's dense id) has one cell holding its current binding, the
// one a read sees, so a read is one load whatever the depth of calls. A
// call that binds a name moves the binding it hides onto a stack of saved
// bindings, and returning from the call moves back exactly what it saved.
// Each cell records the call depth that made its binding (0: the global),
// so a write in the current call replaces the cell's binding when this
// call made it and otherwise saves and replaces it. No call allocates a
// map, and a call costs only the names it binds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "interpreter/value.h"
#include "lexer/symbol.h"

namespace quillo {

class Environment {
  public:
    Environment() = default;
    // The cells are found through a pointer into the environment's own
    // storage, so an environment is never copied.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The value a name reads as: the innermost local binding, else the
    // global, else null. The reference stays valid until the next write or
    // scope change.
    const Value& get_variable(Symbol name) { return get(name.id()); }

    // Stores into the globals when the name was declared global or no call
    // is active, otherwise into the current call's scope.
    void set_variable(Symbol name, Value value) { set(name.id(), std::move(value)); }

    // The same by a symbol's id (see Symbol::id), as compiled code keeps
    // names.
    QUILLO_INLINE const Value& get(std::uint32_t id) const {
        return id < count_ ? cells_[id].value : null_;
    }

    QUILLO_INLINE void set(std::uint32_t id, const Value& value) { set(id, Value(value)); }
    QUILLO_INLINE void set(std::uint32_t id, Value&& value) {
        if (id >= count_) grow(id);
        NameState& s = cells_[id];
        if (s.declared_global) [[unlikely]] {
            global_slot(s) = std::move(value);
        } else if (s.depth == depth_) {
            // The binding this call made, or the global at top level (where
            // no local exists).
            s.value = std::move(value);
        } else {
            bind(id, s, std::move(value));
        }
    }

    // The slot that set(id, ...) would overwrite, if it exists already (the
    // global, or a binding made by the current call); null when a write
    // would make a new binding.
    Value* assignable(std::uint32_t id) {
        if (id >= count_) return nullptr;
        NameState& s = cells_[id];
        if (s.declared_global) return &global_slot(s);
        return s.depth == depth_ ? &s.value : nullptr;
    }

    // The slot that a read sees, when it is also the one a write would
    // overwrite (so that an update can change the variable in place); null
    // otherwise.
    QUILLO_INLINE Value* own_slot(std::uint32_t id) {
        if (id >= count_) return nullptr;
        NameState& s = cells_[id];
        if (s.declared_global) [[unlikely]]
            return s.global_saved == kNone ? &s.value : nullptr;
        return s.depth == depth_ ? &s.value : nullptr;
    }

    // Adds the name to the set of global names (it never leaves it).
    void declare_global(Symbol name);
    bool is_declared_global(Symbol name) const;

    // Binds the parameters of the call just opened (push_scope) to argument
    // values, which are moved from, in order: the ordinary assignment rule,
    // with the room for the bindings they hide made once.
    QUILLO_INLINE void bind_parameters(const std::uint32_t* ids, std::size_t count, Value* args) {
        if (saved_capacity_ - saved_count_ < count) [[unlikely]]
            grow_saved(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t id = ids[i];
            if (id < count_) [[likely]] {
                NameState& s = cells_[id];
                if (!s.declared_global && s.depth != depth_) [[likely]] {
                    bind_in_room(id, s, args[i]);
                    continue;
                }
            }
            set(id, std::move(args[i]));
        }
    }

    // Opens the local scope of one call, returning what closing it needs.
    std::size_t push_scope() {
        ++depth_;
        return saved_count_;
    }
    // Closes the innermost scope, which push_scope returned `base` for:
    // every binding the call made is dropped and the one it hid restored.
    void pop_scope(std::size_t base) {
        --depth_;
        while (saved_count_ > base) {
            Saved& saved = saved_[--saved_count_];
            NameState& s = cells_[saved.name];
            // The binding is taken out first, so the storage is consistent
            // while the dropped value is released.
            Value dropped = std::move(s.value);
            Value::relocate(s.value, saved.value);
            s.depth = saved.depth;
            s.global_saved = saved.global_saved;
        }
    }

    // The number of active calls (0 at top level).
    std::size_t depth() const { return depth_; }

  private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFFu;

    // Thirty-two bytes, so that indexing by id is a shift.
    struct alignas(32) NameState {
        Value value;             // the current binding
        std::uint32_t depth = 0; // the call depth that made it; 0: the global
        // While a local hides the global: where the global is saved.
        std::uint32_t global_saved = kNone;
        bool declared_global = false;
    };
    // A binding hidden by a call's own, with what its name's cell said
    // about it. Entries not in use hold null, so values move in and out bit
    // for bit (Value::relocate) and pushing and popping cost no ownership
    // bookkeeping. Thirty-two bytes, so that indexing is a shift.
    struct alignas(32) Saved {
        Value value;
        std::uint32_t name;         // symbol id
        std::uint32_t depth;        // the call depth that made it; 0: the global
        std::uint32_t global_saved; // the cell's global_saved while it was bound
    };

    // Where the name's global lives: its cell, or the saved binding a
    // local hides it in.
    Value& global_slot(NameState& s) {
        return s.global_saved == kNone ? s.value : saved_[s.global_saved].value;
    }

    // Makes a binding of the current call, saving the one it hides.
    QUILLO_INLINE void bind(std::uint32_t id, NameState& s, Value&& value) {
        if (saved_count_ == saved_capacity_) [[unlikely]]
            grow_saved(1);
        bind_in_room(id, s, value);
    }

    // The same where the room for one more saved binding exists. A global
    // that a local hides is found through global_saved; restoring the
    // saved binding restores that too.
    QUILLO_INLINE void bind_in_room(std::uint32_t id, NameState& s, Value& value) {
        Saved& saved = saved_[saved_count_];
        saved.global_saved = s.global_saved;
        if (s.depth == 0) s.global_saved = saved_count_;
        ++saved_count_;
        Value::relocate(saved.value, s.value);
        saved.name = id;
        saved.depth = s.depth;
        Value::relocate(s.value, value);
        s.depth = depth_;
    }

    // Makes room for at least `more` saved bindings beyond those in use,
    // moving them bit for bit.
    void grow_saved(std::size_t more);

    void grow(std::uint32_t id) {
        names_.resize(static_cast<std::size_t>(id) + 1 + id / 2);
        cells_ = names_.data();
        count_ = static_cast<std::uint32_t>(names_.size());
    }

    std::vector<NameState> names_;
    // names_'s storage and length, kept at hand: a read is then one compare
    // and one load.
    NameState* cells_ = nullptr;
    std::uint32_t count_ = 0;
    // The saved bindings, innermost last: saved_count_ entries in use out
    // of saved_capacity_.
    std::unique_ptr<Saved[]> saved_storage_;
    Saved* saved_ = nullptr;
    std::uint32_t saved_count_ = 0;
    std::uint32_t saved_capacity_ = 0;
    std::uint32_t depth_ = 0; // the number of active calls
    Value null_;
};

} // namespace quillo
