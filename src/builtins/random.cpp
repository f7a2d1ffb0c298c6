// random, random_range and random_int, drawing from the process's one
// generator.
#include <cstdint>

#include "builtins/builtins.h"
#include "builtins/display_text.h"
#include "builtins/random_source.h"
#include "interpreter/runtime.h"

namespace quillo {

Value builtin_random(Runtime&, const Arguments&) {
    // The top 53 bits, scaled into [0, 1): one of 2^53 evenly spaced values.
    const std::uint64_t w = RandomSource::process().next_u64();
    return Value::floating(static_cast<double>(w >> 11) * 0x1.0p-53);
}

Value builtin_random_range(Runtime& in, const Arguments& args) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    if (!as_integer(a, lo) || !as_integer(b, hi) || in.stopped()) return Value();
    // Everything wraps: d = hi - lo, and the result is lo + (R rem d) for a
    // random signed R, so it may lie below lo as far as above it.
    const std::uint64_t d = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    // An empty range (hi equal to lo, or hi - lo wrapping to 0) has no
    // member to draw: like other unusable arguments it gives null, and no
    // random number is used.
    if (d == 0) return Value();
    const auto r = static_cast<std::int64_t>(RandomSource::process().next_u64());
    // The remainder by -1 is 0 (computing it would overflow for the
    // smallest R).
    const std::int64_t rem = d == ~std::uint64_t{0} ? 0 : r % static_cast<std::int64_t>(d);
    return Value::number(static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) +
                                                   static_cast<std::uint64_t>(rem)));
}

} // namespace quillo

namespace quillo {

// An integer from lo to hi, both included, each equally likely: the draws
// that would favour the low end of the span are drawn again (at most one in
// two is, so this ends at once in practice).
Value builtin_random_int(Runtime& in, const Arguments& args) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    if (!as_integer(a, lo) || !as_integer(b, hi) || in.stopped()) return Value();
    if (hi < lo) {
        explain_null(in, "yields null: its second number is below its first");
        return Value();
    }
    // The number of members less one: up to 2^64 - 1, for the whole range.
    const std::uint64_t span = static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo);
    RandomSource& source = RandomSource::process();
    std::uint64_t r = source.next_u64();
    if (span != UINT64_MAX) {
        const std::uint64_t count = span + 1;
        // The largest multiple of count, less one, that a draw may be.
        const std::uint64_t limit = UINT64_MAX - (UINT64_MAX % count + 1) % count;
        while (r > limit)
            r = source.next_u64();
        r %= count;
    }
    return Value::number(static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + r));
}

} // namespace quillo
