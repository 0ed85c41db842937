#pragma once
// Vibration. A desktop has no vibration motor: each pulse is recorded (the headless player and tests read
// them) and, when SDL finds a rumble-capable haptic device (a game pad, say), played on it. While switched
// off, nothing is recorded or played.
#include <cstddef>
#include <vector>

namespace vorn {

class Vibration {
  public:
    enum class Kind { Pulse, Default, Peek, Cancel };
    struct Record {
        Kind kind;
        int milliseconds;  // 0 for Cancel
    };
    static constexpr int defaultMilliseconds = 400;
    static constexpr int peekMilliseconds = 100;
    static constexpr std::size_t recordLimit = 1024;  // the oldest records go first

    // Looks for a haptic device (SDL's haptic subsystem). Safe to skip: then pulses are only recorded.
    static void Init();
    static void Shutdown();

    // The player's setting; start-up sets it from the saved game.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    static void Vibrate(int milliseconds);
    static void VibrateDefault();
    static void Peek();
    static void Cancel();

    // The records since the last Take, oldest first.
    static std::vector<Record> TakeRecords();
};

}  // namespace vorn
