#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sound/SdlSoundBackend.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/SoundSystem.h"
#include "platform/Log.h"

namespace vorn {
namespace {

// Collects the warnings logged while it lives.
class Warnings {
  public:
    Warnings() {
        log::SetEnabled(true);
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Warning) lines.emplace_back(line);
        });
    }
    ~Warnings() { log::RemoveSink(sink); }
    std::vector<std::string> lines;

  private:
    int sink;
};

std::shared_ptr<const SoundClip> Tone(double seconds) {
    constexpr int kRate = 22050;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 50) * 100 - 2500);
    return std::make_shared<const SoundClip>("Tone", kRate, 1, std::move(samples));
}

// The device tests never need a sound card: SDL's silent output stands in (the test script sets it too).
class SoundDevice : public testing::Test {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(SoundDevice, WithoutADeviceTheGamePlaysOnInSilence) {
    Warnings warnings;
    auto system = SoundSystem::OpenDevice("No Such Sound Device");
    ASSERT_TRUE(system->IsSilent());
    ASSERT_EQ(warnings.lines.size(), 1u);
    EXPECT_NE(warnings.lines[0].find("No Such Sound Device"), std::string::npos) << warnings.lines[0];
    EXPECT_NE(warnings.lines[0].find("silence"), std::string::npos) << warnings.lines[0];

    SoundSource source(*system, "SFX_Win");
    source.SetClip(Tone(0.25));
    source.SetGroup(system->GetMixer().FindGroup("SFX"));
    source.Play();
    for (int i = 0; i < 15 && source.IsPlaying(); ++i) system->Update(1.0 / 64);
    EXPECT_TRUE(source.IsPlaying());
    system->Update(1.0 / 64);
    EXPECT_FALSE(source.IsPlaying()) << "a wait on the sound's end finishes in silence too";
    EXPECT_EQ(system->TakeStartedSounds(), std::vector<std::string>{"SFX_Win"});
    EXPECT_EQ(warnings.lines.size(), 1u) << "silence is reported once, not per sound";
}

TEST_F(SoundDevice, TheDeviceOutputPlaysStopsAndReleasesItsVoices) {
    std::string whyNot;
    auto device = SdlSoundBackend::Open("", whyNot);
    ASSERT_NE(device, nullptr) << whyNot;
    SdlSoundBackend* output = device.get();
    auto system = std::make_shared<SoundSystem>(std::move(device));
    ASSERT_FALSE(system->IsSilent());

    auto clip = Tone(0.1);
    SoundSource oneShot(*system, "OneShot");
    SoundSource loop(*system, "Loop");
    for (SoundSource* source : {&oneShot, &loop}) {
        source->SetClip(clip);
        source->SetPitch(1.5f);
        source->SetVolume(0.5f);
    }
    loop.SetLoop(true);
    oneShot.Play();
    loop.Play();
    loop.Pause();
    loop.UnPause();
    system->GetMixer().SetFloat("Master", -12);
    EXPECT_EQ(output->LiveVoices(), 2u);
    for (int i = 0; i < 8; ++i) system->Update(1.0 / 64);  // 0.125 s at pitch 1.5: past the clip's end
    EXPECT_FALSE(oneShot.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    // Stopped voices fade out and ended ones run out on the device's own thread before they go.
    for (int i = 0; i < 100 && output->LiveVoices() > 0; ++i) SDL_Delay(10);
    EXPECT_EQ(output->LiveVoices(), 0u);
}

TEST_F(SoundDevice, NoVoiceReachesTheVoicesThatEnded) {
    std::string whyNot;
    auto output = SdlSoundBackend::Open("", whyNot);
    ASSERT_NE(output, nullptr) << whyNot;
    auto clip = Tone(0.1);
    SoundBackend::Voice loop = output->Start(clip, {0.5f, 1.0f, true});
    SoundBackend::Voice oneShot = output->Start(clip, {0.5f, 1.0f, false});
    output->Stop(loop);
    output->Finish(oneShot);
    // Asked of no voice, nothing may bring an ended voice back as a loop that nobody could stop.
    output->Change(0, {1.0f, 1.0f, true});
    output->Resume(0);
    for (int i = 0; i < 100 && output->LiveVoices() > 0; ++i) SDL_Delay(10);
    EXPECT_EQ(output->LiveVoices(), 0u);
}

// Frames of a mix, left and right, from a voice of one mono clip of a steady level.
std::vector<float> Mixed(SdlSoundBackend::Mixing voice, int frames,
                         std::vector<SdlSoundBackend::Mixing>* left = nullptr) {
    std::vector<SdlSoundBackend::Mixing> voices{std::move(voice)};
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 0.0f);
    SdlSoundBackend::Mix(voices, out.data(), frames, SdlSoundBackend::kRate);
    if (left) *left = voices;
    return out;
}

TEST(SoundMix, VoicesPlayAtTheirGainAndPitchAndGoWhenDone) {
    constexpr int kRate = SdlSoundBackend::kRate;
    auto steady = std::make_shared<const SoundClip>("Steady", kRate, 1, std::vector<std::int16_t>(100, 16384));
    SdlSoundBackend::Mixing voice;
    voice.voice = 1;
    voice.clip = steady;
    voice.gain = voice.target = 0.5f;

    std::vector<SdlSoundBackend::Mixing> left;
    auto once = Mixed(voice, 150, &left);
    const float level = 0.25f * std::sqrt(0.5f);  // half of half scale, at half the power on each side
    EXPECT_FLOAT_EQ(once[0], level);
    EXPECT_FLOAT_EQ(once[1], level);
    EXPECT_FLOAT_EQ(once[198], level);  // its last frame
    EXPECT_FLOAT_EQ(once[200], 0.0f);   // and then nothing
    EXPECT_TRUE(left.empty()) << "a one-shot past its end goes";

    SdlSoundBackend::Mixing sides = voice;
    sides.clip = std::make_shared<const SoundClip>("Sides", kRate, 2, std::vector<std::int16_t>{16384, -8192});
    auto split = Mixed(sides, 2);
    EXPECT_FLOAT_EQ(split[0], 0.25f) << "a stereo clip's sides each go to their own side";
    EXPECT_FLOAT_EQ(split[1], -0.125f);

    voice.pitch = 2;
    auto fast = Mixed(voice, 150);
    EXPECT_FLOAT_EQ(fast[98], level);
    EXPECT_FLOAT_EQ(fast[100], 0.0f) << "twice as fast, half as long";

    voice.pitch = 1;
    voice.loop = true;
    auto looped = Mixed(voice, 350, &left);
    EXPECT_FLOAT_EQ(looped[699], level);
    ASSERT_EQ(left.size(), 1u) << "a loop goes on";
    EXPECT_NEAR(left[0].position, 50, 1e-9);

    // A gain change slides instead of jumping; a stopped voice fades to silence within some 20 ms and goes.
    voice.target = 0;
    voice.voice = 0;
    auto fading = Mixed(voice, kRate / 20, &left);
    EXPECT_GT(fading[0], 0.24f * std::sqrt(0.5f));
    EXPECT_LT(fading[0], level);
    EXPECT_FLOAT_EQ(fading[kRate / 50 * 2 + 2], 0.0f);
    EXPECT_TRUE(left.empty());

    voice.voice = 1;
    voice.target = 0.5f;
    voice.paused = true;
    auto paused = Mixed(voice, 10, &left);
    EXPECT_FLOAT_EQ(paused[0], 0.0f);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].position, 0) << "a paused voice keeps its place";
}

}  // namespace
}  // namespace vorn
