#include "parser/node_pool.h"

#include <new>

#include "lexer/large_pages.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUILLO_POOL_BYPASS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLO_POOL_BYPASS 1
#endif
#endif

namespace quillo {

namespace {

// Chunks start small, so that a small program's tree takes no more memory
// than it needs, and double up to the size of a large page, from where each
// one is a single page fault.
constexpr std::size_t kFirstChunkBytes = std::size_t{64} << 10;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
    std::size_t chunk_bytes = kFirstChunkBytes;
};

thread_local Pool pool;

} // namespace

void* NodePool::allocate(std::size_t bytes) {
#ifdef QUILLO_POOL_BYPASS
    return ::operator new(bytes);
#else
    (void)bytes;
    Pool& p = pool;
    if (p.free != nullptr) {
        FreeBlock* block = p.free;
        p.free = block->next;
        return block;
    }
    if (p.next == p.end) {
        // The last chunk's tail is left as it is: a chunk is a whole number
        // of blocks but for a few bytes.
        p.next = static_cast<char*>(p.chunk_bytes < kLargePageBytes ? ::operator new(p.chunk_bytes)
                                                                    : map_large(p.chunk_bytes));
        p.end = p.next + p.chunk_bytes / kBlockBytes * kBlockBytes;
        if (p.chunk_bytes < kLargePageBytes) p.chunk_bytes *= 2;
    }
    void* block = p.next;
    p.next += kBlockBytes;
    return block;
#endif
}

void NodePool::release(void* node, std::size_t bytes) noexcept {
    (void)bytes;
#ifdef QUILLO_POOL_BYPASS
    // Unsized: clang does not offer sized deallocation unless asked to.
    ::operator delete(node);
#else
    Pool& p = pool;
    FreeBlock* block = static_cast<FreeBlock*>(node);
    block->next = p.free;
    p.free = block;
#endif
}

} // namespace quillo
