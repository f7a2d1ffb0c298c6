// time and sleep: the program's clock, for animations that move by the
// time that passed rather than by the frame, and for pauses.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "builtins/builtins.h"
#include "interpreter/runtime.h"

namespace quillo {

namespace {

using Clock = std::chrono::steady_clock;

// When the program started: made while the program is loaded, before
// anything runs.
const Clock::time_point program_start = Clock::now();

// A pause longer than this (some 31 years) is this long: the deadline must
// stay within the clock's range.
constexpr double kLongestSleep = 1e9;
// A pause is slept in pieces no longer than this, looking for a stop in
// between: a signal that arrives just before a piece begins (and so does
// not cut it short) is seen within this time.
constexpr auto kSleepPiece = std::chrono::milliseconds(100);

} // namespace

Value builtin_time(Runtime&, const Arguments&) {
    const std::chrono::duration<double> since = Clock::now() - program_start;
    return Value::floating(since.count());
}

// Waits, unless a stop (Ctrl-C, a signal) comes first. Under a step budget
// (a harness that runs many programs) it counts as one step and does not
// wait at all.
Value builtin_sleep(Runtime& in, const Arguments& args) {
    double seconds = 0;
    if (!as_double(args.value(0), seconds) || in.stopped()) {
        explain_null(in, "takes a number of seconds: it did not wait");
        return Value();
    }
    if (!(seconds > 0)) return Value(); // negative, zero or NaN: no pause
    if (in.has_step_budget()) {
        in.spend_step();
        return Value();
    }
    const auto length = std::chrono::duration<double>(std::min(seconds, kLongestSleep));
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(length);
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (now >= deadline || in.check_stop()) break;
        const auto piece = std::min<Clock::duration>(deadline - now, kSleepPiece);
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(piece).count();
        timespec request{static_cast<time_t>(ns / 1'000'000'000),
                         static_cast<long>(ns % 1'000'000'000)};
        // A signal ends the piece early (EINTR); the loop then sees its stop.
        nanosleep(&request, nullptr);
    }
    return Value();
}

} // namespace quillo
