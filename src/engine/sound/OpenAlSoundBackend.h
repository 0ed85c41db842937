#pragma once
// The loudspeaker output, through OpenAL. One OpenAL source per voice; each clip is uploaded once, on its first play.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/sound/SoundBackend.h"

namespace vorn {

class OpenAlSoundBackend final : public SoundBackend {
  public:
    // Opens the named device (the system's default when empty); null with `whyNot` filled when it cannot.
    static std::unique_ptr<OpenAlSoundBackend> Open(const std::string& deviceName, std::string& whyNot);
    ~OpenAlSoundBackend() override;

    bool IsSilent() const override { return false; }
    Voice Start(const std::shared_ptr<const SoundClip>& clip, const VoiceSettings& settings) override;
    void Change(Voice voice, const VoiceSettings& settings) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void Stop(Voice voice) override;
    void Finish(Voice voice) override;
    void Update(double dt) override;

    // OpenAL sources alive now, including those still fading or running out after their voice ended.
    std::size_t LiveSources() const { return voices.size() + retiring.size(); }

  private:
    OpenAlSoundBackend(void* device, void* context) : device(device), context(context) {}

    struct Buffer {
        std::weak_ptr<const SoundClip> clip;
        unsigned id = 0;
    };
    struct Playing {
        unsigned source = 0;
        std::shared_ptr<const SoundClip> clip;  // keeps the buffer's clip, and so the buffer, alive
    };
    struct Retiring {
        Playing playing;
        double secondsLeft = 0;  // deleted once the device reports it stopped, or when this runs out
    };

    unsigned BufferFor(const std::shared_ptr<const SoundClip>& clip);
    void Retire(Voice voice, double seconds, bool fadeNow);
    void Delete(const Playing& playing);

    void* device;   // ALCdevice, kept out of this header
    void* context;  // ALCcontext
    std::unordered_map<std::uint64_t, Buffer> buffers;
    std::map<Voice, Playing> voices;
    std::vector<Retiring> retiring;
    Voice lastVoice = 0;
    bool warnedNoSource = false;
};

}  // namespace vorn
