#pragma once
// The sound system: one output, one master mixer, and every live sound source. The frame loop calls Update with
// the frame's unscaled seconds; that frame clock, never the wall clock, says how far each source has played, so a
// virtual clock drives sounds as it drives everything else, and a wait on a sound's end finishes even in silence.
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundBackend.h"

namespace vorn {

class SoundSource;

class SoundSystem : public std::enable_shared_from_this<SoundSystem> {
  public:
    // The loudspeaker (the named device, else the default one), open while sounds play (OnDemandSoundBackend).
    // When no device opens at start, one warning is logged and the system plays on in silence, timing sources as
    // if they sounded.
    static std::shared_ptr<SoundSystem> OpenDevice(const std::string& deviceName = "");
    // Silent output that records what starts (the headless player, tests).
    static std::shared_ptr<SoundSystem> Silent();
    // A system over a given output; use through a shared pointer (sources keep the system alive).
    explicit SoundSystem(std::unique_ptr<SoundBackend> backend);
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    // The master mixer, with its standard groups already in place (see Mixer::AddStandardGroups).
    Mixer& GetMixer() { return mixer; }
    SoundBackend& Backend() { return *backend; }
    bool IsSilent() const { return backend->IsSilent(); }

    // Advances every playing source by `dt` seconds times its pitch, ends one-shots whose clip ran out, and passes
    // mixer changes on to the sounding voices.
    void Update(double dt);

    // The names of the sounds started since the last call, oldest first: a source's name, or its clip's name for
    // a source without one.
    std::vector<std::string> TakeStartedSounds();

    std::size_t SourceCount() const { return sources.size(); }

  private:
    friend class SoundSource;
    void Register(SoundSource* source);
    void Unregister(SoundSource* source);
    void NoteStarted(const std::string& name);

    std::unique_ptr<SoundBackend> backend;
    Mixer mixer;
    std::vector<SoundSource*> sources;
    std::vector<std::string> started;
};

}  // namespace vorn
