#pragma once

// The names of the events a test saw, in order, each with the Position shown when it came.

#include <string>
#include <vector>

struct TEventRecord {
    std::vector<std::string> Names;
    std::vector<std::string> Shown;

    void Record(const std::string& name, const std::string& position) {
        Names.push_back(name);
        Shown.push_back(position);
    }
    // The names in order, one space between.
    std::string Joined() const {
        std::string joined;
        for (const std::string& name : Names)
            joined += (joined.empty() ? "" : " ") + name;
        return joined;
    }
    void Clear() {
        Names.clear();
        Shown.clear();
    }
};
