/*
 * Manages the chunks of the binding stack and regrows the per-name cell table. Growing moves every
 * cell, so it rewrites each cell's pointer to its own global and each stacked slot that points
 * into an old cell. Declaring a name global also marks the saved depth of each slot on the stack
 * for that name.
 */
#include "interpreter/environment.h"

#include <algorithm>

namespace quillo {

void Environment::next_chunk(std::size_t room) {
    // A null top means no chunk is in use yet, so there is none to close.
    if (top_ != nullptr) {
        chunks_[chunk_index_].used_end = top_;
        ++chunk_index_;
    }
    // Chunks outlive the scopes that used them and are reused by the next deeper call.
    if (chunk_index_ == chunks_.size()) chunks_.emplace_back();
    Chunk& chunk = chunks_[chunk_index_];
    // bind_parameters may ask for more than kChunkSlots; 1500 parameters get a chunk of 1500.
    if (chunk.size < room) {
        // Unused, so it can be made anew at the size needed.
        const std::size_t size = std::max(kChunkSlots, room);
        chunk.slots = std::make_unique<Slot[]>(size);
        chunk.size = size;
    }
    chunk_begin_ = chunk.slots.get();
    chunk_end_ = chunk_begin_ + chunk.size;
    top_ = chunk_begin_;
}

void Environment::previous_chunk() {
    --chunk_index_;
    const Chunk& chunk = chunks_[chunk_index_];
    chunk_begin_ = chunk.slots.get();
    chunk_end_ = chunk_begin_ + chunk.size;
    // Resumes at the end recorded when this chunk was left.
    top_ = chunk.used_end;
}

void Environment::grow(std::uint32_t id) {
    const std::size_t old_count = count_;
    // The table gets headroom: id 10 gives 16 cells.
    std::vector<Cell> bigger(static_cast<std::size_t>(id) + 1 + id / 2);
    for (std::size_t i = 0; i < old_count; ++i) {
        Cell& from = names_[i];
        Cell& to = bigger[i];
        // A cell bound to its own global must point at the new cell's global. Bindings in slots
        // stay put, because chunks never move.
        to.binding = from.binding == &from.global ? &to.global : from.binding;
        to.depth = from.depth;
        to.global = std::move(from.global);
    }
    for (std::size_t i = old_count; i < bigger.size(); ++i) {
        bigger[i].binding = &bigger[i].global;
        bigger[i].global = Value::unset();
    }
    // Slots that hide a global point at it in its old cell.
    const Cell* old_begin = names_.data();
    const Cell* old_end = old_begin + old_count;
    for (std::size_t c = 0; top_ != nullptr && c <= chunk_index_; ++c) {
        Slot* end = c == chunk_index_ ? top_ : chunks_[c].used_end;
        for (Slot* s = chunks_[c].slots.get(); s != end; ++s) {
            // hidden may point into a slot or into a cell, so the pointers are compared as bytes.
            // The byte offset divided by the cell size gives the cell's index.
            const auto* hidden = reinterpret_cast<const unsigned char*>(s->hidden);
            const auto* begin = reinterpret_cast<const unsigned char*>(old_begin);
            if (hidden >= begin && hidden < reinterpret_cast<const unsigned char*>(old_end)) {
                const std::size_t i = static_cast<std::size_t>(hidden - begin) / sizeof(Cell);
                s->hidden = &bigger[i].global;
            }
        }
    }
    // The old cells are freed only after every pointer into them has been redirected.
    names_ = std::move(bigger);
    cells_ = names_.data();
    count_ = static_cast<std::uint32_t>(names_.size());
}

void Environment::declare_global(Symbol name) {
    const std::uint32_t id = name.id();
    if (id >= count_) grow(id);
    Cell& cell = cells_[id];
    if (cell.depth & kDeclaredGlobal) return;
    cell.depth |= kDeclaredGlobal;
    // The slots of this name on the stack restore the mark when popped.
    for (std::size_t c = 0; top_ != nullptr && c <= chunk_index_; ++c) {
        Slot* end = c == chunk_index_ ? top_ : chunks_[c].used_end;
        for (Slot* s = chunks_[c].slots.get(); s != end; ++s) {
            // Popping a slot copies hidden_depth back into the cell, so without this mark the pop
            // would erase the declaration.
            if (s->name == id) s->hidden_depth |= kDeclaredGlobal;
        }
    }
}

bool Environment::is_declared_global(Symbol name) const {
    return name.id() < count_ && (cells_[name.id()].depth & kDeclaredGlobal) != 0;
}

} // namespace quillo
