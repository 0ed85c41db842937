/*
 * Forks the player with its standard input and output on two pipes and its standard error in a log
 * file. Send writes a command line, Reply gathers bytes until a whole line is there, and either
 * Kill or Finish ends and reaps the child. A `pid` of -1 means there is no child left to wait for.
 */
#include "abuse/DriveProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace vorn {

DriveProcess::DriveProcess(const std::vector<std::string>& arguments, const std::string& logFile) {
    int in[2], out[2];
    // Close-on-exec keeps the spare pipe ends out of the player; dup2 clears the flag on its
    // copies. A player holding the write end of its own input would never see that input end.
    if (pipe2(in, O_CLOEXEC) != 0) return;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return;
    }
    std::vector<std::string> argv = {VORN_DRIVE_BINARY};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid = fork();
    if (pid == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        if (log >= 0) dup2(log, 2);
        execv(raw[0], raw.data());
        // Reached only if execv fails; _exit skips the exit handlers and buffered output copied
        // from the parent.
        _exit(127);
    }
    close(in[0]);
    // While the parent held this end open, Reply could not see the end of output.
    close(out[1]);
    if (log >= 0) close(log);
    toChild = in[1];
    fromChild = out[0];
    signal(SIGPIPE, SIG_IGN);  // a killed player's pipe refuses writes; Send says so
}

DriveProcess::~DriveProcess() {
    if (pid > 0) Kill();
    if (toChild >= 0) close(toChild);
    if (fromChild >= 0) close(fromChild);
}

bool DriveProcess::Send(const std::string& command) {
    if (toChild < 0) return false;
    std::string line = command + "\n";
    return write(toChild, line.data(), line.size()) == static_cast<ssize_t>(line.size());
}

std::optional<std::string> DriveProcess::Reply(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (true) {
        // One read may bring several lines or part of one; the rest waits here for the next call.
        if (auto end = buffered.find('\n'); end != std::string::npos) {
            std::string line = buffered.substr(0, end);
            buffered.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (fromChild < 0 || left.count() <= 0) return std::nullopt;
        pollfd wait{fromChild, POLLIN, 0};
        if (poll(&wait, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[65536];
        ssize_t got = read(fromChild, chunk, sizeof chunk);
        if (got <= 0) return std::nullopt;
        buffered.append(chunk, static_cast<size_t>(got));
    }
}

void DriveProcess::Kill() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // Forgetting the pid keeps a second Kill, or the destructor, from signalling a process that
    // has since got the same number.
    pid = -1;
}

int DriveProcess::Finish(double seconds) {
    if (pid <= 0) return -1;
    close(toChild);
    // Keeps the destructor from closing the descriptor twice.
    toChild = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            Kill();
            return -1;
        }
        usleep(10000);
    }
    pid = -1;
    // A player ended by a signal has no exit status and gives -1, as a timeout does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vorn
