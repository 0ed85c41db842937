/*
 * Checks easing curves, single tweens and sequences by feeding the tween manager small fixed time
 * steps. The fixture loads an empty scene for the target objects and clears the manager
 * afterwards. Run advances tweens only, so a test that destroys a target has to advance the scene
 * manager itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/tween/Shortcuts.h"

namespace vorn {
namespace {

class TweenTest : public testing::Test {
  protected:
    void SetUp() override {
        SceneManager::Instance().Register("Test", [](Scene&) {});
        SceneManager::Instance().Load("Test");
    }
    void TearDown() override {
        TweenManager::Instance().Clear();
        SceneManager::Instance().Reset();
    }
    Object& Make() { return SceneManager::Instance().Active()->CreateObject("T"); }
    static void Run(double seconds, double step = 0.01, double scale = 1) {
        // The small margin keeps rounding in t from adding a step: 0.5 seconds at 0.01 gives 50
        // updates. The manager gets scaled and real time separately, so a scale of 0 pauses only
        // tweens that follow game time.
        for (double t = 0; t < seconds - 1e-9; t += step) TweenManager::Instance().Update(step * scale, step);
    }
};

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so an ease is covered only if it lies between these two.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 0), 0) << e;
        EXPECT_FLOAT_EQ(Evaluate(static_cast<Ease>(e), 1), 1) << e;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1) << "OutBack overshoots";
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndTheValueLandsExactly) {
    Object& o = Make();
    std::vector<std::string> log;
    DOScale(o, 2.0f, 0.5)
        .SetDelay(0.2)
        .SetEase(Ease::InSine)
        .OnStart([&] { log.push_back("start"); })
        .OnComplete([&] { log.push_back("complete"); })
        .OnKill([&] { log.push_back("kill"); });
    Run(0.1);
    EXPECT_TRUE(log.empty()) << "still in its delay";
    // The delay and the tween end at 0.2 + 0.5 = 0.7 seconds, and 0.8 have now passed.
    Run(0.7);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete", "kill"}));
    EXPECT_FLOAT_EQ(o.localScale.x, 2);
    EXPECT_EQ(TweenManager::Instance().Count(), 0u);
}

TEST_F(TweenTest, ATweenEndsSilentlyWithItsTargetAndMayKillItselfInItsUpdate) {
    Object& o = Make();
    bool called = false;
    DOLocalMove(o, {5, 0, 0}, 1).OnKill([&] { called = true; }).OnComplete([&] { called = true; });
    Destroy(o);
    // Carries out the destruction, which Run would not do.
    SceneManager::Instance().Advance();
    Run(2);
    EXPECT_FALSE(called);

    Object& p = Make();
    int updates = 0;
    Tween self = DOLocalMove(p, {5, 0, 0}, 1);
    self.OnUpdate([&] {
        // Kills the tween from inside its own callback; a fourth update would show in the count.
        if (++updates == 3) self.Kill();
    });
    Run(1);
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(self.IsActive());
    EXPECT_LT(p.LocalPosition().x, 5);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndUnscaledTweensIgnoreTheTimeScale) {
    Object& o = Make();
    DOScale(o, 3.0f, 0.5).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
    Object& p = Make();
    DOScale(p, 3.0f, 0.5).SetUnscaled().SetEase(Ease::Linear);
    Run(0.5, 0.01, 0);  // the game is paused
    EXPECT_FLOAT_EQ(o.localScale.x, 1);
    EXPECT_FLOAT_EQ(p.localScale.x, 3);
    Run(0.5);
    // One step changes the scale by 2 * 0.01 / 0.5 = 0.04, so the tolerance allows for being a
    // step away from the turn.
    EXPECT_NEAR(o.localScale.x, 3, 0.05);
    Run(0.6);
    EXPECT_FLOAT_EQ(o.localScale.x, 1);
}

TEST_F(TweenTest, ASequencePlaysItsPartsAndCallbacksInTime) {
    Object& o = Make();
    std::vector<std::string> log;
    Sequence s = MakeSequence(o.Life());
    // The move takes 0 to 0.2, the scale 0.2 to 0.4 with the joined float beside it until 0.3, and
    // the interval ends at 0.7.
    s.Append(DOLocalMove(o, {1, 0, 0}, 0.2).SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("moved"); })
        .Append(DOScale(o, 2.0f, 0.2))
        .Join(TweenFloat({}, 0, 1, 0.1,
                         [&](float v) {
                             // An exact comparison works because a tween lands on its end value.
                             if (v == 1) log.push_back("joined");
                         }))
        .AppendInterval(0.3)
        .OnComplete([&] { log.push_back("done"); });
    Run(0.1);
    EXPECT_NEAR(o.LocalPosition().x, 0.5, 0.06);
    EXPECT_TRUE(log.empty());
    // Now at 0.45 seconds, inside the interval, so both entries are there but not the completion.
    Run(0.35);
    EXPECT_EQ(log, (std::vector<std::string>{"moved", "joined"}));
    Run(0.3);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FLOAT_EQ(o.localScale.x, 2);
}

}  // namespace
}  // namespace vorn
