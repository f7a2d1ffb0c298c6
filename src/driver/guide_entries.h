// What the language guide says of each built-in, for the language server's
// hover and signature help: the guide (docs/language.md) is compiled into
// the program, and its tables of calls are read from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillo {

// The guide's text, as the build read it.
extern const char* const kGuideText;

struct GuideEntry {
    std::string call;                // the first form: `push(xs, v)`
    std::vector<std::string> params; // its parameters: xs, v
    std::string forms;               // every form the row shows
    std::string result;              // what it gives, and when null
};

// The guide's entry for a built-in, or nullptr.
const GuideEntry* guide_entry(std::string_view name);

} // namespace quillo
