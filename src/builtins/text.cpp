// contains, concat, split and slice: built-ins that work on the display
// text of their arguments, or on a text's characters.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "builtins/builtins.h"
#include "builtins/display_text.h"
#include "interpreter/display.h"
#include "interpreter/runtime.h"
#include "lexer/utf8.h"

namespace quillo {

namespace {

// The first occurrence of `part` in `text` at or after `from`, or npos.
std::size_t find_bytes(std::string_view text, std::string_view part, std::size_t from) {
    if (part.empty()) return from;
    // A single byte is found by memchr, which has none of memmem's set-up.
    const void* hit =
        part.size() == 1 ? std::memchr(text.data() + from, part[0], text.size() - from)
                         : memmem(text.data() + from, text.size() - from, part.data(), part.size());
    if (hit == nullptr) return std::string_view::npos;
    return static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

} // namespace

Value builtin_contains(Runtime& in, const Arguments& args) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    if (in.stopped()) return Value();
    const DisplayText text(a);
    const DisplayText part(b);
    return Value::boolean(find_bytes(text.view(), part.view(), 0) != std::string_view::npos);
}

Value builtin_concat(Runtime& in, const Arguments& args) {
    if (args.empty()) return Value::string(std::string());
    // The first value's text is the start of the result; a text that
    // nothing else holds is extended where it is.
    Value result = args.value(0);
    if (!result.is(Value::String)) result = Value::string(to_display_string(result));
    for (std::size_t i = 1; i < args.size(); ++i) {
        const Value v = args.value(i);
        if (in.stopped()) return Value();
        if (v.is(Value::String)) {
            result.append_text(v.text());
        } else {
            result.append_text_with([&](std::string& out) { append_display(out, v); });
        }
    }
    return result;
}

const InPlaceUpdate kConcatInPlace{
    Value::String, nullptr, [](Value& text, Value* values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            if (values[i].is(Value::String)) {
                text.append_text(values[i].text());
            } else {
                text.append_text_with([&](std::string& out) { append_display(out, values[i]); });
            }
        }
    }};

Value builtin_split(Runtime& in, const Arguments& args) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    if (in.stopped()) return Value();
    const DisplayText text_holder(a);
    const DisplayText separator_holder(b);
    const std::string_view text = text_holder.view();
    const std::string_view separator = separator_holder.view();
    ItemBuffer pieces;
    if (separator.empty()) {
        // An empty separator matches before every character and at the
        // end: "", then each character, then "".
        pieces.push_back(Value::string(std::string()));
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t end = next_char_end(text, i);
            pieces.push_back(Value::string(text.substr(i, end - i)));
            i = end;
        }
        pieces.push_back(Value::string(std::string()));
        return Value::array_from(std::move(pieces));
    }
    // Occurrences are taken from the left and never overlap. A one-byte
    // separator (the usual case) is counted first, so that the pieces are
    // made in place without the array growing under them.
    if (separator.size() == 1) {
        pieces.reserve(
            static_cast<std::size_t>(std::count(text.begin(), text.end(), separator[0])) + 1);
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t hit = find_bytes(text, separator, start);
        if (hit == std::string_view::npos) break;
        pieces.push_back(Value::string(text.substr(start, hit - start)));
        start = hit + separator.size();
    }
    pieces.push_back(Value::string(text.substr(start)));
    return Value::array_from(std::move(pieces));
}

Value builtin_slice(Runtime& in, const Arguments& args) {
    const Value a = args.value(0);
    const Value b = args.value(1);
    const Value c = args.value(2);
    if (in.stopped()) return Value();
    std::int64_t start = 0;
    std::int64_t end = 0;
    if (!a.is(Value::String) || !as_integer(b, start) || !as_integer(c, end)) return Value();
    // Both positions count characters and are read as unsigned numbers, the
    // count with wrap-around: a negative start skips everything, and an end
    // before the start takes everything after the start.
    const std::string_view text = a.text();
    const auto [from, to] =
        character_span(a, static_cast<std::uint64_t>(start), static_cast<std::uint64_t>(end));
    if (from == 0 && to == text.size()) return a;
    if (to == from + 1 && static_cast<unsigned char>(text[from]) < 0x80)
        return Value::ascii_character(static_cast<unsigned char>(text[from]));
    return Value::string(text.substr(from, to - from));
}

} // namespace quillo
