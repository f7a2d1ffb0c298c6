#include "interpreter/environment.h"

#include <cstdint>
#include <new>

namespace quillo {

void Environment::grow_saved(std::size_t more) {
    std::size_t capacity = saved_capacity_ == 0 ? 64 : std::size_t{saved_capacity_} * 2;
    while (capacity - saved_count_ < more)
        capacity *= 2;
    // Indexes of saved bindings are kept in 32 bits; a run never gets near
    // that many (calls nest a million deep at most).
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    auto bigger = std::make_unique<Saved[]>(capacity);
    for (std::uint32_t i = 0; i < saved_count_; ++i) {
        Value::relocate(bigger[i].value, saved_[i].value);
        bigger[i].name = saved_[i].name;
        bigger[i].depth = saved_[i].depth;
        bigger[i].global_saved = saved_[i].global_saved;
    }
    saved_storage_ = std::move(bigger);
    saved_ = saved_storage_.get();
    saved_capacity_ = static_cast<std::uint32_t>(capacity);
}

void Environment::declare_global(Symbol name) {
    if (name.id() >= names_.size()) grow(name.id());
    names_[name.id()].declared_global = true;
}

bool Environment::is_declared_global(Symbol name) const {
    return name.id() < names_.size() && names_[name.id()].declared_global;
}

} // namespace quillo
