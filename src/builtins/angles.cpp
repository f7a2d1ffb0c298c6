// sin, cos, atan2 and pi: angles in radians, for things that turn and move
// in a direction. Integers are accepted; the result is always a float.
#include <cmath>
#include <numbers>

#include "builtins/builtins.h"
#include "interpreter/interpreter.h"

namespace quillo {

Value builtin_sin(Interpreter&, const Arguments& args) {
    double x = 0;
    if (!as_double(args.value(0), x)) return Value();
    return Value::floating(std::sin(x));
}

Value builtin_cos(Interpreter&, const Arguments& args) {
    double x = 0;
    if (!as_double(args.value(0), x)) return Value();
    return Value::floating(std::cos(x));
}

// The angle of the point (x, y) seen from the origin, from -pi to pi: y
// comes first, as in every math library.
Value builtin_atan2(Interpreter&, const Arguments& args) {
    // Both are evaluated before either is tested.
    const Value a = args.value(0);
    const Value b = args.value(1);
    double y = 0;
    double x = 0;
    if (!as_double(a, y) || !as_double(b, x)) return Value();
    return Value::floating(std::atan2(y, x));
}

Value builtin_pi(Interpreter&, const Arguments&) {
    return Value::floating(std::numbers::pi);
}

} // namespace quillo
