#include "lexer/large_pages.h"

#include <sys/mman.h>

namespace quillo {

namespace {

// Whole large pages, so that the end of the mapping can be a large page too.
std::size_t mapped_size(std::size_t bytes) {
    return (bytes + kLargePageBytes - 1) / kLargePageBytes * kLargePageBytes;
}

} // namespace

void* map_large(std::size_t bytes) {
    const std::size_t size = mapped_size(bytes);
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    // Advice only: where large pages are not offered the mapping works as
    // ordinary memory.
    madvise(memory, size, MADV_HUGEPAGE);
    return memory;
}

void unmap_large(void* memory, std::size_t bytes) noexcept {
    munmap(memory, mapped_size(bytes));
}

} // namespace quillo
