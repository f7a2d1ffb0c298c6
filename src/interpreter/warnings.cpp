/*
 * Builds the wording of the null warnings and writes them. The free functions compose messages
 * from value kinds, operator tokens and names. Warnings turns source offsets into reported
 * positions, optionally through a per-line origin table. It hands out one site per place and
 * writes a site's message only the first time it is reported; finish() then adds a summary of the
 * totals.
 */
#include "interpreter/warnings.h"

#include <iterator>

#include "interpreter/console.h"
#include "interpreter/operator_table.h"
#include "interpreter/value.h"

namespace quillo {

const char* kind_name(std::uint8_t kind) {
    // In the order of Value::Kind.
    static constexpr const char* kNames[] = {"Number", "Float",  "String",   "Boolean",
                                             "Array",  "Dict",   "Function", "Rect",
                                             "Color",  "Circle", "Triangle", "Null"};
    // Any kind past the table, such as 12, is named "Value" instead of reading out of bounds.
    return kind < std::size(kNames) ? kNames[kind] : "Value";
}

namespace {

std::string operator_hint(std::uint8_t left, TokenKind op, std::uint8_t right) {
    const auto l = static_cast<Value::Kind>(left);
    const auto r = static_cast<Value::Kind>(right);
    const bool numbers =
        (l == Value::Number || l == Value::Float) && (r == Value::Number || r == Value::Float);
    // Name the integer: that is the operand to change.
    if (numbers && l != r)
        return std::string(" (integers and floats do not mix: make the ") +
               (l == Value::Number ? "left" : "right") +
               " operand, an integer, a float with to_float (2.0, not 2), or round the " +
               (l == Value::Number ? "right" : "left") + " one with floor)";
    // Tokens without a table row give null, so the row is checked before its fields are read.
    const OperatorRow* row = operator_row(op);
    if (row != nullptr && row->texts && row->kind == OperatorClass::Arithmetic &&
        (l == Value::String || r == Value::String))
        return " (join texts and other values with concat)";
    if (row != nullptr && row->kind == OperatorClass::Logic)
        return std::string(" (`") + std::string(row->spelling) + "` takes booleans)";
    if (l == Value::String && r == Value::String) return " (texts compare with == and != only)";
    if ((l == Value::Null || r == Value::Null) &&
        (op == TokenKind::Equal || op == TokenKind::NotEqual))
        return std::string(" (a comparison with null is never true: ") + kNullTest + ")";
    if (l == Value::Null || r == Value::Null) return " (a value that is null stays null)";
    return "";
}

} // namespace

std::string operator_message(std::uint8_t left, TokenKind op, std::uint8_t right) {
    std::string out(1, '`');
    out += kind_name(left);
    out += ' ';
    out += token_lexeme(op);
    out += ' ';
    out += kind_name(right);
    out += "` yields null";
    return out + operator_hint(left, op, right);
}

std::string call_hint(std::string_view name) {
    // A learner coming from another language counts with range(n).
    if (name == "range") return " (the numbers 0 to n - 1 are written `0..n`)";
    return "";
}

std::string undefined_message(std::string_view name) {
    std::string out(1, '`');
    out += name;
    out += "` is not defined here: it reads as null";
    return out;
}

void Warnings::set_source(std::string_view text, std::uint32_t first_line) {
    map_ = std::make_unique<SourceMap>(text, first_line);
    origins_.clear();
}

void Warnings::set_source(std::string_view text, std::vector<LineOrigin> origins) {
    map_ = std::make_unique<SourceMap>(text, 1);
    origins_ = std::move(origins);
}

WatchSite* Warnings::site(std::uint32_t offset) {
    SourcePosition at = map_ ? map_->position(offset) : SourcePosition{};
    // A line of 0 (no map set) wraps around in this comparison, so no origin is applied to it;
    // lines past the table keep their own numbers.
    if (at.line - 1 < origins_.size()) {
        const LineOrigin& origin = origins_[at.line - 1];
        at.line = origin.line;
        at.column += origin.shift;
    }
    // A deque keeps earlier elements in place on push_back, so pointers handed out before stay
    // valid.
    sites_.push_back(WatchSite{at, 0});
    return &sites_.back();
}

void Warnings::write(const WatchSite& site, const std::string& message) {
    // report() calls write only on a site's first finding, so places_ counts distinct sites.
    ++places_;
    // Output written so far comes first, so that a warning stands after
    // what the program printed before it.
    write_diagnostic(format_warning(name_, site.at, message) + "\n");
}

void Warnings::finish() {
    // Equal counts mean every site fired exactly once, and the lines above already say everything.
    if (events_ <= places_) return;
    write_diagnostic(name_ + ": warning: " + std::to_string(places_) +
                     (places_ == 1 ? " place gave" : " places gave") + " null " +
                     std::to_string(events_) + " times; each is shown once above\n");
}

} // namespace quillo
