// sqrt, floor, ceil, round, abs, pow, min and max, and sin, cos, atan2 and
// pi of the extended library: where integers and floats meet. Each fixes
// the kind it returns.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "builtins/builtins.h"
#include "builtins/display_text.h"
#include "interpreter/runtime.h"

namespace quillo {

namespace {

// A float function of one argument read as a double.
template <typename F> Value on_double(Runtime&, const Arguments& args, F f) {
    double x = 0;
    if (!as_double(args.value(0), x)) return Value();
    return f(x);
}

// A float function of two arguments read as doubles; both are evaluated
// before either is tested.
template <typename F> Value on_doubles(const Arguments& args, F f) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    double x = 0;
    double y = 0;
    if (!as_double(a, x) || !as_double(b, y)) return Value();
    return Value::floating(f(x, y));
}

} // namespace

Value builtin_sqrt(Runtime& in, const Arguments& args) {
    return on_double(in, args, [](double x) { return Value::floating(std::sqrt(x)); });
}

// floor, ceil and round pass even an integer through a double, and give an
// integer (saturating, NaN giving 0).
Value builtin_floor(Runtime& in, const Arguments& args) {
    return on_double(in, args, [](double x) { return Value::number(to_integer(std::floor(x))); });
}

Value builtin_ceil(Runtime& in, const Arguments& args) {
    return on_double(in, args, [](double x) { return Value::number(to_integer(std::ceil(x))); });
}

Value builtin_round(Runtime& in, const Arguments& args) {
    // std::round takes halves away from zero: 2.5 gives 3, -2.5 gives -3.
    return on_double(in, args, [](double x) { return Value::number(to_integer(std::round(x))); });
}

Value builtin_abs(Runtime&, const Arguments& args) {
    const Value v = args.value(0);
    if (v.is(Value::Number)) {
        // Wraps: the smallest integer is its own absolute value.
        const auto n = static_cast<std::uint64_t>(v.as_number());
        return Value::number(static_cast<std::int64_t>(v.as_number() < 0 ? 0 - n : n));
    }
    // Clears the sign bit: -0.0 gives 0.0 and NaN stays NaN.
    if (v.is(Value::Float)) return Value::floating(std::fabs(v.as_float()));
    return Value();
}

// pow(n, 1) is how a program turns an integer into a float: the power to
// the exponent 1 is the base itself (the library's pow gives it exactly for
// every base but NaN, whose sign and payload are left to the library), so
// it is returned without calling pow.
Value builtin_pow(Runtime&, const Arguments& args) {
    return on_doubles(args, [](double base, double exponent) {
        if (exponent == 1.0 && !std::isnan(base)) return base;
        return std::pow(base, exponent);
    });
}

// sin, cos, atan2 and pi (of the extended library): angles in radians, for
// things that turn and move in a direction. Integers are accepted; the
// result is always a float.
Value builtin_sin(Runtime& in, const Arguments& args) {
    return on_double(in, args, [](double x) { return Value::floating(std::sin(x)); });
}

Value builtin_cos(Runtime& in, const Arguments& args) {
    return on_double(in, args, [](double x) { return Value::floating(std::cos(x)); });
}

// The angle of the point (x, y) seen from the origin, from -pi to pi: y
// comes first, as in every math library.
Value builtin_atan2(Runtime&, const Arguments& args) {
    return on_doubles(args, [](double y, double x) { return std::atan2(y, x); });
}

Value builtin_pi(Runtime&, const Arguments&) {
    return Value::floating(std::numbers::pi);
}

namespace {

// min and max: every argument is evaluated, the non-numeric ones are
// skipped, and the numeric ones are folded from the left. With these
// comparisons a NaN wins `min` only in the first position and `max` only
// in the last.
template <bool Max> Value extreme(Runtime& in, const Arguments& args) {
    bool found = false;
    double r = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        double v = 0;
        if (!as_double(args.value(i), v)) continue;
        if (!found) {
            r = v;
            found = true;
        } else if (Max ? !(r > v) : r > v) {
            r = v;
        }
    }
    if (!found || in.stopped()) return Value();
    return Value::floating(r);
}

} // namespace

Value builtin_min(Runtime& in, const Arguments& args) {
    return extreme<false>(in, args);
}

Value builtin_max(Runtime& in, const Arguments& args) {
    return extreme<true>(in, args);
}

} // namespace quillo
