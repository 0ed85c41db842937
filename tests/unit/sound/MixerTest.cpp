/*
 * Checks the mixer's arithmetic: converting between decibels and gain, clamping levels set through
 * a parameter name, and multiplying gains along a chain of groups. Levels run from -80 dB, which
 * is exact silence, to 0 dB, which is full gain.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/sound/Mixer.h"

namespace vorn {

TEST(Mixer, DecibelsToGain) {
    struct Case {
        float db, gain;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Gain is 10^(db / 20), so -20 gives 0.1. Above 0 dB the gain stays at 1, at or below -80 it
    // is 0, and NaN also becomes silence. -79.9 still gives about 0.0001: the cut is sharp.
    for (Case c : {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-60, 0.001f}, Case{-80, 0},
                   Case{-79.9f, 1e-4f}, Case{-200, 0}, Case{12, 1}, Case{nan, 0}}) {
        SCOPED_TRACE(c.db);
        // Two percent of the expected gain, plus a tiny constant so that the zero cases have a
        // margin too.
        EXPECT_NEAR(DbToGain(c.db), c.gain, c.gain * 0.02f + 1e-6f);
    }
    EXPECT_EQ(DbToGain(-80), 0.0f);  // silence is exact, not merely faint
    EXPECT_NEAR(GainToDb(0.5f), -6.0206f, 1e-3f);
    EXPECT_EQ(GainToDb(0), kMixerSilentDb);
    EXPECT_EQ(GainToDb(4), kMixerFullDb);
}

TEST(Mixer, ExposedParametersClampAndUnknownNamesChangeNothing) {
    Mixer mixer;
    mixer.AddStandardGroups();
    MixerGroup& ducked = mixer.AddGroup("Music Ducked", mixer.FindGroup("Music"), "MusicDuck");
    float db = 1;
    for (const char* name : {"Master", "Music", "SFX", "Dialogue", "Reporter", "MusicDuck"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(mixer.GetFloat(name, db));
        EXPECT_EQ(db, 0.0f);
    }
    EXPECT_FALSE(mixer.GetFloat("Music Ducked", db)) << "a group is reached by its parameter, not its name";

    struct Case {
        float set, read;
    };
    // Out-of-range levels are clamped, not refused: setting -85 succeeds and reads back as -80,
    // and 6 reads back as 0.
    for (Case c : {Case{-12.5f, -12.5f}, Case{-85, -80}, Case{6, 0}, Case{-80, -80}, Case{0, 0}}) {
        ASSERT_TRUE(mixer.SetFloat("SFX", c.set));
        ASSERT_TRUE(mixer.GetFloat("SFX", db));
        EXPECT_EQ(db, c.read) << "set " << c.set;
    }

    ASSERT_TRUE(mixer.SetFloat("MusicDuck", -10));
    // Names are case-sensitive. SFX still holds the 0 left by the last case above, which shows
    // that the failed call touched nothing.
    EXPECT_FALSE(mixer.SetFloat("Sfx", -10));
    ASSERT_TRUE(mixer.GetFloat("SFX", db));
    EXPECT_EQ(db, 0.0f);
    EXPECT_EQ(&ducked, mixer.FindParameter("MusicDuck"));
    EXPECT_EQ(ducked.Parent(), mixer.FindGroup("Music"));

    // Group names and parameter names must each be unique; a duplicate throws.
    EXPECT_THROW(mixer.AddGroup("SFX"), std::invalid_argument);
    EXPECT_THROW(mixer.AddGroup("Other", nullptr, "MusicDuck"), std::invalid_argument);
}

TEST(Mixer, AGroupsGainIsTheProductOfItsChain) {
    Mixer mixer;
    mixer.AddStandardGroups();
    MixerGroup& child = mixer.AddGroup("Jingles", mixer.FindGroup("Music"));
    mixer.SetFloat("Master", -6.0206f);
    mixer.SetFloat("Music", -6.0206f);
    mixer.SetFloat("Jingles", -20);
    // Two halvings and a tenth: 0.5 * 0.5 * 0.1 = 0.025.
    EXPECT_NEAR(child.Gain(), 0.5f * 0.5f * 0.1f, 1e-4f);
    EXPECT_NEAR(mixer.FindGroup("SFX")->Gain(), 0.5f, 1e-4f);
    mixer.SetFloat("Master", -80);
    EXPECT_EQ(child.Gain(), 0.0f);
}

}  // namespace vorn
