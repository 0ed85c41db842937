#pragma once
// The frame clock. The frame loop advances it once a frame; everything that counts time reads it here.

namespace vorn {

struct Time {
    static inline double deltaTime = 0;          // scaled seconds of this frame
    static inline double unscaledDeltaTime = 0;  // real seconds of this frame
    static inline double time = 0;               // scaled seconds since start
    static inline double unscaledTime = 0;       // real seconds since start
    static inline long frameCount = 0;

    static double TimeScale() { return timeScale; }
    // A scale that is not a usable number (negative, infinite, not a number) changes nothing.
    static void SetTimeScale(double scale);

    // Called by the frame loop with the real length of the frame.
    static void Advance(double realSeconds);
    static void Reset();

  private:
    static inline double timeScale = 1;
};

}  // namespace vorn
