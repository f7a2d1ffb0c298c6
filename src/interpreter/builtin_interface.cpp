#include "interpreter/builtin_interface.h"

#include <string>
#include <vector>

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

std::string arity_message(const BuiltinEntry& entry, std::size_t given) {
    std::string out(1, '`');
    out.append(entry.name);
    out += "` needs ";
    out += std::to_string(entry.minimum);
    out += entry.minimum == 1 ? " argument" : " arguments";
    out += ", given ";
    out += std::to_string(given);
    out += ": the call yields null";
    return out;
}

std::span<const BuiltinEntry* const> detail::builtin_table() {
    return table();
}

} // namespace quillo
