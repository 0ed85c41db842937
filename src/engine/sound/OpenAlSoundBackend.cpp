/*
 * Plays each voice on its own OpenAL source and shares one buffer among all voices of a clip.
 * Start moves a voice into `voices`; Stop and Finish hand it to `retiring`, and Update deletes it
 * from there, so ended voices keep their sources until Update runs. OpenAL keeps the first error
 * until alGetError reads it, so the checked calls are preceded by a read that clears older ones.
 */
#include "engine/sound/OpenAlSoundBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>

#include "platform/Log.h"

namespace vorn {
namespace {

// A stop drops the gain first and deletes the source a little later: the device smooths a gain change but cuts a
// stopped source dead, which clicks.
constexpr double kStopFadeSeconds = 0.03;
// A clip that ran out on the frame clock may still be playing its last samples behind the device's latency.
constexpr double kFinishGraceSeconds = 0.5;
// The limits are four octaves down and up (2^-4 and 2^4); a pitch of 0 or below becomes 1/16, so
// the source still moves through its clip.
constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 16.0f;

void Apply(unsigned source, const VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
    alSourcef(source, AL_PITCH, std::clamp(settings.pitch, kMinPitch, kMaxPitch));
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace

std::unique_ptr<OpenAlSoundBackend> OpenAlSoundBackend::Open(const std::string& deviceName, std::string& whyNot) {
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (device == nullptr) {
        whyNot = deviceName.empty() ? "no sound device could be opened"
                                    : "the sound device " + deviceName + " could not be opened";
        return nullptr;
    }
    // The game's sounds go to no effects: without sends, each voice the library keeps ready is smaller.
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, 0, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        whyNot = "the sound device gave no context";
        // The context goes before the device, because OpenAL does not close a device that still
        // has one.
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    alDistanceModel(AL_NONE);  // the game's sounds are flat: no position, no distance
    alGetError();
    return std::unique_ptr<OpenAlSoundBackend>(new OpenAlSoundBackend(device, context));
}

OpenAlSoundBackend::~OpenAlSoundBackend() {
    // The order matters: a buffer cannot be deleted while a source uses it, and both need the
    // context to be current. The context is then released before it is destroyed, and the device
    // closes last.
    for (auto& [voice, playing] : voices) Delete(playing);
    for (auto& entry : retiring) Delete(entry.playing);
    for (auto& [id, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

// Returns the clip's buffer, uploading it on first use, or 0 on failure. Buffers of clips that are
// gone are cleared out only here, when a new clip is about to be uploaded; until then they stay in
// memory.
unsigned OpenAlSoundBackend::BufferFor(const std::shared_ptr<const SoundClip>& clip) {
    if (auto found = buffers.find(clip->Id()); found != buffers.end()) return found->second.id;
    // A clip gone from every holder has no voice left on its buffer either, so its buffer can go.
    std::erase_if(buffers, [](auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
    unsigned id = 0;
    alGetError();
    alGenBuffers(1, &id);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto& samples = clip->Samples();
    // The size is in bytes: 88200 samples of 16 bits make 176400.
    alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // A refused clip is not remembered, so its next Start tries the upload again.
        alDeleteBuffers(1, &id);
        log::Warning("OpenAlSoundBackend - BufferFor - Clip {} was refused", clip->Name());
        return 0;
    }
    buffers[clip->Id()] = Buffer{clip, id};
    return id;
}

SoundBackend::Voice OpenAlSoundBackend::Start(const std::shared_ptr<const SoundClip>& clip,
                                              const VoiceSettings& settings) {
    unsigned buffer = BufferFor(clip);
    if (buffer == 0) return 0;
    unsigned source = 0;
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
        // The number of sources is limited, and retiring ones count until Update deletes them. The
        // warning is given once, however many sounds are dropped.
        if (!warnedNoSource) log::Warning("OpenAlSoundBackend - Start - No voice to spare; sounds are dropped");
        warnedNoSource = true;
        return 0;
    }
    // At offset 0 relative to the listener, the source sits on the listener wherever that is.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    // Set before playing, so that the first samples already have the right gain and pitch.
    Apply(source, settings);
    alSourcePlay(source);
    voices[++lastVoice] = Playing{source, clip};
    return lastVoice;
}

void OpenAlSoundBackend::Change(Voice voice, const VoiceSettings& settings) {
    if (auto found = voices.find(voice); found != voices.end()) Apply(found->second.source, settings);
}

void OpenAlSoundBackend::Pause(Voice voice) {
    if (auto found = voices.find(voice); found != voices.end()) alSourcePause(found->second.source);
}

void OpenAlSoundBackend::Resume(Voice voice) {
    // A paused source goes on from where it stopped; one that is already playing would start over.
    if (auto found = voices.find(voice); found != voices.end()) alSourcePlay(found->second.source);
}

void OpenAlSoundBackend::Stop(Voice voice) {
    Retire(voice, kStopFadeSeconds, true);
}

void OpenAlSoundBackend::Finish(Voice voice) {
    Retire(voice, kFinishGraceSeconds, false);
}

// Takes the voice out of `voices` at once, so later calls with its number are ignored while its
// source lives on for up to `seconds`.
void OpenAlSoundBackend::Retire(Voice voice, double seconds, bool fadeNow) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    unsigned source = found->second.source;
    if (fadeNow) alSourcef(source, AL_GAIN, 0.0f);
    // Without this a looping source would never report that it stopped, and only the time limit
    // would end it.
    alSourcei(source, AL_LOOPING, AL_FALSE);
    // The clip reference moves along with the source, which keeps BufferFor from deleting a buffer
    // still being heard.
    retiring.push_back(Retiring{std::move(found->second), seconds});
    voices.erase(found);
}

void OpenAlSoundBackend::Delete(const Playing& playing) {
    alSourceStop(playing.source);
    // Taking the buffer off lets it be deleted later; OpenAL allows this only on a source that is
    // not playing or paused, hence the stop first.
    alSourcei(playing.source, AL_BUFFER, 0);
    alDeleteSources(1, &playing.source);
}

void OpenAlSoundBackend::Update(double dt) {
    std::erase_if(retiring, [&](Retiring& entry) {
        entry.secondsLeft -= dt;
        // Starting from AL_STOPPED means that a query that fails leads to deletion.
        ALint state = AL_STOPPED;
        alGetSourcei(entry.playing.source, AL_SOURCE_STATE, &state);
        // After a Stop, steps of 0.016 leave 0.014 and then -0.002 of the 0.03 seconds, so the
        // second Update deletes the source. A paused source is not playing and goes at the next
        // Update, whatever time it has left.
        if (state == AL_PLAYING && entry.secondsLeft > 0) return false;
        Delete(entry.playing);
        return true;
    });
}

}  // namespace vorn
