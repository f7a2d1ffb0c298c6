#include "lexer/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "lexer/unicode_library.h"

namespace quillo {

namespace {

// Unicode's White_Space property. In ASCII it holds for tab, line feed,
// vertical tab, form feed, carriage return and the blank, so ICU is asked
// (and loaded) only for a character beyond ASCII.
bool is_white_space(UChar32 c) {
    if (c < 0x80) return (c >= 0x09 && c <= 0x0D) || c == 0x20;
    unicode::require_unicode();
    return unicode::u_isUWhiteSpace(c);
}

} // namespace

bool is_valid_utf8(std::string_view bytes) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        // Skip ASCII quickly, eight bytes at a time.
        while (i + 8 <= n) {
            std::uint64_t w;
            std::memcpy(&w, s + i, 8);
            if (w & 0x8080808080808080ull) break;
            i += 8;
        }
        if (i >= n) break;
        if (s[i] < 0x80) {
            ++i;
            continue;
        }
        // Decode one multi-byte sequence; ICU reports malformed input as a
        // negative code point. Offsets are handled in chunks below 2^31.
        const std::size_t chunk = std::min<std::size_t>(n - i, 4);
        std::int32_t j = 0;
        UChar32 c;
        U8_NEXT(s + i, j, static_cast<std::int32_t>(chunk), c);
        if (c < 0) return false;
        i += static_cast<std::size_t>(j);
    }
    return true;
}

std::string_view trim_white_space(std::string_view text) {
    const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end) {
        // Offsets stay below 2^31: at most four bytes are decoded at a time.
        const std::size_t chunk = std::min<std::size_t>(end - begin, 4);
        std::int32_t j = 0;
        UChar32 c;
        U8_NEXT(s + begin, j, static_cast<std::int32_t>(chunk), c);
        if (c < 0 || !is_white_space(c)) break;
        begin += static_cast<std::size_t>(j);
    }
    while (end > begin) {
        // The last character starts at most three bytes before its end, at
        // the first byte that is no continuation byte; it counts only when
        // it is well formed and ends exactly at the end.
        std::size_t start = end - 1;
        while (start > begin && end - start < 4 && (s[start] & 0xC0u) == 0x80u)
            --start;
        std::int32_t j = 0;
        UChar32 c;
        U8_NEXT(s + start, j, static_cast<std::int32_t>(end - start), c);
        if (c < 0 || static_cast<std::size_t>(j) != end - start || !is_white_space(c)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

} // namespace quillo
