// Findings about a program's text, each tied to where it was found.
//
// The lexer and the parser accept every text and report nothing as they run.
// Asked to (by `quillo --check`), they also write down what they skipped,
// dropped or read in a way the writer may not have meant, as a finding at a
// byte offset of the text; source_map.h turns the offset into a line and a
// column for the report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quillo {

struct Diagnostic {
    std::uint32_t offset; // byte offset in the text
    std::string message;
};

using Diagnostics = std::vector<Diagnostic>;

} // namespace quillo
