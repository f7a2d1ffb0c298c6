/*
 * Builds ranges as full arrays of integers. range_span_of reads the bounds, counts the length and
 * checks it against the memory ceiling; make_range then charges steps, reserves and fills the
 * array. Each failure is reported and gives false or null.
 */
#include "interpreter/ranges.h"

#include <new>
#include <string>
#include <vector>

#include "interpreter/code.h"
#include "interpreter/console.h"
#include "interpreter/interpreter.h"
#include "interpreter/memory.h"
#include "interpreter/value.h"

namespace quillo {

std::uint64_t range_length(std::int64_t start, std::int64_t end) {
    if (start >= end) return 0;
    // The unsigned difference is exact even across zero: -3..2 gives 5.
    return static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start);
}

bool range_fits(std::uint64_t length) {
    // Dividing the ceiling avoids overflow in length * sizeof(Value).
    return length <= memory_ceiling() / sizeof(Value);
}

void report_range_too_large(std::uint64_t length) {
    write_diagnostic("Error: range too large: " + std::to_string(length) +
                     " elements do not fit in memory\n");
}

bool range_span_of(const Value& start, const Value& end, std::int64_t& from,
                   std::uint64_t& length) {
    std::int64_t to = 0;
    // Bounds are read as integers (floats truncated toward zero).
    if (!as_integer(start, from) || !as_integer(end, to)) return false;
    length = range_length(from, to);
    if (!range_fits(length)) {
        report_range_too_large(length);
        return false;
    }
    return true;
}

Value make_range(Interpreter& in, std::int64_t from, std::uint64_t length) {
    // One step is charged per kRangeStepNumbers elements.
    if (in.spend_steps(length / Interpreter::kRangeStepNumbers)) return Value();
    ItemBuffer items;
    try {
        // Even a length that passed range_fits may fail to allocate; that is reported like an
        // oversized range.
        items.reserve(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        report_range_too_large(length);
        return Value();
    }
    for (std::uint64_t i = 0; i < length; ++i) {
        items.push_back(
            Value::number(static_cast<std::int64_t>(static_cast<std::uint64_t>(from) + i)));
    }
    return Value::array_from(std::move(items));
}

} // namespace quillo
