// Storage for large arrays in the system's large pages.
//
// A script of some megabytes becomes a token array several times its size,
// written once from start to end. In 4 KiB pages every page of it costs a
// page fault when first written, and under a hypervisor those faults were
// a third of the time taken to tokenize. Arrays of at least kLargePageBytes
// are therefore mapped on their own and the system is asked to back them
// with large (2 MiB) pages where it offers them; smaller ones come from the
// ordinary allocator.
#pragma once

#include <cstddef>
#include <new>

namespace quillo {

inline constexpr std::size_t kLargePageBytes = std::size_t{2} << 20;

// A mapping of at least `bytes` bytes (std::bad_alloc when there is no
// memory), and its release; `bytes` must be the same for both.
void* map_large(std::size_t bytes);
void unmap_large(void* memory, std::size_t bytes) noexcept;

template <typename T> struct LargePageAllocator {
    using value_type = T;
    LargePageAllocator() = default;
    template <typename U> LargePageAllocator(const LargePageAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_alloc();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargePageBytes) return static_cast<T*>(::operator new(bytes));
        return static_cast<T*>(map_large(bytes));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        const std::size_t bytes = n * sizeof(T);
        if (bytes < kLargePageBytes) {
            ::operator delete(p);
        } else {
            unmap_large(p, bytes);
        }
    }
    template <typename U> bool operator==(const LargePageAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace quillo
