// Memory for the small blocks a running program makes and drops all the
// time: the objects behind texts, arrays and dicts, and the first buffers
// of small arrays and dicts.
//
// Blocks of up to kLargestSmallBlock bytes come in sixteen sizes, the
// multiples of 16. A freed block goes onto a list of free blocks of its
// size, and the next request for that size takes it back: a few
// instructions each way, where the general allocator spends well over a
// hundred on a request and its release. Fresh blocks are cut from chunks
// taken from the general allocator, so the memory ceiling applies to them
// as to everything else. Small blocks are never handed back to the general
// allocator: what a program held at its peak in small blocks stays ready
// for its next ones (the general allocator keeps such blocks too).
//
// The lists belong to a thread, so threads never contend for them; a block
// freed by another thread than the one that made it joins the freeing
// thread's lists, which is just as good.
//
// Larger requests go to the general allocator. Under the address
// sanitizer every request does, so that it still sees each block's life.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLO_SMALL_BLOCKS_FROM_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLO_SMALL_BLOCKS_FROM_MALLOC 1
#endif
#endif

namespace quillo {

inline constexpr std::size_t kLargestSmallBlock = 256;

namespace detail {

struct SmallBlockLists {
    void* free[kLargestSmallBlock / 16] = {};
    // The unused end of the chunk fresh blocks are cut from.
    char* fresh = nullptr;
    char* fresh_end = nullptr;
};

extern constinit thread_local SmallBlockLists small_block_lists;

// A block of size class `size_class` when its list is empty.
void* fresh_small_block(std::size_t size_class);
// A block from the general allocator (std::bad_alloc when there is none).
void* general_block(std::size_t bytes);

} // namespace detail

// `bytes` (at least 1) of memory aligned for any value; std::bad_alloc when
// there is none.
[[gnu::always_inline]] inline void* allocate_block(std::size_t bytes) {
#ifndef QUILLO_SMALL_BLOCKS_FROM_MALLOC
    if (bytes <= kLargestSmallBlock) [[likely]] {
        const std::size_t size_class = (bytes - 1) >> 4;
        void*& head = detail::small_block_lists.free[size_class];
        if (void* block = head) [[likely]] {
            std::memcpy(&head, block, sizeof head);
            return block;
        }
        return detail::fresh_small_block(size_class);
    }
#endif
    return detail::general_block(bytes);
}

// Gives back a block that allocate_block gave for the same `bytes`.
[[gnu::always_inline]] inline void free_block(void* block, std::size_t bytes) noexcept {
#ifndef QUILLO_SMALL_BLOCKS_FROM_MALLOC
    if (bytes <= kLargestSmallBlock) [[likely]] {
        void*& head = detail::small_block_lists.free[(bytes - 1) >> 4];
        std::memcpy(block, &head, sizeof head);
        head = block;
        return;
    }
#else
    (void)bytes;
#endif
    std::free(block);
}

// An allocator for standard containers that takes their blocks from the
// above (a small dict's slots, for one).
template <typename T> struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <typename U> BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) {
        if (count > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(allocate_block(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept { free_block(block, count * sizeof(T)); }
    friend bool operator==(BlockAllocator, BlockAllocator) { return true; }
};

} // namespace quillo
