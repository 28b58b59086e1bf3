#pragma once

// The named positions of the opening list, as the build made them from the list's files: one
// entry a position, sorted by key, so that a position is found by binary search.

#include <span>
#include <string_view>

struct OpeningEntry {
    std::string_view Key; // OpeningKey of the position
    std::string_view Eco;
    std::string_view Name;
};

std::span<const OpeningEntry> BuiltinOpeningEntries();
