/*
 * Reads the compiled-in guide once, on the first lookup, into a map from a built-in's name to the
 * first table row that shows a call of it. read_guide scans lines that begin with a backquoted
 * cell and takes each backquoted call in that first cell. It then splits the call at its
 * parenthesis for the name, and params_of splits the argument list at commas. guide_entry keeps
 * the map in a static, so the pointers it returns stay valid for the rest of the process.
 */
#include "driver/guide_entries.h"

#include <map>
#include <sstream>

namespace quillo {

namespace {

// The parameters of a call written `name(a, b)`.
std::vector<std::string> params_of(std::string_view call) {
    std::vector<std::string> out;
    const std::size_t open = call.find('(');
    const std::size_t close = call.rfind(')');
    // No parentheses, or nothing between them as in `f()`, gives no parameters. For example,
    // `push(xs, v)` gives open 4 and close 10, so the list is `xs, v`.
    if (open == std::string_view::npos || close == std::string_view::npos || close <= open + 1)
        return out;
    std::string_view list = call.substr(open + 1, close - open - 1);
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view param = list.substr(0, comma);
        // Only leading spaces are dropped, so `xs, v` yields `xs` and `v`.
        while (!param.empty() && param.front() == ' ')
            param.remove_prefix(1);
        out.emplace_back(param);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return out;
}

// Reads every table row whose first cell holds calls (| `f(x)`, `g(x)` |
// result |) into entries by name; a name's first row is its entry.
std::map<std::string, GuideEntry, std::less<>> read_guide() {
    std::map<std::string, GuideEntry, std::less<>> entries;
    std::istringstream lines{std::string(kGuideText)};
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("| `")) continue;
        // Searching from index 2 skips the row's opening `| `, so the first ` | ` found ends the
        // first cell.
        const std::size_t bar = line.find(" | ", 2);
        if (bar == std::string::npos) continue;
        const std::string forms = line.substr(2, bar - 2);
        std::string result = line.substr(bar + 3);
        if (result.ends_with(" |")) result.resize(result.size() - 2);
        for (std::size_t at = forms.find('`'); at != std::string::npos;) {
            const std::size_t end = forms.find('`', at + 1);
            if (end == std::string::npos) break;
            const std::string call = forms.substr(at + 1, end - at - 1);
            const std::size_t paren = call.find('(');
            // A backquoted text without `(`, or one that starts with it, names no call and is
            // skipped.
            if (paren != std::string::npos && paren > 0) {
                const std::string name = call.substr(0, paren);
                // Only the first row that shows a call of a name is kept; later rows for the same
                // name are ignored.
                if (!entries.contains(name))
                    entries.emplace(name, GuideEntry{call, params_of(call), forms, result});
            }
            at = forms.find('`', end + 1);
        }
    }
    return entries;
}

} // namespace

const GuideEntry* guide_entry(std::string_view name) {
    static const auto entries = read_guide();
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

} // namespace quillo
