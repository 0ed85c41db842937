#pragma once
// The silent output: the headless player's, the tests', and the game's when no sound device opens. It keeps the
// voices it was given and the names of the clips started, so that what would have been heard can be checked.
#include <map>
#include <string>
#include <vector>

#include "engine/sound/SoundBackend.h"

namespace vorn {

class NullSoundBackend final : public SoundBackend {
  public:
    struct VoiceState {
        std::shared_ptr<const SoundClip> clip;
        VoiceSettings settings;
        bool paused = false;
    };

    bool IsSilent() const override { return true; }
    Voice Start(const std::shared_ptr<const SoundClip>& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override { voices.erase(voice); }
    void Finish(Voice voice) override { voices.erase(voice); }
    void Update(double) override {}

    // The voices sounding now, by voice number.
    const std::map<Voice, VoiceState>& Voices() const { return voices; }
    // The clip names of every start so far, oldest first.
    const std::vector<std::string>& Started() const { return started; }

  private:
    std::map<Voice, VoiceState> voices;
    std::vector<std::string> started;
    Voice lastVoice = 0;
};

}  // namespace vorn
