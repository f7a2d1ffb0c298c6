// Variable storage: the global scope, one local scope per active call of a
// user function, and the names declared `global`.
//
// Reading a name finds the innermost local binding among all active calls,
// else the global (dynamic scoping). Every name (by its symbol's dense id)
// has one cell, which holds the name's global and points at the binding a
// read sees: the global, or the innermost local. A read is therefore two
// loads whatever the depth of calls (shallow binding).
//
// The locals of the active calls live in slots on one stack, innermost call
// last. A call that binds a name takes the next slot for the value, keeps
// in it where the name's cell pointed before, and points the cell at the
// slot; returning from the call walks its slots back, pointing each cell
// where it pointed before and dropping the values. A call costs only the
// names it binds, and allocates nothing once the stack has grown to the
// deepest recursion so far. Each cell records the call depth that made its
// binding (0: the global), so a write in the current call replaces the
// value when this call made the binding and otherwise makes a new one.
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
    // Cells and slots point at each other, so an environment is never
    // copied.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

    // The value a name reads as: the innermost local binding, else the
    // global, else null. The reference stays valid until the next write or
    // scope change.
    const Value& get_variable(Symbol name) { return get(name.id()); }

    // Stores into the globals when the name was declared global or no call
    // is active, otherwise into the current call's scope.
    void set_variable(Symbol name, Value value) {
        if (name.id() >= count_) grow(name.id());
        set(name.id(), std::move(value));
    }

    // The same by a symbol's id (see Symbol::id).
    QUILLO_INLINE const Value& get(std::uint32_t id) const {
        return id < count_ ? *cells_[id].binding : null_;
    }

    // Makes a cell for every id below `count`: compiled code reserves the
    // names interned before it runs (all of its own), and then reads them
    // with read().
    void reserve_names(std::size_t count) {
        if (count > count_) grow(static_cast<std::uint32_t>(count - 1));
    }
    // get() for an id below the count reserved: two loads, no comparison.
    QUILLO_INLINE const Value& read(std::uint32_t id) const { return *cells_[id].binding; }

    // Stores by a symbol's id, which must be below the count reserved (as
    // for read()).
    QUILLO_INLINE void set(std::uint32_t id, const Value& value) { set(id, Value(value)); }
    QUILLO_INLINE void set(std::uint32_t id, Value&& value) {
        // A variable given the null of a name never set is set all the
        // same (see is_bound).
        value.forget_unset();
        // The value goes to the general path as its two words, so that on
        // the inline paths it can stay in registers.
        if (!try_set(id, value)) set_general(id, value.release_raw());
    }
    // set()'s cases that need no call, taking the value (left null) when
    // one applies; false, with nothing done, otherwise.
    QUILLO_INLINE bool try_set(std::uint32_t id, Value& value) {
        Cell& c = cells_[id];
        // One comparison each way: a declared global's depth carries
        // kDeclaredGlobal, which makes it neither equal to nor below the
        // current depth.
        if (c.depth == depth_) {
            // The binding this call made (or the global at top level), with
            // nothing to release (its old value is inline, or held
            // elsewhere too): replaced where it is.
            if (c.binding->replace_without_release(value)) return true;
        } else if (c.depth < depth_ && top_ != chunk_end_) {
            bind_in_room(id, c, value);
            return true;
        }
        return false;
    }
    // Every other case of set(): out of line, so that the code of the one
    // above stays small where it is inlined.
    [[gnu::noinline]] void set_general(std::uint32_t id, RawValue raw) {
        Value value = Value::adopt(raw);
        Cell& c = cells_[id];
        if (c.depth & kDeclaredGlobal) [[unlikely]] {
            c.global = std::move(value);
        } else if (c.depth == depth_) {
            // The binding this call made, or the global at top level (where
            // no local exists).
            *c.binding = std::move(value);
        } else {
            bind(id, c, value);
        }
    }

    // Whether the name has a variable at all: a binding of an active call,
    // or a global that something was stored in (null included). The id
    // must be below the count reserved (as for read()).
    bool is_bound(std::uint32_t id) const {
        const Cell& c = cells_[id];
        return c.binding != &c.global || !c.global.is_unset();
    }

    // The value that set(id, ...) would overwrite, if it exists already
    // (the global, or a binding made by the current call); null when a
    // write would make a new binding.
    Value* assignable(std::uint32_t id) {
        if (id >= count_) return nullptr;
        Cell& c = cells_[id];
        if (c.depth & kDeclaredGlobal) return &c.global;
        return c.depth == depth_ ? c.binding : nullptr;
    }

    // The value that a read sees, when it is also the one a write would
    // overwrite (so that an update can change the variable in place); null
    // otherwise. The id must be below the count reserved (as for read()).
    QUILLO_INLINE Value* own_slot(std::uint32_t id) {
        Cell& c = cells_[id];
        if (c.depth == depth_) [[likely]]
            return c.binding;
        // A declared global is written in place when no local hides it.
        return (c.depth & kDeclaredGlobal) && c.binding == &c.global ? &c.global : nullptr;
    }

    // Adds the name to the set of global names (it never leaves it).
    void declare_global(Symbol name);
    bool is_declared_global(Symbol name) const;

    // Binds the parameters of the call just opened (push_scope) to argument
    // values, which are moved from, in order: the ordinary assignment rule,
    // with the room for the slots made once.
    QUILLO_INLINE void bind_parameters(const std::uint32_t* ids, std::size_t count, Value* args) {
        if (static_cast<std::size_t>(chunk_end_ - top_) < count) [[unlikely]]
            next_chunk(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint32_t id = ids[i];
            Cell& c = cells_[id];
            if (c.depth < depth_) [[likely]] { // see set()
                bind_in_room(id, c, args[i]);
                continue;
            }
            set_general(id, args[i].release_raw());
        }
    }

    // The frame of the innermost call whose parameters live in it (see
    // parameter_slots.h): its arguments, in parameter order. Such a call's
    // body reads parameter k as slot(k); calls of other functions leave the
    // frame as it is, since their bodies read no slot.
    QUILLO_INLINE const Value& slot(std::uint32_t k) const { return frame_[k]; }
    // A variable that lives in the frame (after the parameters there), as
    // storage to update, and a write of it. A variable given the null of a
    // name never set is set all the same, as in set().
    QUILLO_INLINE Value& frame_slot(std::uint32_t k) { return frame_[k]; }
    QUILLO_INLINE void set_slot(std::uint32_t k, Value&& value) {
        value.forget_unset();
        Value& slot = frame_[k];
        // With nothing to release (the old value is inline, or held
        // elsewhere too) the two words are written where they are; a
        // release is made out of line, so that this path calls nothing.
        if (slot.replace_without_release(value)) [[likely]]
            return;
        set_slot_general(slot, value.release_raw());
    }
    [[gnu::noinline]] static void set_slot_general(Value& slot, RawValue raw) {
        slot = Value::adopt(raw);
    }
    // Makes `frame` the current frame, returning the one it replaces.
    QUILLO_INLINE Value* enter_frame(Value* frame) {
        Value* old = frame_;
        frame_ = frame;
        return old;
    }
    QUILLO_INLINE void leave_frame(Value* old) { frame_ = old; }

    // Opens the local scope of one call, returning what closing it needs.
    std::size_t push_scope() {
        ++depth_;
        return slot_count_;
    }
    // Closes the innermost scope, which push_scope returned `base` for:
    // every binding the call made is dropped and the one it hid restored.
    QUILLO_INLINE void pop_scope(std::size_t base) {
        --depth_;
        // A call that bound nothing (its parameters in its frame) is done.
        if (slot_count_ != base) unbind_down_to(base);
    }

  private:
    // Drops the bindings above `base` (see pop_scope).
    [[gnu::noinline]] void unbind_down_to(std::size_t base) {
        // The top is kept in locals: releasing a value runs no code that
        // could look at the environment.
        Slot* top = top_;
        std::size_t count = slot_count_;
        while (count > base) {
            if (top == chunk_begin_) {
                previous_chunk();
                top = top_;
            }
            Slot& s = *--top;
            --count;
            Cell& c = cells_[s.name];
            c.binding = s.hidden;
            c.depth = s.hidden_depth;
            s.value.~Value();
        }
        top_ = top;
        slot_count_ = count;
    }

  public:
    // The number of active calls (0 at top level).
    std::size_t depth() const { return depth_; }

  private:
    // Thirty-two bytes, so that indexing by id is a shift.
    struct alignas(32) Cell {
        Value* binding = nullptr; // the value a read sees (set when made)
        // The call depth that made it (0: the global), with kDeclaredGlobal
        // added once the name is declared global.
        std::uint32_t depth = 0;
        Value global;
    };
    // Far above any call depth (kMaxCallDepth), so that a declared global
    // fails both tests of set() and takes the general path. Slots keep the
    // depth they hid with the mark, so popping a scope never loses it.
    static constexpr std::uint32_t kDeclaredGlobal = 0x8000'0000u;
    // A call's binding of a name, with what the name's cell said before.
    // Only a slot in use holds a value: the rest hold stale words, which
    // nothing reads or releases, so undoing a binding releases its value
    // without clearing it, and a chunk lets go of its slots with nothing to
    // release.
    struct alignas(32) Slot {
        union {
            Value value;
        };
        Value* hidden;              // the binding this one hides
        std::uint32_t name;         // symbol id
        std::uint32_t hidden_depth; // the call depth that made it
        Slot() {}
        ~Slot() {}
    };
    // Slots come in chunks that never move, since cells point into them.
    static constexpr std::size_t kChunkSlots = 1024;

    // Makes a binding of the current call in a new slot.
    QUILLO_INLINE void bind(std::uint32_t id, Cell& c, Value& value) {
        if (top_ == chunk_end_) [[unlikely]]
            next_chunk(1);
        bind_in_room(id, c, value);
    }

    // The same where the current chunk has room for the slot.
    QUILLO_INLINE void bind_in_room(std::uint32_t id, Cell& c, Value& value) {
        Slot& s = *top_++;
        ++slot_count_;
        Value::relocate(s.value, value);
        s.hidden = c.binding;
        s.name = id;
        s.hidden_depth = c.depth;
        c.binding = &s.value;
        c.depth = depth_;
    }

    // Moves the top of the stack to the start of the next chunk, made (or
    // made anew) with room for at least `room` slots; the current chunk
    // remembers where its slots end.
    void next_chunk(std::size_t room);
    // Moves the top of the stack to the end of the previous chunk.
    void previous_chunk();
    // Makes a cell for every id up to `id`, keeping every binding.
    void grow(std::uint32_t id);

    std::vector<Cell> names_;
    // names_'s storage and length, kept at hand.
    Cell* cells_ = nullptr;
    Value* frame_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t depth_ = 0; // the number of active calls

    struct Chunk {
        std::unique_ptr<Slot[]> slots;
        std::size_t size = 0;
        Slot* used_end = nullptr; // where its slots end, once left for the next
    };
    // The slot stack: chunks_[chunk_index_] is the chunk holding the top,
    // which lies in [chunk_begin_, chunk_end_]. No chunk exists until the
    // first binding of a call.
    std::vector<Chunk> chunks_;
    std::size_t chunk_index_ = 0;
    Slot* chunk_begin_ = nullptr;
    Slot* chunk_end_ = nullptr;
    Slot* top_ = nullptr;
    std::size_t slot_count_ = 0; // slots in use
    Value null_;
};

} // namespace quillo
