// The loudspeaker kept open only while sounds play: closed once idle, opened again on a worker for the next sound,
// with the sounds started meanwhile carried over and the voice numbers never reused.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/sound/OnDemandSoundBackend.h"
#include "platform/Log.h"

namespace vorn {
namespace {

// A device that keeps what it plays, and counts itself closed.
class FakeDevice final : public SoundBackend {
  public:
    struct State {
        VoiceSettings settings;
        bool paused = false;
    };
    // The counter belongs to the fixture and must outlive the device, whose destructor still
    // writes to it.
    explicit FakeDevice(std::atomic<int>& closed) : closed(closed) {}
    ~FakeDevice() override { ++closed; }

    bool IsSilent() const override { return false; }
    Voice Start(const std::shared_ptr<const SoundClip>&, const VoiceSettings& settings) override {
        voices[++last] = State{settings};
        return last;
    }
    void Change(Voice voice, const VoiceSettings& settings) override {
        // The lookup guards the index operator, which would otherwise create a voice for an
        // unknown number and spoil the counts the tests make.
        if (voices.contains(voice)) voices[voice].settings = settings;
    }
    void Pause(Voice voice) override {
        if (voices.contains(voice)) voices[voice].paused = true;
    }
    void Resume(Voice voice) override {
        if (voices.contains(voice)) voices[voice].paused = false;
    }
    void Stop(Voice voice) override { voices.erase(voice); }
    void Finish(Voice voice) override { voices.erase(voice); }
    // Time ends no voice here, whatever the clip's length: a voice lasts until Stop or Finish.
    void Update(double) override {}

    std::map<Voice, State> voices;

  private:
    std::atomic<int>& closed;
    Voice last = 0;  // each device counts from 1, as a real one does
};

class OnDemandSound : public testing::Test {
  protected:
    OnDemandSound() {
        log::SetEnabled(true);
        // Only warnings are kept. The sink captures this fixture, so the destructor has to remove
        // it.
        sink = log::AddSink([this](log::Level level, std::string_view line) {
            if (level == log::Level::Warning) warnings.emplace_back(line);
        });
    }
    ~OnDemandSound() override { log::RemoveSink(sink); }

    // The first device is handed over already open; later ones come from the callback, which runs
    // on the worker. That is why the members it touches are atomic. The last argument is the idle
    // time in seconds before the device is closed.
    std::unique_ptr<OnDemandSoundBackend> Make() {
        auto first = std::make_unique<FakeDevice>(closed);
        current = first.get();
        return std::make_unique<OnDemandSoundBackend>(
            std::move(first),
            [this](std::string& whyNot) -> std::unique_ptr<SoundBackend> {
                // Counted before the refusal, so this is the number of attempts, without the first
                // device.
                ++opened;
                if (refuse) {
                    whyNot = "the device is gone";
                    return nullptr;
                }
                auto device = std::make_unique<FakeDevice>(closed);
                // A plain pointer to a device that the backend is about to own: it may be used
                // only while that device is open.
                current = device.get();
                return device;
            },
            3.0);
    }
    // Frames of no time until the worker's open has been taken up (or given up).
    static void AwaitOpening(OnDemandSoundBackend& sound) {
        // Waits 2000 rounds of at least a millisecond at most, so a stuck worker fails the test
        // instead of hanging it. Update has to be called for the opened device to be taken up, and
        // a step of 0 adds no idle time.
        for (int i = 0; i < 2000 && sound.IsOpening(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            sound.Update(0);
        }
        ASSERT_FALSE(sound.IsOpening());
    }
    void AwaitClosed(int count) {
        // Waits without calling Update, so the closing has to finish by itself.
        for (int i = 0; i < 2000 && closed < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_EQ(closed, count);
    }

    std::atomic<int> opened{0}, closed{0};
    std::atomic<FakeDevice*> current{nullptr};
    std::atomic<bool> refuse{false};
    std::vector<std::string> warnings;
    int sink = 0;
    // 2205 samples at 22050 Hz: a tenth of a second of silence.
    std::shared_ptr<const SoundClip> clip =
        std::make_shared<const SoundClip>("Tone", 22050, 1, std::vector<std::int16_t>(2205));
};

TEST_F(OnDemandSound, ClosesWhenIdleAndCarriesTheNextSoundsOverToTheReopenedDevice) {
    auto sound = Make();
    SoundBackend::Voice old = sound->Start(clip, {});
    ASSERT_NE(old, 0u);
    sound->Update(10);
    EXPECT_TRUE(sound->IsOpen()) << "a sounding voice keeps the device open";
    sound->Finish(old);
    // Idle time counts from the end of the last voice, not from the 10 s before: 2 s is below the
    // limit of 3, and 1.5 more makes 3.5.
    sound->Update(2);
    EXPECT_TRUE(sound->IsOpen());
    sound->Update(1.5);
    EXPECT_FALSE(sound->IsOpen()) << "closed after 3 s without a voice";
    AwaitClosed(1);

    // Starting on a closed device begins the opening and returns a number at once. Changes and
    // pauses made until then are remembered and must show in the state the new device receives.
    SoundBackend::Voice voice = sound->Start(clip, {0.5f, 1, false});
    EXPECT_TRUE(sound->IsOpening());
    SoundBackend::Voice dropped = sound->Start(clip, {});
    EXPECT_GT(voice, old);
    EXPECT_GT(dropped, voice);
    sound->Change(voice, {0.25f, 2, true});
    sound->Pause(voice);
    sound->Stop(dropped);  // ended before the device opened: never heard
    AwaitOpening(*sound);
    ASSERT_TRUE(sound->IsOpen());
    FakeDevice& device = *current;
    // One voice, not two: the stopped sound was never passed on.
    ASSERT_EQ(device.voices.size(), 1u);
    const FakeDevice::State& state = device.voices.begin()->second;
    EXPECT_EQ(state.settings, (VoiceSettings{0.25f, 2, true}));
    EXPECT_TRUE(state.paused);

    // The old voice had the same number on the old device as the new one has on this one.
    sound->Stop(old);
    EXPECT_EQ(device.voices.size(), 1u);
    sound->Resume(voice);
    EXPECT_FALSE(device.voices.begin()->second.paused);
    SoundBackend::Voice now = sound->Start(clip, {});
    EXPECT_EQ(device.voices.size(), 2u) << "an open device plays at once";
    sound->Stop(voice);
    sound->Stop(now);
    EXPECT_TRUE(device.voices.empty());
    // Two sounds were started while the device was closed, but they shared a single opening.
    EXPECT_EQ(opened, 1);
}

TEST_F(OnDemandSound, ADeviceThatWillNotOpenAgainDropsTheSoundsAndIsToldOnce) {
    auto sound = Make();
    // Exactly the limit is enough to close.
    sound->Update(3);
    AwaitClosed(1);
    refuse = true;
    for (int round = 1; round <= 2; ++round) {
        // The caller gets a valid number even though the opening will fail; the sound is simply
        // dropped.
        EXPECT_NE(sound->Start(clip, {}), 0u);
        AwaitOpening(*sound);
        EXPECT_FALSE(sound->IsOpen());
    }
    // Two refusals, one warning, and it carries the reason the callback gave.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("the device is gone"), std::string::npos) << warnings[0];

    refuse = false;  // the next sound tries again
    SoundBackend::Voice voice = sound->Start(clip, {});
    AwaitOpening(*sound);
    ASSERT_TRUE(sound->IsOpen());
    // Only the new sound plays; those from the refused rounds are not brought back.
    EXPECT_EQ(current.load()->voices.size(), 1u);
    sound->Stop(voice);
    // Two refused attempts and the one that worked.
    EXPECT_EQ(opened, 3);
}

}  // namespace
}  // namespace vorn
