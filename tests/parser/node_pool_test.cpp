// The node pool hands out blocks that never overlap a live one, across its
// chunks and after blocks come back, and each block holds a node's bytes.
#include "parser/node_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace quillo {
namespace {

TEST(NodePool, LiveBlocksNeverOverlap) {
    constexpr std::size_t kBytes = NodePool::kBlockBytes;
    // More than one chunk's worth, so that a new chunk is started.
    constexpr std::size_t kCount = 120'000;
    std::vector<void*> live;
    const auto take = [&](std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            void* p = NodePool::allocate(kBytes);
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(p) % 8, 0u);
            std::memset(p, static_cast<int>(live.size() & 0xFF), kBytes);
            live.push_back(p);
        }
    };
    take(kCount);
    // Every other block comes back and is handed out again.
    std::vector<void*> kept;
    for (std::size_t i = 0; i < live.size(); ++i) {
        if (i % 2 == 0) {
            NodePool::release(live[i], kBytes);
        } else {
            kept.push_back(live[i]);
        }
    }
    live = kept;
    take(kCount);
    std::set<std::uintptr_t> starts;
    for (void* p : live)
        starts.insert(reinterpret_cast<std::uintptr_t>(p));
    ASSERT_EQ(starts.size(), live.size());
    std::uintptr_t previous_end = 0;
    for (std::uintptr_t start : starts) {
        EXPECT_GE(start, previous_end);
        previous_end = start + kBytes;
    }
    for (void* p : live)
        NodePool::release(p, kBytes);
}

} // namespace
} // namespace quillo
