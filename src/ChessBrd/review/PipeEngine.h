#pragma once

// TPipeEngine: an engine program run as a child process and spoken to a line at a time, each
// wait bounded, so that an engine that dies or falls silent cannot hang its caller. POSIX only,
// without any toolkit.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

class TPipeEngine {
public:
    TPipeEngine() = default;
    TPipeEngine(const TPipeEngine&) = delete;
    TPipeEngine& operator=(const TPipeEngine&) = delete;
    // Ends the program: it is told "quit", and killed if it has not ended shortly after.
    ~TPipeEngine();

    // Runs the program (found on PATH as a shell finds it) with the line channel as its standard
    // input and output. False, with the reason in error, when it cannot be started.
    bool Start(const std::string& program, std::string& error);
    // False when the program no longer reads.
    bool WriteLine(const std::string& line);
    // The next line the program writes, without its line end; nothing when it ends its output
    // or writes no whole line within the timeout.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);

private:
    bool FillBuffer(std::chrono::steady_clock::time_point deadline);
    void Stop();

    int Channel = -1;
    pid_t Child = -1;
    std::string Buffer; // read but not yet returned
};
