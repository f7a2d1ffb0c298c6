#include "lexer/source_map.h"

#include <algorithm>
#include <cstring>

namespace quillo {

SourceMap::SourceMap(std::string_view text, std::uint32_t first_line)
    : text_(text), first_line_(first_line) {
    starts_.push_back(0);
    const char* p = text.data();
    const char* const end = p + text.size();
    while (const void* nl = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
        p = static_cast<const char*>(nl) + 1;
        starts_.push_back(static_cast<std::uint32_t>(p - text.data()));
    }
}

SourcePosition SourceMap::position(std::uint32_t offset) const {
    offset = std::min<std::uint32_t>(offset, static_cast<std::uint32_t>(text_.size()));
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), offset);
    const auto line = static_cast<std::uint32_t>(next - starts_.begin()) - 1;
    // Columns count characters: every byte but a UTF-8 continuation byte
    // begins one. Nearby offsets are mostly asked for one after the other
    // (in source order, or backwards as a compiler descends a chain), so the
    // count goes on from the last offset when it is on the same line: a
    // program written on one long line costs linear time, not quadratic.
    const auto begins_character = [&](std::uint32_t i) {
        return (static_cast<unsigned char>(text_[i]) & 0xC0u) != 0x80u;
    };
    std::uint32_t column = 1;
    if (line == last_line_ && last_offset_ > offset) {
        column = last_column_;
        for (std::uint32_t i = offset; i < last_offset_; ++i)
            column -= begins_character(i) ? 1 : 0;
    } else {
        std::uint32_t from = starts_[line];
        if (line == last_line_) {
            from = last_offset_;
            column = last_column_;
        }
        for (std::uint32_t i = from; i < offset; ++i)
            column += begins_character(i) ? 1 : 0;
    }
    last_line_ = line;
    last_offset_ = offset;
    last_column_ = column;
    return {first_line_ + line, column};
}

bool SourceMap::line_break_between(std::uint32_t from, std::uint32_t to) const {
    const auto next = std::upper_bound(starts_.begin(), starts_.end(), from);
    return next != starts_.end() && *next <= to;
}

std::uint32_t SourceMap::line_count() const {
    const bool ends_with_break = !text_.empty() && text_.back() == '\n';
    return static_cast<std::uint32_t>(starts_.size()) - (ends_with_break ? 1 : 0);
}

std::string format_warning(std::string_view name, SourcePosition at, std::string_view message) {
    std::string out(name);
    out += ':';
    out += std::to_string(at.line);
    out += ':';
    out += std::to_string(at.column);
    out += ": warning: ";
    out += message;
    return out;
}

} // namespace quillo
