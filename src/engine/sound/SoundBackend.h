#pragma once
// What the sound system asks of an output: start, change and end voices. Timing is not the backend's business:
// the sound system decides from the frame clock when a voice has ended.
#include <cstdint>
#include <memory>

#include "engine/sound/SoundClip.h"

namespace vorn {

struct VoiceSettings {
    float gain = 1.0f;  // the source's volume times its groups' gains, 0..1
    float pitch = 1.0f;
    bool loop = false;
    bool operator==(const VoiceSettings&) const = default;
};

class SoundBackend {
  public:
    using Voice = std::uint32_t;  // 0 is no voice

    virtual ~SoundBackend() = default;
    // True when nothing reaches a loudspeaker.
    virtual bool IsSilent() const = 0;
    // Starts the clip from its beginning; may return 0 when the output has no voice to spare.
    virtual Voice Start(const std::shared_ptr<const SoundClip>& clip, const VoiceSettings& settings) = 0;
    virtual void Change(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Pause(Voice voice) = 0;
    virtual void Resume(Voice voice) = 0;
    // Ends a voice now (a stop, or its source went away). The voice number is not used again.
    virtual void Stop(Voice voice) = 0;
    // The voice's clip has run out on the frame clock; the output may still play its last samples.
    virtual void Finish(Voice voice) = 0;
    // Once a frame, with the frame's seconds.
    virtual void Update(double dt) = 0;
};

}  // namespace vorn
