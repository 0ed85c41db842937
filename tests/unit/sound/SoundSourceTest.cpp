/*
 * Drives sound sources against a backend that makes no sound, on a clock the tests advance by
 * hand, so that play times, pauses, loops and gains come out exactly. What a source is told goes
 * through the system to the backend, and the tests look at both ends: the source's own state and
 * the voice the backend holds for it. The fixture gives the backend to the system and keeps a
 * plain pointer to it for looking inside, so that pointer is good only as long as the system
 * lives.
 */
#include <gtest/gtest.h>

#include "engine/sound/Mixer.h"
#include "engine/sound/NullSoundBackend.h"
#include "engine/sound/SoundSource.h"
#include "engine/sound/SoundSystem.h"

namespace vorn {
namespace {

// At 1000 samples a second a sample lasts one millisecond: a clip of 0.25 s has 250 of them, all
// zero.
constexpr int kRate = 1000;

std::shared_ptr<const SoundClip> ClipOfSeconds(const std::string& name, double seconds) {
    return std::make_shared<const SoundClip>(name, kRate, 1,
                                             std::vector<std::int16_t>(static_cast<std::size_t>(seconds * kRate)));
}

// A silent system whose voices can be inspected, run a frame at a time as the frame loop does.
class SoundSourceTest : public testing::Test {
  protected:
    SoundSourceTest() {
        auto owned = std::make_unique<NullSoundBackend>();
        // Taken before the move, which leaves owned empty.
        backend = owned.get();
        system = std::make_shared<SoundSystem>(std::move(owned));
    }
    // Frames of 1/64 s add up exactly, so a clip ends on a known frame.
    void RunFrames(int frames, double dt = 1.0 / 64) {
        for (int i = 0; i < frames; ++i) system->Update(dt);
    }
    // Call it only while a voice is live: the count check reports a failure but does not return,
    // and the next line reads the first entry either way.
    const NullSoundBackend::VoiceState& OnlyVoice() {
        EXPECT_EQ(backend->Voices().size(), 1u);
        return backend->Voices().begin()->second;
    }

    NullSoundBackend* backend;
    std::shared_ptr<SoundSystem> system;
};

TEST_F(SoundSourceTest, AOneShotEndsAfterItsLengthOnTheFrameClock) {
    SoundSource source(*system);
    source.SetClip(ClipOfSeconds("Chime", 0.5));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // 31 frames are 0.484 s, just short of the clip's 0.5 s; the 32nd lands on the end exactly.
    RunFrames(31);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 31.0 / 64);
    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0);
    EXPECT_TRUE(backend->Voices().empty()) << "the voice is handed back when the clip runs out";

    source.SetPitch(2);  // twice as fast: half the time
    source.Play();
    // At pitch 2 the 0.5 s clip lasts 0.25 s, which is 16 frames.
    RunFrames(15);
    EXPECT_TRUE(source.IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, PauseHoldsTheTimeAndStopOrAReplayStartsOver) {
    SoundSource source(*system);
    source.SetClip(ClipOfSeconds("Chime", 1));
    source.Play();
    RunFrames(32);
    source.Pause();
    EXPECT_TRUE(OnlyVoice().paused);
    // 120 frames are 1.875 s, longer than the whole clip, so a pause that let time run would end
    // the sound here. A paused source still counts as playing.
    RunFrames(120);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5, 1e-9);
    source.UnPause();
    EXPECT_FALSE(OnlyVoice().paused);
    RunFrames(16);
    EXPECT_EQ(source.Time(), 0.75);

    source.Play();  // a replay cuts the first play: still one voice
    EXPECT_EQ(source.Time(), 0);
    OnlyVoice();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(backend->Voices().empty());
    RunFrames(60);
    EXPECT_EQ(source.Time(), 0);
}

TEST_F(SoundSourceTest, ALoopingSourceKeepsPlayingUntilItsLoopIsTurnedOff) {
    SoundSource source(*system);
    source.SetClip(ClipOfSeconds("Ambience", 0.25));
    source.SetLoop(true);
    source.Play();
    RunFrames(640);  // ten seconds: forty passes
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(OnlyVoice().settings.loop);
    EXPECT_GE(source.Time(), 0);
    EXPECT_LT(source.Time(), 0.25);

    // The 640 frames end on a pass boundary and a pass takes 16 frames, so 3 frames in, 13 are
    // left: 12 keep it playing and one more ends it.
    RunFrames(3);
    source.SetLoop(false);
    EXPECT_FALSE(OnlyVoice().settings.loop);
    RunFrames(12);
    EXPECT_TRUE(source.IsPlaying()) << "the current pass runs to its end";
    RunFrames(1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundSourceTest, GroupGainsMultiplyIntoTheVoice) {
    Mixer& mixer = system->GetMixer();
    MixerGroup& duck = mixer.AddGroup("SFX Duck", mixer.FindGroup("SFX"), "SFXDuck");
    SoundSource source(*system);
    source.SetClip(ClipOfSeconds("Pop", 10));
    source.SetVolume(0.8f);
    source.SetGroup(&duck);
    source.Play();
    EXPECT_FLOAT_EQ(OnlyVoice().settings.gain, 0.8f);

    // -6.0206 dB is a factor of 0.5 and -20 dB one of 0.1, so the voice gets 0.8 * 0.5 * 0.1 =
    // 0.04.
    mixer.SetFloat("SFX", -6.0206f);
    mixer.SetFloat("SFXDuck", -20);
    RunFrames(1);  // mixer changes reach sounding voices on the next frame
    EXPECT_NEAR(OnlyVoice().settings.gain, 0.8f * 0.5f * 0.1f, 1e-4f);

    // -80 dB counts as full silence: taken as a plain factor it would be 0.0001 and the gain would
    // not be exactly 0.
    mixer.SetFloat("Master", -80);
    RunFrames(1);
    EXPECT_EQ(OnlyVoice().settings.gain, 0.0f);
    EXPECT_TRUE(source.IsPlaying()) << "a silenced group still runs its sources' time";

    mixer.SetFloat("Master", 0);
    mixer.SetFloat("Music", -80);  // another branch of the tree
    source.SetVolume(2);           // clamped to 1
    // No frame has run since the changes: setting the volume works the whole gain out again at
    // once, 1 * 0.5 * 0.1. Leaving the group then drops both group factors.
    EXPECT_NEAR(OnlyVoice().settings.gain, 0.05f, 1e-4f);
    source.SetGroup(nullptr);
    EXPECT_FLOAT_EQ(OnlyVoice().settings.gain, 1.0f);
}

TEST_F(SoundSourceTest, StartedSoundsAreReportedOnceByNameAndDeadSourcesGoSilent) {
    auto clip = ClipOfSeconds("SFX_Move", 0.1);
    {
        SoundSource named(*system, "SFX_Vorn_Hole");
        SoundSource plain(*system);
        named.SetClip(clip);
        plain.SetClip(clip);
        named.Play();
        plain.Play();
        // A replay is reported as a start of its own, though it takes the place of the first
        // voice: three starts, two voices.
        plain.Play();
        SoundSource empty(*system, "NoClip");
        empty.Play();  // nothing to play: nothing reported
        EXPECT_FALSE(empty.IsPlaying());
        EXPECT_EQ(backend->Voices().size(), 2u);
        EXPECT_EQ(system->SourceCount(), 3u);
    }
    EXPECT_TRUE(backend->Voices().empty()) << "a destroyed source leaves no voice behind";
    EXPECT_EQ(system->SourceCount(), 0u);
    // The system reports the source's name, or the clip's name where the source has none; the
    // backend's list holds clip names throughout.
    EXPECT_EQ(system->TakeStartedSounds(), (std::vector<std::string>{"SFX_Vorn_Hole", "SFX_Move", "SFX_Move"}));
    EXPECT_TRUE(system->TakeStartedSounds().empty());
    EXPECT_EQ(backend->Started(), (std::vector<std::string>{"SFX_Move", "SFX_Move", "SFX_Move"}));
}

TEST_F(SoundSourceTest, ASourceKeepsItsSystemAlive) {
    auto source = std::make_unique<SoundSource>(*system, "Late");
    source->SetGroup(system->GetMixer().FindGroup("SFX"));
    source->SetClip(ClipOfSeconds("Late", 0.1));
    std::weak_ptr<SoundSystem> watch = system;
    // The source was built from a plain reference yet shares ownership, so dropping the fixture's
    // pointer must not end the system. It goes with its last source.
    system.reset();
    ASSERT_FALSE(watch.expired());
    source->Play();
    watch.lock()->Update(0.2);
    EXPECT_FALSE(source->IsPlaying());
    source.reset();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace vorn
