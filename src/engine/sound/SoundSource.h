#pragma once
// One sound source: a clip with its loop, volume, pitch and mixer group, played, paused and stopped. A source plays
// one sound at a time; a second Play restarts it. Destroying a playing source silences it.
#include <memory>
#include <string>

#include "engine/sound/SoundBackend.h"

namespace vorn {

class MixerGroup;
class SoundSystem;

class SoundSource {
  public:
    // `name` is what the system reports as started (the clip's name when empty).
    explicit SoundSource(SoundSystem& system, std::string name = "");
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;
    ~SoundSource();

    const std::string& Name() const { return name; }

    // A new clip stops the current play.
    void SetClip(std::shared_ptr<const SoundClip> clip);
    const std::shared_ptr<const SoundClip>& Clip() const { return clip; }
    // Turning the loop off while playing lets the current pass run to the clip's end.
    void SetLoop(bool loop);
    bool Loop() const { return loop; }
    // Clamped to 0..1.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    // Speed and pitch together: 2 plays an octave up in half the time. Clamped to 1/16..16.
    void SetPitch(float pitch);
    float Pitch() const { return pitch; }
    // The group whose gain (and whose parents' gains) multiply into this source; null routes to Master.
    void SetGroup(MixerGroup* group);
    MixerGroup* Group() const { return group; }

    // Starts the clip from its beginning (nothing without a clip).
    void Play();
    // Ends the play; the time goes back to 0.
    void Stop();
    void Pause();
    void UnPause();

    // Playing, or paused in the middle of a play.
    bool IsPlaying() const { return playing; }
    bool IsPaused() const { return paused; }
    // Seconds into the clip (at pitch 1) of the current play.
    double Time() const { return time; }

  private:
    friend class SoundSystem;
    VoiceSettings Settings() const;
    void PushSettings();
    void Advance(double dt);
    void EndVoice(bool finished);

    std::shared_ptr<SoundSystem> system;
    std::string name;
    std::shared_ptr<const SoundClip> clip;
    MixerGroup* group = nullptr;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    bool paused = false;
    double time = 0;
    SoundBackend::Voice voice = 0;
    VoiceSettings sent;
};

}  // namespace vorn
