#pragma once
// The loudspeaker output, through SDL's audio device: the game mixes its own voices. Its sounds are flat (no
// position, no effects), so a voice is a clip, a read position, a gain and a pitch: the device holds no more than
// the voices that sound and a buffer of some 20 ms.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundBackend.h"

namespace vorn {

class SdlSoundBackend final : public SoundBackend {
  public:
    static constexpr int kRate = 44100;  // frames a second, stereo 16-bit

    // A voice as the mixer sees it.
    struct Mixing {
        Voice voice = 0;  // 0 once it ended: it plays out (to its end, or to silence) and goes
        std::shared_ptr<const SoundClip> clip;
        double position = 0;  // in the clip's frames
        float gain = 1, target = 1;
        float pitch = 1;
        bool loop = false, paused = false;
    };
    // Adds `frames` stereo frames of the voices to `out` (interleaved, left first), and drops the voices that are
    // done: a one-shot past its end, an ended voice once silent. A gain change slides over some milliseconds, as an
    // abrupt one clicks. Safe to test without a device.
    static void Mix(std::vector<Mixing>& voices, float* out, int frames, int rate);

    // Opens the named device (the system's default when empty); null with `whyNot` filled when it cannot.
    static std::unique_ptr<SdlSoundBackend> Open(const std::string& deviceName, std::string& whyNot);
    ~SdlSoundBackend() override;

    bool IsSilent() const override { return false; }
    Voice Start(const std::shared_ptr<const SoundClip>& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void Finish(Voice voice) override;
    void Update(double) override {}

    // Voices mixed now, including those still fading or running out after they ended.
    std::size_t LiveVoices() const;

  private:
    explicit SdlSoundBackend(SDL_AudioDeviceID device) : device(device) {}
    static void Fill(void* self, Uint8* stream, int bytes);
    Mixing* Find(Voice voice);

    SDL_AudioDeviceID device;
    std::vector<Mixing> voices;  // shared with the device's thread: changed only under its lock
    Voice lastVoice = 0;
};

}  // namespace vorn
