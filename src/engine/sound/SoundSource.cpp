/*
 * Keeps one source's play state on the frame clock and mirrors it to a voice of the backend.
 * Setters store their value and PushSettings passes it on while a voice exists; Advance, called by
 * the system's Update, moves the time and ends the play. `playing` and `voice` are separate: when
 * the backend gives no voice, the play is still timed to its end.
 */
#include "engine/sound/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "engine/sound/Mixer.h"
#include "engine/sound/SoundSystem.h"

namespace vorn {
namespace {
constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 16.0f;
}  // namespace

SoundSource::SoundSource(SoundSystem& system, std::string name)
    : system(system.shared_from_this()), name(std::move(name)) {
    // The system keeps a bare pointer, which the destructor takes out again.
    this->system->Register(this);
}

SoundSource::~SoundSource() {
    EndVoice(false);
    system->Unregister(this);
}

void SoundSource::SetClip(std::shared_ptr<const SoundClip> newClip) {
    if (newClip == clip) return;
    Stop();
    clip = std::move(newClip);
}

void SoundSource::SetLoop(bool newLoop) {
    loop = newLoop;
    PushSettings();
}

void SoundSource::SetVolume(float newVolume) {
    // std::clamp would let a NaN through, as each comparison with it is false.
    volume = std::isnan(newVolume) ? 0.0f : std::clamp(newVolume, 0.0f, 1.0f);
    PushSettings();
}

void SoundSource::SetPitch(float newPitch) {
    pitch = std::isnan(newPitch) ? 1.0f : std::clamp(newPitch, kMinPitch, kMaxPitch);
    PushSettings();
}

void SoundSource::SetGroup(MixerGroup* newGroup) {
    group = newGroup;
    PushSettings();
}

VoiceSettings SoundSource::Settings() const {
    const MixerGroup& output = group != nullptr ? *group : system->GetMixer().Master();
    return VoiceSettings{volume * output.Gain(), pitch, loop};
}

void SoundSource::PushSettings() {
    if (voice == 0) return;
    VoiceSettings now = Settings();
    // Advance comes here every frame, so the backend hears only of real changes.
    if (now == sent) return;
    sent = now;
    system->Backend().Change(voice, sent);
}

void SoundSource::Play() {
    EndVoice(false);
    playing = false;
    paused = false;
    time = 0;
    if (clip == nullptr) return;
    playing = true;
    sent = Settings();
    voice = system->Backend().Start(clip, sent);
    system->NoteStarted(name.empty() ? clip->Name() : name);
}

void SoundSource::Stop() {
    EndVoice(false);
    playing = false;
    paused = false;
    time = 0;
}

void SoundSource::Pause() {
    if (!playing || paused) return;
    paused = true;
    if (voice != 0) system->Backend().Pause(voice);
}

void SoundSource::UnPause() {
    if (!paused) return;
    paused = false;
    if (voice != 0) system->Backend().Resume(voice);
}

void SoundSource::EndVoice(bool finished) {
    if (voice == 0) return;
    if (finished)
        system->Backend().Finish(voice);
    else
        system->Backend().Stop(voice);
    voice = 0;
}

void SoundSource::Advance(double dt) {
    if (!playing || paused) return;
    PushSettings();  // the mixer may have moved since the last frame
    double length = clip->Length();
    time += dt * pitch;
    if (time < length) return;
    if (loop && length > 0) {
        // With a length of 2 s, a time of 2.3 becomes 0.3, and a step over several passes wraps
        // too. An empty clip never gets here: it ends even when looping.
        time = std::fmod(time, length);
        return;
    }
    EndVoice(true);
    playing = false;
    time = 0;
}

}  // namespace vorn
