/*
 * Drives AudioManager through a small set of sounds built in memory and checks what starts and how
 * loud the mixer groups stand. The fixture lays out one SFX category with two collections, Board
 * and Jingles, each on its own group under SFX. Tests play names, let time pass with Run, then
 * read the started sounds or a group's decibels. Reading the started sounds also empties that
 * list, so each count covers only what began since the last reading.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "audio/AudioManager.h"
#include "engine/sound/Mixer.h"
#include "engine/sound/SoundClip.h"
#include "engine/sound/SoundSystem.h"

namespace vorn {
namespace {

// A clip of `seconds` of quiet sound, made in memory.
ClipRef Clip(const std::string& name, double seconds) {
    // A 44-byte WAV header, then 16-bit mono samples left at zero. For 0.5 seconds that is 4000
    // frames or 8000 bytes of data, so the RIFF size field holds 8036: the whole 8044 bytes less
    // the first 8. The fields are copied in the host's byte order, which must be little-endian for
    // the header to read correctly.
    const int rate = 8000;
    int frames = static_cast<int>(rate * seconds);
    std::vector<uint8_t> wav(44 + frames * 2, 0);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, 36 + frames * 2);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&wav[36], "data", 4);
    put32(40, frames * 2);
    return SoundClip::Decode(wav, name, name + ".wav");
}

class AudioManagerTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        audio = AudioManager::Instance();
        Mixer& mixer = audio->MasterMixer();
        MixerGroup& board = mixer.AddGroup("Board", mixer.FindGroup("SFX"));
        MixerGroup& jingles = mixer.AddGroup("Jingles", mixer.FindGroup("SFX"));
        AudioCategory category;
        category.type = AudioType::SFX;
        auto data = std::make_shared<AudioData>();
        data->audios.push_back({"Step", AudioCount::Single, Clip("Step", 0.5), {}, 1, 1});
        data->audios.push_back({"Pop", AudioCount::Multiple, nullptr, {Clip("Pop1", 0.2), Clip("Pop2", 0.2)}, 1, 1});
        category.audioCollections.push_back({"Board", false, data, &board, false, {}});
        auto jingleData = std::make_shared<AudioData>();
        jingleData->audios.push_back({"Win", AudioCount::Single, Clip("Win", 1.0), {}, 1, 1});
        jingleData->audios.push_back({"Pop", AudioCount::Multiple, nullptr, {Clip("Pop3", 0.2)}, 1, 1});
        // Playing from Jingles ducks Board to -12 dB, which the ducking test relies on.
        category.audioCollections.push_back({"Jingles", false, jingleData, &jingles, true, {{"Board", -12}}});
        audio->audioCategories = {category};
        audio->onePlayPerMomentAudioNameList = {"Step"};
        engine.Sound().TakeStartedSounds();
    }
    float Board() {
        float db = 0;
        audio->MasterMixer().GetFloat("Board", db);
        return db;
    }
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, OnePlayPerMomentAndMultipleCollections) {
    audio->Play(AudioType::SFX, "Step");
    audio->Play(AudioType::SFX, "Step");
    EXPECT_EQ(engine.Sound().TakeStartedSounds().size(), 1u);
    Run(0.6);
    audio->Play(AudioType::SFX, "Step");
    EXPECT_EQ(engine.Sound().TakeStartedSounds().size(), 1u) << "after its clip ended it plays again";
    // Board picks one of Pop1 and Pop2 and Jingles adds Pop3, so three clips give two starts.
    audio->Play(AudioType::SFX, "Pop");
    EXPECT_EQ(engine.Sound().TakeStartedSounds().size(), 2u) << "a Multiple name plays once in each collection";
    EXPECT_TRUE(audio->IsAudioPlaying(AudioType::SFX, "Pop"));
    audio->Play(AudioType::Music, "Step");
    EXPECT_TRUE(engine.Sound().TakeStartedSounds().empty()) << "no such category: nothing";
}

TEST_F(AudioManagerTest, OverlappingDuckingRestoresOnceAtTheLastEnd) {
    audio->Play(AudioType::SFX, "Win");
    Run(0.5);
    audio->Play(AudioType::SFX, "Win");
    EXPECT_FLOAT_EQ(Board(), -12);
    audio->Stop(AudioType::SFX, "Win");  // ends both plays
    EXPECT_FLOAT_EQ(Board(), 0);

    // Counted from here, the two plays span 0 to 1.0 and 0.5 to 1.5 seconds. The readings fall at
    // 1.2, with one still sounding, and at 1.7, with none.
    audio->Play(AudioType::SFX, "Win");
    Run(0.5);
    audio->Play(AudioType::SFX, "Win");
    Run(0.7);  // the first has ended, the second still sounds
    EXPECT_FLOAT_EQ(Board(), -12);
    Run(0.5);
    EXPECT_FLOAT_EQ(Board(), 0);

    // Already below the ducked level: applying -12 here would make the group louder.
    audio->MasterMixer().SetFloat("Board", -80);
    audio->Play(AudioType::SFX, "Win");
    EXPECT_FLOAT_EQ(Board(), -80) << "a muted group stays muted";
}

TEST_F(AudioManagerTest, TheCategoryVolumeFollowsTheSoundSetting) {
    // Settings 0 and 1 map to -80 and 0 dB on SFX, the parent of both collections' groups.
    audio->SetAudioMixerState(AudioType::SFX, 0);
    float db = 0;
    audio->MasterMixer().GetFloat("SFX", db);
    EXPECT_FLOAT_EQ(db, -80);
    audio->SetAudioMixerState(AudioType::SFX, 1);
    audio->MasterMixer().GetFloat("SFX", db);
    EXPECT_FLOAT_EQ(db, 0);
}

}  // namespace
}  // namespace vorn
