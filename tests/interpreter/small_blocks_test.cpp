// Unit test for the small-block lists: blocks of every size, live at once
// and reused after being freed, never overlap and keep their bytes.
#include "interpreter/small_blocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <vector>

namespace quillo {
namespace {

TEST(SmallBlocks, BlocksOfEverySizeKeepTheirBytes) {
    struct Block {
        unsigned char* bytes;
        std::size_t size;
    };
    std::vector<Block> live;
    auto fill = [&](std::size_t size) {
        auto* p = static_cast<unsigned char*>(allocate_block(size));
        std::memset(p, static_cast<int>(live.size() & 0xFF), size);
        live.push_back({p, size});
    };
    auto check = [&] {
        for (std::size_t i = 0; i < live.size(); ++i)
            for (std::size_t b = 0; b < live[i].size; ++b)
                ASSERT_EQ(live[i].bytes[b], i & 0xFF) << "block " << i << " byte " << b;
    };
    // Sizes across every class boundary and past the largest small block.
    for (int round = 0; round < 3; ++round)
        for (std::size_t size = 1; size <= kLargestSmallBlock + 40; size += 7)
            fill(size);
    check();
    // Free every other block, then make blocks again: the freed ones are
    // reused and must not overlap the live ones.
    std::vector<Block> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % 2 == 0) {
            free_block(live[i].bytes, live[i].size);
        } else {
            kept.push_back(live[i]);
        }
    }
    live.clear();
    for (const Block& b : kept) {
        std::memset(b.bytes, static_cast<int>(live.size() & 0xFF), b.size);
        live.push_back(b);
    }
    for (std::size_t size = kLargestSmallBlock + 40; size >= 1 && size < 1000; size -= 5)
        fill(size);
    check();
    for (const Block& b : live)
        free_block(b.bytes, b.size);
}

} // namespace
} // namespace quillo
