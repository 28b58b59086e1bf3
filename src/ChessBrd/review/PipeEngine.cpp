/*
 * Runs an engine program as a child process and trades text lines with it over one socket pair.
 * Start forks, and learns through a second pipe whether the program really began to run. ReadLine
 * hands out lines from Buffer and lets FillBuffer fetch more until a deadline passes. Stop ends
 * and reaps the child; the destructor and a failed Start both go through it, so it must cope with
 * a half-made state.
 */
#include "ChessBrd/review/PipeEngine.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// How long a program told to quit is given before it is killed.
constexpr auto QuitGrace = std::chrono::milliseconds(500);

// Debian installs its engines in /usr/games, which a user's PATH may lack.
constexpr char GamesFolder[] = "/usr/games/";

// The reason a program cannot run goes back through the report pipe, which closes unwritten
// when the program starts.
[[noreturn]] void RunInChild(int channel, int report, const std::string& program) {
    // Copies made by dup2 lose the close-on-exec flag, so they stay open in the program, while the
    // report pipe closes by itself when exec succeeds.
    dup2(channel, STDIN_FILENO);
    dup2(channel, STDOUT_FILENO);
    close(channel);
    char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
    execvp(program.c_str(), arguments);
    // Only a bare name is tried again in the games folder; a name with a slash is already a path.
    if (errno == ENOENT && program.find('/') == std::string::npos)
        execv((GamesFolder + program).c_str(), arguments);
    const int reason = errno;
    [[maybe_unused]] const ssize_t written = write(report, &reason, sizeof reason);
    // _exit skips the exit handlers and buffered output that the child copied from its parent.
    _exit(127);
}

// The errno with which the child failed to run the program; 0 once the program runs.
int StartFailure(int report) {
    // End of file without data means that exec closed the pipe, so reason stays 0.
    int reason = 0;
    ssize_t count;
    do
        count = read(report, &reason, sizeof reason);
    while (count < 0 && errno == EINTR);
    return count == sizeof reason ? reason : 0;
}

// True also means the child has been reaped, so its id must not be waited for or signalled again.
bool ChildEnded(pid_t child) {
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

} // namespace

TPipeEngine::~TPipeEngine() {
    Stop();
}

bool TPipeEngine::Start(const std::string& program, std::string& error) {
    int ends[2];
    int report[2];
    // A socket pair rather than pipes: a write to an engine that has ended then fails instead of
    // raising SIGPIPE in the whole program.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        error = std::strerror(errno);
        return false;
    }
    if (pipe2(report, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        close(ends[0]);
        close(ends[1]);
        return false;
    }
    Child = fork();
    if (Child == 0) {
        close(ends[0]);
        close(report[0]);
        RunInChild(ends[1], report[1], program);
    }
    close(ends[1]);
    // The parent's write end has to be closed before StartFailure reads, or the read would never
    // see end of file.
    close(report[1]);
    const int failure = Child < 0 ? errno : StartFailure(report[0]);
    close(report[0]);
    // Set on failure too, so that Stop closes it.
    Channel = ends[0];
    if (failure == 0)
        return true;
    error = "cannot run " + program + ": " + std::strerror(failure);
    Stop();
    return false;
}

bool TPipeEngine::WriteLine(const std::string& line) {
    const std::string text = line + '\n';
    std::size_t written = 0;
    // send may take only part of the text; the next round goes on from there.
    while (written < text.size()) {
        const ssize_t count =
            send(Channel, text.data() + written, text.size() - written, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += std::size_t(count);
    }
    return true;
}

std::optional<std::string> TPipeEngine::ReadLine(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t end;
    // The deadline is checked only in FillBuffer, so a whole line already buffered is returned
    // even when the timeout is zero or negative.
    while ((end = Buffer.find('\n')) == std::string::npos)
        if (!FillBuffer(deadline))
            return std::nullopt;
    std::string line = Buffer.substr(0, end);
    // What follows the line end is kept: from "a\nb" this call returns "a" and leaves "b".
    Buffer.erase(0, end + 1);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

bool TPipeEngine::FillBuffer(std::chrono::steady_clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // A negative time must not reach poll, which would take it as no limit.
    if (Channel < 0 || left.count() <= 0)
        return false;
    pollfd ready{Channel, POLLIN, 0};
    const int polled = poll(&ready, 1, int(left.count()));
    // True without new bytes makes ReadLine look again, with the time left worked out afresh.
    if (polled < 0 && errno == EINTR)
        return true;
    if (polled <= 0)
        return false;
    char bytes[4096];
    const ssize_t count = read(Channel, bytes, sizeof bytes);
    if (count < 0 && errno == EINTR)
        return true;
    if (count <= 0)
        return false;
    Buffer.append(bytes, std::size_t(count));
    return true;
}

void TPipeEngine::Stop() {
    // Without a child, only the channel is closed; kill with -1 would signal every process it may.
    if (Child <= 0) {
        if (Channel >= 0)
            close(Channel);
        Channel = -1;
        return;
    }
    WriteLine("quit");
    const auto deadline = std::chrono::steady_clock::now() + QuitGrace;
    bool ended = ChildEnded(Child);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = ChildEnded(Child);
    }
    if (!ended) {
        // SIGKILL cannot be caught, so the unbounded wait that reaps the child can follow.
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
    }
    close(Channel);
    Channel = -1;
    Child = -1;
}
