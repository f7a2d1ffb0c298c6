// Ranges (start..end): how many numbers one holds, and whether it can be
// built. A range is built in full, so its length is limited by memory; one
// that cannot be built gives a message and null, and the run goes on. The
// range expression and a `for` over a range written in its header share
// these rules.
#pragma once

#include <cstdint>

namespace quillo {

class Interpreter;
struct ExprNode;
class Value;

// The number of elements of start..end (0 when it would count down).
std::uint64_t range_length(std::int64_t start, std::int64_t end);

// Whether a range of that length fits in memory.
bool range_fits(std::uint64_t length);

// Writes "Error: range too large: ..." for a range of that length.
void report_range_too_large(std::uint64_t length);

// Where a range of evaluated bounds begins and how many numbers it holds.
// False when it is no range: a bound that is not a number, or one too
// large for memory (reported).
bool range_span_of(const Value& start, const Value& end, std::int64_t& from, std::uint64_t& length);

// The array of the `length` numbers from `from` on (null, reported, when it
// cannot be made; null when it spends the step budget).
Value make_range(Interpreter& in, std::int64_t from, std::uint64_t length);

} // namespace quillo
