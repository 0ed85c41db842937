#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/sound/OpenAlSoundBackend.h"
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

// The device tests never need a sound card: OpenAL's own null output stands in (the test script sets it too).
class SoundDevice : public testing::Test {
  protected:
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 0); }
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
    auto device = OpenAlSoundBackend::Open("", whyNot);
    if (device == nullptr) GTEST_SKIP() << "OpenAL opened no device, not even its null output: " << whyNot;
    OpenAlSoundBackend* output = device.get();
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
    EXPECT_EQ(output->LiveSources(), 2u);
    for (int i = 0; i < 8; ++i) system->Update(1.0 / 64);  // 0.125 s at pitch 1.5: past the clip's end
    EXPECT_FALSE(oneShot.IsPlaying());
    EXPECT_TRUE(loop.IsPlaying());
    loop.Stop();
    // Stopped sources fade out and ended ones run out on the device before their OpenAL sources are freed.
    for (int i = 0; i < 64; ++i) system->Update(1.0 / 64);
    EXPECT_EQ(output->LiveSources(), 0u);
}

}  // namespace
}  // namespace vorn
