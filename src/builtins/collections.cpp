// len, push, pop and reverse.
//
// Arguments arrive as values that may share their payload with a variable;
// these built-ins read them in place and copy an array at most once, and
// not at all when nothing else holds it.
#include <algorithm>
#include <vector>

#include "builtins/builtins.h"
#include "interpreter/dict.h"
#include "interpreter/runtime.h"

namespace quillo {

Value builtin_len(Runtime&, const Arguments& args) {
    const Value v = args.value(0);
    switch (v.kind()) {
    // A text's length is its number of UTF-8 bytes.
    case Value::String: return Value::number(static_cast<std::int64_t>(v.text().size()));
    case Value::Array: return Value::number(static_cast<std::int64_t>(v.items().size()));
    case Value::Dict: return Value::number(static_cast<std::int64_t>(v.entries().size()));
    default: return Value();
    }
}

Value builtin_push(Runtime& in, const Arguments& args) {
    Value array = args.value(0);
    // The value is evaluated only when there is an array to push onto.
    if (!array.is(Value::Array) || in.stopped()) return Value();
    Value item = args.value(1);
    if (in.stopped()) return Value();
    push_item(array, std::move(item));
    return array;
}

const InPlaceUpdate kPushInPlace{Value::Array, push_item, nullptr};

Value builtin_pop(Runtime& in, const Arguments& args) {
    Value array = args.value(0);
    // Only the last element is read; the array itself is not changed.
    if (!array.is(Value::Array)) return Value();
    if (array.items().empty()) {
        explain_null(in, "of an empty array yields null");
        return Value();
    }
    if (array.unshared()) return std::move(array.items_mut().back());
    return array.items().back();
}

Value builtin_reverse(Runtime&, const Arguments& args) {
    Value array = args.value(0);
    if (!array.is(Value::Array)) return Value();
    if (array.unshared()) {
        ItemBuffer& items = array.items_mut();
        std::reverse(items.begin(), items.end());
        return array;
    }
    const std::span<const Value> old = array.items();
    ItemBuffer reversed;
    reversed.reserve(old.size());
    for (auto it = old.rbegin(); it != old.rend(); ++it)
        reversed.push_back(Value(*it));
    return Value::array_from(std::move(reversed));
}

} // namespace quillo
