#include "interpreter/ranges.h"

#include <string>

#include "interpreter/code.h"
#include "interpreter/console.h"
#include "interpreter/memory.h"
#include "interpreter/value.h"

namespace quillo {

std::uint64_t range_length(std::int64_t start, std::int64_t end) {
    if (start >= end) return 0;
    return static_cast<std::uint64_t>(end) - static_cast<std::uint64_t>(start);
}

bool range_fits(std::uint64_t length) {
    return length <= memory_ceiling() / sizeof(Value);
}

void report_range_too_large(std::uint64_t length) {
    write_diagnostic("Error: range too large: " + std::to_string(length) +
                     " elements do not fit in memory\n");
}

bool range_span(Interpreter& in, const ExprNode& start, const ExprNode& end, std::int64_t& from,
                std::uint64_t& length) {
    const Value start_value = start.eval(in);
    const Value end_value = end.eval(in);
    std::int64_t to = 0;
    // Bounds are read as integers (floats truncated toward zero).
    if (!as_integer(start_value, from) || !as_integer(end_value, to)) return false;
    length = range_length(from, to);
    if (!range_fits(length)) {
        report_range_too_large(length);
        return false;
    }
    return true;
}

} // namespace quillo
