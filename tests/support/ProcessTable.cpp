/*
 * Reads /proc as text to tell which processes of a group still run. LiveMembersOf asks StateOf
 * about each numbered entry in turn, so its count can be outdated by processes that start or exit
 * meanwhile.
 */
#include "support/ProcessTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>

TProcessState StateOf(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // pid (name) state ppid pgrp ...: the name may hold spaces, so the fields after it count.
    const std::size_t name = text.rfind(')');
    // A process that is gone leaves the text empty and is reported here as not alive.
    if (name == std::string::npos)
        return {};
    std::istringstream fields(text.substr(name + 1));
    std::string state;
    pid_t parent = 0;
    pid_t group = 0;
    fields >> state >> parent >> group;
    return {group, state != "Z"};
}

int LiveMembersOf(pid_t group) {
    int members = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        // Names such as "self" become 0 and are skipped.
        const pid_t pid = pid_t(std::atoi(entry.path().filename().c_str()));
        if (pid <= 0)
            continue;
        const TProcessState state = StateOf(pid);
        members += state.Alive && state.Group == group;
    }
    return members;
}

std::vector<pid_t> PidsInFile(const std::string& path) {
    std::ifstream file(path);
    std::vector<pid_t> pids;
    // Reading stops at the first word that is no number.
    for (pid_t pid = 0; file >> pid;)
        pids.push_back(pid);
    return pids;
}
