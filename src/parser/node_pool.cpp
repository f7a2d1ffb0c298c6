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

// Chunks are as large as a large page, so that each one is a single fault.
constexpr std::size_t kChunkBytes = kLargePageBytes;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* free = nullptr;
    char* next = nullptr;
    char* end = nullptr;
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
        p.next = static_cast<char*>(map_large(kChunkBytes));
        p.end = p.next + kChunkBytes / kBlockBytes * kBlockBytes;
    }
    void* block = p.next;
    p.next += kBlockBytes;
    return block;
#endif
}

void NodePool::release(void* node, std::size_t bytes) noexcept {
#ifdef QUILLO_POOL_BYPASS
    ::operator delete(node, bytes);
#else
    (void)bytes;
    Pool& p = pool;
    FreeBlock* block = static_cast<FreeBlock*>(node);
    block->next = p.free;
    p.free = block;
#endif
}

} // namespace quillo
