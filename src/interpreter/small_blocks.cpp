#include "interpreter/small_blocks.h"

namespace quillo::detail {

constinit thread_local SmallBlockLists small_block_lists;

namespace {

// Fresh blocks are cut from chunks of this size: large enough that taking a
// chunk is rare, small enough that a program with few values keeps little.
constexpr std::size_t kChunkBytes = 64 * 1024;

} // namespace

void* general_block(std::size_t bytes) {
    void* block = std::malloc(bytes);
    if (block == nullptr) throw std::bad_alloc();
    return block;
}

void* fresh_small_block(std::size_t size_class) {
    SmallBlockLists& lists = small_block_lists;
    const std::size_t bytes = (size_class + 1) * 16;
    if (static_cast<std::size_t>(lists.fresh_end - lists.fresh) < bytes) {
        // What is left of the old chunk is smaller than this block; it is
        // left unused.
        lists.fresh = static_cast<char*>(general_block(kChunkBytes));
        lists.fresh_end = lists.fresh + kChunkBytes;
    }
    void* block = lists.fresh;
    lists.fresh += bytes;
    return block;
}

} // namespace quillo::detail
