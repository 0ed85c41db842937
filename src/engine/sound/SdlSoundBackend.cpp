#include "engine/sound/SdlSoundBackend.h"

#include <algorithm>
#include <cmath>

namespace vorn {
namespace {

constexpr float kMinPitch = 1.0f / 16.0f;
constexpr float kMaxPitch = 16.0f;
// A gain goes from full to silence in this long at most; a stopped voice fades so, rather than being cut dead.
constexpr double kGainSlideSeconds = 0.02;
constexpr int kBufferFrames = 1024;
constexpr float kMiddle = 0.70710678f;

// Holds the device's lock, so that its thread mixes either before a change or after it.
class Locked {
  public:
    explicit Locked(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
    ~Locked() { SDL_UnlockAudioDevice(device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    SDL_AudioDeviceID device;
};

}  // namespace

void SdlSoundBackend::Mix(std::vector<Mixing>& voices, float* out, int frames, int rate) {
    const float slide = static_cast<float>(1.0 / (kGainSlideSeconds * rate));
    for (Mixing& v : voices) {
        if (v.paused) continue;
        const std::vector<std::int16_t>& samples = v.clip->Samples();
        const auto length = static_cast<double>(v.clip->Frames());
        const bool stereo = v.clip->Channels() == 2;
        const double step = static_cast<double>(v.pitch) * v.clip->SampleRate() / rate;
        // A mono clip stands in the middle: each side gets it at half the power, so it sounds as loud as it would
        // from one loudspeaker.
        const float side = stereo ? 1.0f : kMiddle;
        if (length == 0) {
            v.position = 0;
            v.loop = false;
        }
        for (int i = 0; i < frames && v.position < length; ++i) {
            v.gain = v.gain < v.target ? std::min(v.target, v.gain + slide) : std::max(v.target, v.gain - slide);
            // Between two frames of the clip, the line that joins them; past the last, the first when it loops.
            const auto at = static_cast<std::size_t>(v.position);
            const auto frac = static_cast<float>(v.position - static_cast<double>(at));
            std::size_t next = at + 1;
            if (next >= samples.size() / (stereo ? 2 : 1)) next = v.loop ? 0 : at;
            auto sample = [&](std::size_t frame, int channel) {
                return samples[stereo ? frame * 2 + static_cast<std::size_t>(channel) : frame] / 32768.0f;
            };
            for (int channel = 0; channel < 2; ++channel) {
                const float a = sample(at, channel), b = sample(next, channel);
                out[i * 2 + channel] += (a + (b - a) * frac) * v.gain * side;
            }
            v.position += step;
            if (v.loop && v.position >= length) v.position = std::fmod(v.position, length);
        }
    }
    std::erase_if(voices, [](const Mixing& v) {
        const bool ran_out = !v.loop && v.position >= static_cast<double>(v.clip->Frames());
        const bool faded = v.voice == 0 && v.target == 0 && v.gain == 0;
        return ran_out || faded;
    });
}

std::unique_ptr<SdlSoundBackend> SdlSoundBackend::Open(const std::string& deviceName, std::string& whyNot) {
    // Started by the first device, on the main thread, and kept until SDL quits: later devices open on a worker.
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = std::string("the sound system did not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSoundBackend::Fill;
    auto backend = std::unique_ptr<SdlSoundBackend>(new SdlSoundBackend(0));
    wanted.userdata = backend.get();
    // Without allowed changes SDL converts to the device's own format itself.
    backend->device = SDL_OpenAudioDevice(deviceName.empty() ? nullptr : deviceName.c_str(), 0, &wanted, nullptr, 0);
    if (backend->device == 0) {
        whyNot = deviceName.empty() ? "no sound device could be opened"
                                    : "the sound device " + deviceName + " could not be opened";
        whyNot += std::string(" (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->device, 0);
    return backend;
}

SdlSoundBackend::~SdlSoundBackend() {
    if (device) SDL_CloseAudioDevice(device);  // waits for the device's thread to stop
}

void SdlSoundBackend::Fill(void* self, Uint8* stream, int bytes) {
    auto* backend = static_cast<SdlSoundBackend*>(self);
    auto* out = reinterpret_cast<float*>(stream);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::fill(out, out + frames * 2, 0.0f);
    Mix(backend->voices, out, frames, kRate);
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

SdlSoundBackend::Mixing* SdlSoundBackend::Find(Voice voice) {
    // 0 is no voice, though the voices that ended and still play out carry it.
    if (voice == 0) return nullptr;
    auto found = std::find_if(voices.begin(), voices.end(), [voice](const Mixing& v) { return v.voice == voice; });
    return found == voices.end() ? nullptr : &*found;
}

SoundBackend::Voice SdlSoundBackend::Start(const std::shared_ptr<const SoundClip>& clip,
                                           const VoiceSettings& settings) {
    if (!clip) return 0;
    Mixing v;
    v.voice = ++lastVoice;
    v.clip = clip;
    v.gain = v.target = std::clamp(settings.gain, 0.0f, 1.0f);
    v.pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
    v.loop = settings.loop;
    Locked locked(device);
    voices.push_back(std::move(v));
    return lastVoice;
}

void SdlSoundBackend::Change(Voice voice, const VoiceSettings& settings) {
    Locked locked(device);
    if (Mixing* v = Find(voice)) {
        v->target = std::clamp(settings.gain, 0.0f, 1.0f);
        v->pitch = std::clamp(settings.pitch, kMinPitch, kMaxPitch);
        v->loop = settings.loop;
    }
}

void SdlSoundBackend::Pause(Voice voice) {
    Locked locked(device);
    if (Mixing* v = Find(voice)) v->paused = true;
}

void SdlSoundBackend::Resume(Voice voice) {
    Locked locked(device);
    if (Mixing* v = Find(voice)) v->paused = false;
}

void SdlSoundBackend::Stop(Voice voice) {
    Locked locked(device);
    if (Mixing* v = Find(voice)) {
        // A paused voice is silent already: it goes at the next mix.
        if (v->paused) v->gain = 0;
        v->voice = 0;
        v->target = 0;
        v->loop = false;
        v->paused = false;
    }
}

void SdlSoundBackend::Finish(Voice voice) {
    Locked locked(device);
    if (Mixing* v = Find(voice)) {
        v->voice = 0;
        v->loop = false;
    }
}

std::size_t SdlSoundBackend::LiveVoices() const {
    Locked locked(device);
    return voices.size();
}

}  // namespace vorn
