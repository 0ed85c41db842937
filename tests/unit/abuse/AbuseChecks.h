#pragma once
// What must hold after every frame of any play, read from the game's own state: no two Vorns in one cell unless
// one is stacked on the other, no cell left busy under nothing, no balance below zero, no error logged.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace vorn {

class AbuseChecks {
  public:
    AbuseChecks();
    ~AbuseChecks();
    AbuseChecks(const AbuseChecks&) = delete;
    AbuseChecks& operator=(const AbuseChecks&) = delete;

    // After one frame of `seconds`. A busy cell may stand empty for a moment of play once the board is at rest.
    void AfterFrame(double seconds);
    // The first faults seen, each once, with the frame it was seen at.
    const std::vector<std::string>& Faults() const { return faults; }
    long Frames() const { return frames; }
    // Errors logged are faults unless the caller expects them (a refused file, say).
    bool errorsAreFaults = true;

    static constexpr double busyGraceSeconds = 1.0;

    // Each kind is recorded once, with the frame it was first seen at.
    void Fault(const std::string& kind, const std::string& detail);

  private:
    void CheckBoard(double seconds);
    void CheckBalances();

    int sink = 0;
    long frames = 0;
    std::vector<std::string> faults;
    std::map<std::string, int> seen;
    std::vector<std::string> pendingErrors;
    std::map<std::pair<int, int>, double> emptyBusy;  // cell -> seconds it has been busy under nothing
};

}  // namespace vorn
