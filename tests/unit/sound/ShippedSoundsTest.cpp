/*
 * Loads the WAV file of each sound in a table and holds it to limits on length, peak, silent ends
 * and loudness. A row gives the file name without its extension and the longest allowed length,
 * and LoudnessDb supplies the loudness figure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/sound/SoundClip.h"

namespace vorn {
namespace {

// Every name the game plays, and the longest it may run: short effects, longer jingles, the freeze's ambience.
struct Shipped {
    const char* name;
    double maxSeconds;
};
constexpr Shipped kSounds[] = {
    {"SFX_PopupPanel", 0.6},
    {"SFX_Correct_Button", 0.6},
    {"SFX_Click", 0.6},
    {"SFX_Move", 0.12},
    {"SFX_Vorn_Hole", 0.6},
    {"SFX_Booster_AddTime", 0.6},
    {"SFX_Booster_BreakBlock", 0.6},
    {"SFX_Booster_BreakBox", 0.6},
    {"SFX_Booster_BreakIce", 0.6},
    {"SFX_Booster_CutRope", 0.6},
    {"SFX_Booster_Pick", 0.6},
    {"SFX_Booster_FreezeTime_Init", 0.8},
    {"SFX_Timer", 0.2},
    {"SFX_Booster_FreezeTime_Ambience", 12},
    {"SFX_Booster_FreezeTime_End", 0.6},
    {"SFX_Win", 2.5},
    {"SFX_Lose", 2.5},
};

// The loudest 50 ms, in dB of full scale: how loud a short sound seems.
double LoudnessDb(const SoundClip& clip) {
    const auto& s = clip.Samples();
    // At 22050 Hz the window is 1102 samples and moves on by 110, so windows overlap and a short
    // burst is not split between two. The rate must be at least 200 Hz, or the step would be 0 and
    // the loop endless.
    std::size_t window = static_cast<std::size_t>(clip.SampleRate() * 0.05);
    double best = 0;
    for (std::size_t start = 0; start < s.size(); start += window / 10) {
        double sum = 0;
        for (std::size_t i = start; i < std::min(s.size(), start + window); ++i) sum += double(s[i]) * s[i];
        // Divides by the full window even where the clip ends sooner, so a short tail counts as if
        // padded with silence.
        best = std::max(best, std::sqrt(sum / window) / 32768);
    }
    // A clip of pure silence gives minus infinity, which fails the lower limit in the test.
    return 20 * std::log10(best);
}

TEST(ShippedSounds, EveryNameHasASoftCleanClipOfEvenLoudness) {
    for (const Shipped& sound : kSounds) {
        SCOPED_TRACE(sound.name);
        auto clip = SoundClip::Load(std::string(VORN_ASSETS_DIR) + "/sounds/" + sound.name + ".wav");
        EXPECT_EQ(clip->Name(), sound.name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LE(clip->Length(), sound.maxSeconds);
        const auto& s = clip->Samples();
        int peak = 0;
        // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
        for (std::int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        // 29000 of 32768 is about 1 dB below full scale.
        EXPECT_LT(peak, 29000) << "no sample near clipping";
        EXPECT_LE(std::abs(s.front()), 16) << "starts from silence";
        EXPECT_LE(std::abs(s.back()), 16) << "ends in silence: no click";
        double loudness = LoudnessDb(*clip);
        EXPECT_GT(loudness, -30);
        EXPECT_LT(loudness, -16);
    }
}

}  // namespace
}  // namespace vorn
