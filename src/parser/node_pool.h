// The node pool: where the expression nodes of syntax trees live.
//
// A program's tree is millions of small nodes of one size, made in a burst
// while it is parsed and released together when it is dropped. The general
// allocator spends a header and a search on each; the pool carves them out
// of chunks, one after the other, and keeps released ones on a list for the
// next tree. Chunks double from 64 KiB to 2 MiB, and those of 2 MiB are
// mapped in large pages (see large_pages.h), which cuts the page faults of a
// large program's first parse by hundreds of times. Memory taken by the pool
// is kept for later trees, not returned.
//
// Each thread has a pool of its own. Under the address sanitizer the pool
// hands every request to the general allocator, so that the sanitizer sees
// each node.
#pragma once

#include <cstddef>

namespace quillo {

class NodePool {
  public:
    // Room for one node of `bytes` bytes (at most kBlockBytes), aligned to
    // eight bytes; std::bad_alloc when there is no memory.
    static void* allocate(std::size_t bytes);
    // Gives back what allocate(bytes) returned.
    static void release(void* node, std::size_t bytes) noexcept;

    static constexpr std::size_t kBlockBytes = 40;
};

} // namespace quillo
