#pragma once
// The headless player as a child process, spoken to over pipes: for tests that kill the game outright.
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace vorn {

class DriveProcess {
  public:
    // Starts the player with these options; its log goes to `logFile`.
    DriveProcess(const std::vector<std::string>& arguments, const std::string& logFile);
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    bool Send(const std::string& command);
    // The next reply line, or nothing when the player has ended or `seconds` pass.
    std::optional<std::string> Reply(double seconds);
    // SIGKILL, no warning; returns once the process is gone.
    void Kill();
    // Closes its input (the game quits as when its window closes) and returns the exit status.
    int Finish(double seconds);

  private:
    pid_t pid = -1;
    int toChild = -1, fromChild = -1;
    std::string buffered;
};

}  // namespace vorn
