/*
 * Keeps a scaled and a real clock, both moved by the one Advance call of a frame, so a new scale
 * first counts in the next advance.
 */
#include "engine/async/Time.h"

#include <cmath>

namespace vorn {

void Time::SetTimeScale(double scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale = scale;
}

void Time::Advance(double realSeconds) {
    // A bad length still counts as a frame, of zero seconds.
    if (!std::isfinite(realSeconds) || realSeconds < 0) realSeconds = 0;
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    unscaledTime += unscaledDeltaTime;
    time += deltaTime;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = time = unscaledTime = 0;
    frameCount = 0;
    timeScale = 1;
}

}  // namespace vorn
