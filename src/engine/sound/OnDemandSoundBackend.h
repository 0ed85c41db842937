#pragma once
// A loudspeaker kept open only while sounds play. An open device mixes all along, sound or silence: after
// `idleSeconds` without a voice the device is closed, and the next sound opens it again. Opening and closing run on
// a worker thread, so no frame waits for the device; a sound started meanwhile waits for it (with its latest
// settings, paused or not) and starts as soon as it is open, and one ended meanwhile never sounds.
// Voice numbers go on counting across reopenings: an old voice's number never reaches a new voice.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "engine/sound/SoundBackend.h"

namespace vorn {

class OnDemandSoundBackend final : public SoundBackend {
  public:
    // Opens a device, or gives null and says why not. Called on a worker thread.
    using Opener = std::function<std::unique_ptr<SoundBackend>(std::string& whyNot)>;

    // `device` is the one opened at start (it is closed once idle like any other).
    OnDemandSoundBackend(std::unique_ptr<SoundBackend> device, Opener opener, double idleSeconds);
    ~OnDemandSoundBackend() override;

    bool IsSilent() const override { return false; }
    Voice Start(const std::shared_ptr<const SoundClip>& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void Finish(Voice voice) override;
    void Update(double dt) override;

    // The device is open now (not opening, not closing).
    bool IsOpen() const { return device != nullptr; }
    // A worker is opening the device; the frame after it is done, the device is open (or was given up).
    bool IsOpening() const { return opening.valid(); }

  private:
    struct Waiting {
        std::shared_ptr<const SoundClip> clip;
        VoiceSettings settings;
        bool paused = false;
    };
    struct Opened {
        std::unique_ptr<SoundBackend> device;
        std::string whyNot;
    };

    void BeginOpening();
    void TakeOpenedDevice();
    void End(Voice voice, bool finish);

    std::unique_ptr<SoundBackend> device;
    Opener opener;
    double idleSeconds;
    double idleFor = 0;
    std::future<Opened> opening;
    std::shared_future<void> closing;
    std::map<Voice, Voice> sounding;   // this backend's voice -> the device's
    std::map<Voice, Waiting> waiting;  // started while the device opens
    Voice lastVoice = 0;
    bool warnedNoDevice = false;
};

}  // namespace vorn
