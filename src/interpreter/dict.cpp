/*
 * Gives each new map its own hash multiplier from one process-wide counter, and sizes, fills and
 * regrows the slot table. The counter is seeded once from the kernel's random source, or from the
 * clock and process id when that read returns fewer bytes.
 */
#include "interpreter/dict.h"

#include <sys/random.h>

#include <ctime>
#include <unistd.h>

namespace quillo {

namespace {

std::uint64_t mix(std::uint64_t x) {
    // The splitmix64 finaliser: every input bit affects every output bit.
    x ^= x >> 30;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 27;
    x *= 0x94D049BB133111EBull;
    x ^= x >> 31;
    return x;
}

// A fresh hash key for each new map: a per-process random start, stepped
// for every map.
std::uint64_t next_seed() {
    static std::uint64_t state = [] {
        std::uint64_t s = 0;
        // GRND_NONBLOCK makes the call return early instead of waiting when the source is not
        // ready; any short result takes the clock path.
        if (getrandom(&s, sizeof s, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof s)) {
            timespec ts{};
            clock_gettime(CLOCK_REALTIME, &ts);
            s = static_cast<std::uint64_t>(ts.tv_nsec) ^
                (static_cast<std::uint64_t>(ts.tv_sec) << 20) ^
                static_cast<std::uint64_t>(getpid());
        }
        return s;
    }();
    state += 0x9E3779B97F4A7C15ull;
    return mix(state);
}

constexpr std::size_t kInitialSlots = 8;

} // namespace

// An odd multiplier (see slot_of).
DictMap::DictMap() : seed_(next_seed() | 1) {}

void DictMap::reserve(std::size_t count) {
    // At most half full (see insert).
    std::size_t slots = kInitialSlots;
    // For example, reserve(5) doubles 8 to 16, since 8 slots would be more than half full.
    while (slots < 2 * count)
        slots *= 2;
    // Never shrinks the table.
    if (slots <= slots_.size()) return;
    // With no entries there is nothing to rehash, so the table is simply replaced.
    if (size_ == 0) {
        slots_.assign(slots, Slot{});
        return;
    }
    while (slots_.size() < slots)
        grow();
}

void DictMap::insert(Symbol key, Value value) {
    if (slots_.empty()) slots_.resize(kInitialSlots);
    std::size_t i = slot_of(key);
    // A key already present is overwritten in place, with no growth and no change to size_.
    if (slots_[i].used) {
        slots_[i].value = std::move(value);
        return;
    }
    // With 8 slots, the fourth key gives 2*4 = 8, which still fits; the fifth gives 10 > 8 and
    // doubles the table first.
    if (2 * (size_ + 1) > slots_.size()) {
        grow();
        // The table size sets the hash's shift, so the slot must be found again after growing.
        i = slot_of(key);
    }
    slots_[i].key = key;
    slots_[i].value = std::move(value);
    slots_[i].used = true;
    ++size_;
}

const Value* DictMap::find(std::string_view key) const {
    // An empty map may have no slots, and slot_of needs at least one.
    if (size_ == 0) return nullptr;
    Symbol sym;
    if (!Symbol::find(key, sym)) return nullptr;
    return find(sym);
}

void DictMap::grow() {
    std::vector<Slot, BlockAllocator<Slot>> old(slots_.size() * 2);
    // old now holds the previous entries. Each key is unique, so slot_of finds it a free slot in
    // the doubled table.
    old.swap(slots_);
    for (Slot& s : old) {
        if (s.used) {
            Slot& target = slots_[slot_of(s.key)];
            target.key = s.key;
            target.value = std::move(s.value);
            target.used = true;
        }
    }
}

} // namespace quillo
