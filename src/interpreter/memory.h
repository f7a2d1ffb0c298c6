// How much memory a run may use.
//
// Without a ceiling, a script that doubles a text in a loop grows until the
// system's out-of-memory killer ends the process without a word. The
// ceiling is half the memory the process can have (physical
// memory, or less where a control group or resource limit says so); the
// driver makes allocations beyond it fail, and a failed allocation stops
// the run with "Error: out of memory" instead.
#pragma once

#include <cstddef>

namespace quillo {

// The ceiling in bytes, worked out once.
std::size_t memory_ceiling();

// Replaces the ceiling (for harnesses that run many programs in one
// process, such as the fuzzer).
void set_memory_ceiling(std::size_t bytes);

// Lowers the process's data limit so that allocations beyond the ceiling
// (plus `extra_bytes` of address space that is reserved but not used, such
// as a large stack) fail. Never raises an existing limit.
void limit_memory(std::size_t extra_bytes);

// Keeps freed blocks of up to some megabytes for reuse instead of handing
// them back to the system at once. An array or text that grows by copying
// into a buffer twice as large frees the old one each time; handed back,
// every new buffer's pages would be faulted in and zeroed anew, which took
// a fifth of the time of a loop that grows arrays through a helper. Larger
// blocks are still mapped on their own and handed back when freed, so the
// memory kept is bounded.
void reuse_freed_memory();

} // namespace quillo
