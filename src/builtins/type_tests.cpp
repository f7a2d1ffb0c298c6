// typeof and the type tests.
#include "builtins/builtins.h"
#include "interpreter/runtime.h"

namespace quillo {

Value builtin_typeof(Runtime& in, const Arguments& args) {
    const Value v = args.value(0);
    return in.type_name_value(v.kind());
}

namespace {

// A type test: true when the one argument it reads is of the kind; false
// with no argument at all.
template <Value::Kind K> Value is_kind(Runtime&, const Arguments& args) {
    if (args.empty()) return Value::boolean(false);
    return Value::boolean(args.value(0).is(K));
}

} // namespace

Value builtin_is_number(Runtime&, const Arguments& args) {
    if (args.empty()) return Value::boolean(false);
    const Value v = args.value(0);
    return Value::boolean(v.is(Value::Number) || v.is(Value::Float));
}

Value builtin_is_string(Runtime& in, const Arguments& args) {
    return is_kind<Value::String>(in, args);
}

Value builtin_is_array(Runtime& in, const Arguments& args) {
    return is_kind<Value::Array>(in, args);
}

Value builtin_is_dict(Runtime& in, const Arguments& args) {
    return is_kind<Value::Dict>(in, args);
}

} // namespace quillo
