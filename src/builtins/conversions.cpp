// to_float and to_number: the conversions the operators never make on
// their own (integers and floats do not mix, and a text is never a number).
#include <cstdint>
#include <string>
#include <string_view>

#include "builtins/builtins.h"
#include "interpreter/runtime.h"
#include "lexer/lexer.h"

namespace quillo {

Value builtin_to_float(Runtime&, const Arguments& args) {
    const Value v = args.value(0);
    if (v.is(Value::Number)) return Value::floating(static_cast<double>(v.as_number()));
    if (v.is(Value::Float)) return v;
    return Value();
}

namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The literal grammar of the lexer, whole: DIGITS or DIGITS.DIGITS, with
// leading zeros allowed, no exponent, no sign but the one leading minus,
// and nothing else but blanks before and after.
bool parse_number_text(std::string_view text, Value& out) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::size_t i = 0;
    while (i < text.size() && is_digit(text[i]))
        ++i;
    if (i == 0) return false;
    if (i == text.size()) {
        // The magnitude must fit: up to 2^63 - 1, or 2^63 with the minus.
        std::uint64_t magnitude = 0;
        for (const char c : text) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (magnitude > (UINT64_MAX - digit) / 10) return false;
            magnitude = magnitude * 10 + digit;
        }
        const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : INT64_MAX;
        if (magnitude > limit) return false;
        out = Value::number(static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude));
        return true;
    }
    if (text[i] != '.' || i + 1 == text.size()) return false;
    for (std::size_t j = i + 1; j < text.size(); ++j) {
        if (!is_digit(text[j])) return false;
    }
    const double value = float_literal_value(text);
    out = Value::floating(negative ? -value : value);
    return true;
}

Value builtin_to_number(Runtime& in, const Arguments& args) {
    const Value v = args.value(0);
    Value out;
    if (!v.is(Value::String)) return Value();
    if (!parse_number_text(v.text(), out)) {
        explain_null(in, [&] {
            // The start of a long text is enough to recognise it.
            constexpr std::size_t kQuoted = 40;
            const std::string_view text = v.text();
            return "finds no number in \"" +
                   (text.size() <= kQuoted ? std::string(text)
                                           : std::string(text.substr(0, kQuoted)) + "...") +
                   "\" (it reads digits with an optional point and leading minus, "
                   "such as 42, -7 or 2.5; an integer must fit in 64 bits): the call "
                   "yields null";
        });
        return Value();
    }
    return out;
}

} // namespace quillo
