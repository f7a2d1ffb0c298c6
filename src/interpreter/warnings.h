// The warnings of `quillo --warn`: where a running program quietly got null.
//
// The language yields null, silently, for an undefined name, a call of
// something that is no function, an operator on kinds it does not take, an
// index out of range and a built-in that cannot use its arguments. With
// warnings on, the program is compiled into watched code (watch_nodes.cpp)
// that runs exactly as the ordinary code does and, the first time each
// place in the source yields null for such a reason, says so on standard
// error:
//
//     script.ql:3:18: warning: `totl` is not defined here: it reads as null
//
// A null that merely flows on from a place already reported (`totl + x`
// after `totl` was reported) is not reported again where it lands.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/source_map.h"
#include "lexer/token.h"

namespace quillo {

// A kind as the warnings name it, capitalised like the language's types in
// prose: `String + Number`.
const char* kind_name(std::uint8_t kind);

// "`Number + Float` yields null", with a hint at what was probably meant
// where one is known.
std::string operator_message(std::uint8_t left, TokenKind op, std::uint8_t right);
// How a program tells whether a value is null (a comparison with null is
// never true), for the hints of the warnings and of the checker.
inline constexpr const char* kNullTest = "test `typeof(x) == \"null\"`";

// A hint for a call of a name that holds no function, where one is known
// (`range(n)`, which the language writes `0..n`); empty otherwise.
std::string call_hint(std::string_view name);

// "`x` is not defined here: it reads as null".
std::string undefined_message(std::string_view name);

// One place in the source that can warn, made when the code is compiled.
struct WatchSite {
    SourcePosition at;
    std::uint64_t count = 0; // how often it found a hidden null
};

class Warnings {
  public:
    // `name` is what the lines begin with: the script's path, or <stdin>.
    explicit Warnings(std::string name) : name_(std::move(name)) {}

    // The text of the code compiled next (offsets in its syntax tree point
    // into it); its first line is line `first_line` of what is reported.
    // The text must live as long as compilation.
    void set_source(std::string_view text, std::uint32_t first_line = 1);
    // Where a line of the text was typed, for the interactive loop, which
    // joins the lines of one input without their leading blanks: the line's
    // number, and the characters to add to its columns.
    struct LineOrigin {
        std::uint32_t line;
        std::uint32_t shift;
    };
    // The same with the origin of each of the text's lines.
    void set_source(std::string_view text, std::vector<LineOrigin> origins);
    // A site for an offset of the current text.
    WatchSite* site(std::uint32_t offset);

    // Counts one hidden null at the site and, the first time, writes the
    // message that make() returns.
    template <typename F> void report(WatchSite& site, F&& make) {
        ++events_;
        if (site.count++ == 0) write(site, make());
    }
    // How many hidden nulls were found so far: code that evaluates its
    // operands compares it before and after, and a null operand that came
    // with a new finding is one already reported.
    std::uint64_t events() const { return events_; }

    // The closing line, when some places warned more than once:
    // "NAME: warning: 3 places gave null 120 times; each is shown once above".
    void finish();

  private:
    void write(const WatchSite& site, const std::string& message);

    std::string name_;
    std::unique_ptr<SourceMap> map_;
    std::vector<LineOrigin> origins_;
    std::deque<WatchSite> sites_; // sites never move: nodes point at them
    std::uint64_t events_ = 0;
    std::uint64_t places_ = 0;
};

} // namespace quillo
