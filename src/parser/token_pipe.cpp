#include "parser/token_pipe.h"

#include <sched.h>

#include <algorithm>
#include <limits>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace quillo {

namespace {

// A moment's wait in a loop that polls memory another core writes.
inline void pause() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#endif
}

// The two threads go at about the same pace, so a reader that runs dry is
// usually refilled within microseconds: it polls that long before it sleeps,
// which would cost it a system call and a wake-up.
constexpr int kSpins = 2000;

} // namespace

bool TokenPipe::has_second_core() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) != 0) return false;
    return CPU_COUNT(&cores) >= 2;
}

TokenPipe::TokenPipe(std::string_view text) : stream_(text), chunks_(new Chunk[kChunks]) {
    thread_ = std::thread([this] { produce(); });
}

TokenPipe::~TokenPipe() {
    cancelled_.store(true, std::memory_order_release);
    // Wakes the lexer if it waits for room.
    released_.store(std::numeric_limits<std::uint64_t>::max() / 2, std::memory_order_release);
    released_.notify_one();
    thread_.join();
}

void TokenPipe::produce() {
    try {
        fill_all();
    } catch (...) {
        // Only running out of memory can end up here; the reader rethrows it
        // when it reaches the chunk being filled.
        error_ = std::current_exception();
        const std::uint64_t started = started_.load(std::memory_order_relaxed);
        if (started > 0) {
            chunks_[(started - 1) % kChunks].state.store(kFailed, std::memory_order_release);
        }
        publish();
    }
}

void TokenPipe::fill_all() {
    Token last;
    for (std::uint64_t k = 0;; ++k) {
        // Chunk k takes the place of chunk k - kChunks in the ring, which the
        // reader must have left.
        for (;;) {
            const std::uint64_t released = released_.load(std::memory_order_acquire);
            if (cancelled_.load(std::memory_order_acquire)) return;
            if (k < released + kChunks) break;
            released_.wait(released, std::memory_order_acquire);
        }
        Chunk& chunk = chunks_[k % kChunks];
        std::size_t n = 0;
        if (k > 0) chunk.tokens[n++] = last;
        chunk.filled.store(static_cast<std::uint32_t>(n), std::memory_order_relaxed);
        chunk.state.store(kOpen, std::memory_order_relaxed);
        started_.store(k + 1, std::memory_order_release);
        publish();
        while (n < kChunkTokens) {
            if (cancelled_.load(std::memory_order_relaxed)) return;
            n += stream_.read(chunk.tokens + n, std::min(kBatch, kChunkTokens - n));
            chunk.filled.store(static_cast<std::uint32_t>(n), std::memory_order_release);
            if (stream_.finished()) {
                chunk.state.store(kLast, std::memory_order_release);
                publish();
                return;
            }
            publish();
        }
        last = chunk.tokens[n - 1];
        chunk.state.store(kFull, std::memory_order_release);
        publish();
    }
}

TokenPipe::View TokenPipe::wait(std::size_t seen) {
    for (int spins = 0;; ++spins) {
        const std::uint32_t progress = progress_.load(std::memory_order_acquire);
        if (started_.load(std::memory_order_acquire) > reading_) {
            const Chunk& chunk = chunks_[reading_ % kChunks];
            // The state first: once it says the chunk is done, the count read
            // after it is final.
            const std::uint32_t state = chunk.state.load(std::memory_order_acquire);
            const std::size_t filled = chunk.filled.load(std::memory_order_acquire);
            if (state == kFailed) std::rethrow_exception(error_);
            if (filled > seen || state != kOpen) {
                return View{chunk.tokens, filled, state != kOpen, state == kLast};
            }
        }
        if (spins < kSpins) {
            pause();
        } else {
            progress_.wait(progress, std::memory_order_acquire);
        }
    }
}

void TokenPipe::next_chunk() {
    ++reading_;
    released_.store(reading_, std::memory_order_release);
    released_.notify_one();
}

} // namespace quillo
