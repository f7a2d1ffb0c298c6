#include "interpreter/builtin_interface.h"

#include <utility>
#include <vector>

#include "interpreter/interpreter.h"

namespace quillo {

namespace {

// Made on first use, so that families added by the static objects of any
// file find it ready, whatever order those objects are made in.
std::vector<const BuiltinEntry*>& table() {
    static std::vector<const BuiltinEntry*> entries;
    return entries;
}

} // namespace

BuiltinFamily::BuiltinFamily(std::span<const BuiltinEntry> entries) {
    for (const BuiltinEntry& entry : entries) {
        if (builtin_named(entry.name) == nullptr) table().push_back(&entry);
    }
}

// A plain search of forty-odd names: calls are resolved when they are
// compiled, once per call in the source, never while they run.
const BuiltinEntry* builtin_named(std::string_view name) {
    for (const BuiltinEntry* entry : table()) {
        if (entry->name == name) return entry;
    }
    return nullptr;
}

bool explaining(const Interpreter& in) {
    return in.warnings() != nullptr;
}

void explain_null(Interpreter& in, const char* reason) {
    if (explaining(in)) in.set_null_reason(reason);
}

void keep_null_reason(Interpreter& in, std::string reason) {
    in.set_null_reason(std::move(reason));
}

std::span<const BuiltinEntry* const> detail::builtin_table() {
    return table();
}

} // namespace quillo
