#pragma once

// What /proc tells of processes, for tests that check that no engine process is left.

#include <string>
#include <sys/types.h>
#include <vector>

// The process group of a process, and whether the process is still alive: a zombie waits only
// for its parent to read its end. Nothing for a process that is gone.
struct TProcessState {
    pid_t Group = 0;
    bool Alive = false;
};

TProcessState StateOf(pid_t pid);
int LiveMembersOf(pid_t group);
// The pids a fake engine wrote to the file given.
std::vector<pid_t> PidsInFile(const std::string& path);
