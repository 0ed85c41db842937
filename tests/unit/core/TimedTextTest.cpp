/*
 * Checks timer text in three ways: formatting given amounts of time, a label that follows a
 * countdown, and the digits, words and reading direction that come with the selected language. The
 * label tests build their end times from the fixture's clock, so the expected texts don't depend
 * on real time. The language service is reached through a static call, and setup gives it both
 * tables and selects English before each fixture test.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "core/LocalizeSetting.h"
#include "core/TimerManager.h"

namespace vorn {
namespace {

TEST(TimerFormat, EveryFormatAsThePlayerReadsIt) {
    struct Case {
        TimerType type;
        int d, h, m, s;
        const char* text;
    };
    // MS and HMS fold larger units into their first one: 1d 2h 3m is 1440 + 120 + 3 = 1563m, and
    // 1d 2h is 26h. Auto stops after two units and skips zeros, except that an all-zero time still
    // reads 0s. Every unit but seconds keeps a trailing space.
    for (const Case& c : std::vector<Case>{{TimerType::Auto, 0, 0, 0, 59, "59s"},
                                           {TimerType::Auto, 0, 0, 1, 0, "1m "},
                                           {TimerType::Auto, 2, 0, 5, 0, "2d "},
                                           {TimerType::Auto, 0, 1, 5, 9, "1h 5m "},
                                           {TimerType::Auto, 0, 0, 0, 0, "0s"},
                                           {TimerType::MS, 1, 2, 3, 4, "1563m 4s"},
                                           {TimerType::HMS, 1, 2, 3, 4, "26h 3m 4s"},
                                           {TimerType::S, 0, 0, 1, 5, "65s"},
                                           {TimerType::DHM, 1, 2, 3, 4, "1d 2h 3m "},
                                           {TimerType::D, 3, 2, 3, 4, "3d "}})
        EXPECT_EQ(TimerManager::Format(c.type, c.d, c.h, c.m, c.s), c.text);
}

class TimedTextTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        text::Localization& service = LocalizeSetting::Service();
        service.SetTable("UI", "fa-IR", {{"HELLO", "سلام {name} و {name}"}});
        service.SetTable("UI", "en", {{"HELLO", "Hello {name} and {name}"}});
        // Needed because a test may end in another language, as the countdown test does with
        // fa-IR.
        service.SelectLocale("en");
    }
    void Tick(double seconds) {
        // Runs whole frames, so time rounds up: Tick(2.05) makes 21 frames, 2.1 s. The small
        // margin stops rounding in the sum from adding a frame when the length is a multiple of
        // 0.1.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) Frame(0.1);
    }
};

TEST_F(TimedTextTest, ACountdownRefreshesOnceASecondAndFinishesOnce) {
    Object& o = MakeRect(*canvasObject, "Timer", {300, 80});
    TimerManager& timer = o.Add<TimerManager>();
    timer.timer = &o.Add<Label>();
    int finished = 0;
    WallTime end = clock->Now() + std::chrono::seconds(5);
    timer.Show(
        end, TimerType::S, [&] { ++finished; }, "T");
    timer.Show(
        end, TimerType::S, [&] { ++finished; }, "T");  // replaces the first loop
    EXPECT_EQ(timer.timer->Text(), "T 5s");
    Tick(2.05);
    EXPECT_EQ(timer.timer->Text(), "T 3s");
    Tick(4);
    // Both Show calls passed a counting callback and 6.1 s have passed on a 5 s countdown, so 1
    // proves that the replaced loop stayed silent and the live one did not repeat.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timer.timer->Text(), "T 0s");

    LocalizeSetting::Service().SelectLocale("fa-IR");
    timer.Show(clock->Now() - std::chrono::seconds(1), TimerType::MS, [&] { ++finished; });
    EXPECT_EQ(finished, 2) << "an end already past finishes within the call";
    // MS writes zero units, unlike Auto, and the earlier "T" prefix does not carry over.
    EXPECT_EQ(timer.timer->Text(), "۰m ۰s");
}

TEST_F(TimedTextTest, EveryLanguageWritesTheUnitLettersLeftToRightWithItsOwnDigits) {
    Object& o = MakeRect(*canvasObject, "Timer", {300, 80});
    TimerManager& timer = o.Add<TimerManager>();
    timer.timer = &o.Add<Label>();
    timer.timer->direction = text::Direction::RightToLeft;  // a view's right-to-left label
    LocalizeSetting::Service().SelectLocale("fa-IR");
    timer.Show(clock->Now() + std::chrono::seconds(125), TimerType::Auto, nullptr);
    EXPECT_EQ(timer.timer->Text(), "۲m ۵s");
    EXPECT_EQ(timer.timer->direction, text::Direction::LeftToRight) << "read as ۲m ۵s, not s۵ m۲";
    // The 50 seconds are dropped because days and hours already fill Auto's two units.
    timer.Show(clock->Now() + std::chrono::seconds(2 * 86400 + 3 * 3600 + 50), TimerType::Auto, nullptr);
    EXPECT_EQ(timer.timer->Text(), "۲d ۳h ");
    timer.Show(clock->Now() + std::chrono::seconds(5 * 3600 + 59 * 60 + 54), TimerType::MS, nullptr);
    EXPECT_EQ(timer.timer->Text(), "۳۵۹m ۵۴s");
    timer.ShowSince(clock->Now() - std::chrono::seconds(30));
    EXPECT_EQ(timer.timer->Text(), "۱m ") << "under two minutes reads one minute";
    // A prefix in the language's own words sets the direction by its letters; the time inside keeps its order.
    timer.Show(clock->Now() + std::chrono::seconds(65), TimerType::S, nullptr, "پایان");
    EXPECT_EQ(timer.timer->Text(), "پایان ۶۵s");
    EXPECT_EQ(timer.timer->direction, text::Direction::Auto);
    LocalizeSetting::Service().SelectLocale("en");
    timer.Show(clock->Now() + std::chrono::seconds(3600 + 5 * 60), TimerType::Auto, nullptr);
    EXPECT_EQ(timer.timer->Text(), "1h 5m ");
    // The direction is set again on each Show, so Auto from the prefixed text does not stick.
    EXPECT_EQ(timer.timer->direction, text::Direction::LeftToRight);
}

TEST_F(TimedTextTest, TextsAndNumbersFollowTheLanguage) {
    // One pair replaces both occurrences of the placeholder.
    EXPECT_EQ(LocalizeSetting::GetLocalizationString("UI", "HELLO", {{"{name}", "Sara"}}), "Hello Sara and Sara");
    EXPECT_EQ(LocalizeSetting::GetLocalizationString("UI", "NOPE"), "NOPE is not exist in table of UI");
    EXPECT_FALSE(LocalizeSetting::SelectNow("de")) << "an unknown language keeps the current one";
    EXPECT_EQ(LocalizeSetting::GetLocalizationCode(), "en");
    ASSERT_TRUE(LocalizeSetting::SelectNow("fa-IR"));
    EXPECT_EQ(LocalizeSetting::GetLocalizationNumber("1563m 4s"), "۱۵۶۳m ۴s");
    EXPECT_TRUE(LayoutDirection::rightToLeft);
    LocalizeSetting::SelectNow("en");
    // Conversion works both ways: digits change to the current language's, and unit letters stay.
    EXPECT_EQ(LocalizeSetting::GetLocalizationNumber("۱۵۶۳m"), "1563m");
    EXPECT_FALSE(LayoutDirection::rightToLeft);
}

}  // namespace
}  // namespace vorn
