/*
 * Checks the camera, the screen layout, the developer panel and the camera shake, some through
 * pure functions and others through a running game. The two view calculations, the number parsers
 * and the shake presets are called directly with tables of inputs. The letterbox, hold-to-peek and
 * log tests write or omit a save file in a temporary folder, build a Driver on it and steer the
 * game by text commands, reading the result from its state or from live scene objects. The shake
 * tests need no driver: they add the component to an object in the fixture's active scene and step
 * it frame by frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "drive/DriveSteps.h"
#include "engine/records/JsonRecord.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/widgets/Canvas.h"
#include "game/CameraFitter.h"
#include "game/CameraShake.h"
#include "game/DevelopMode.h"
#include "game/GameManager.h"
#include "game/pages/HoldButtonDisableObject.h"
#include "platform/Log.h"
#include "platform/TempFolder.h"
#include "ui/PageManager.h"
#include "unit/EngineFixture.h"

namespace vorn {
namespace {

// At 1080x1920 a board six cells wide has a base size of 6. Nine rows exceed 1.25 x 6 = 7.5, so a
// quarter of the three rows beyond the width is added: 6 + 3 / 4 = 6.75.
TEST(GameCamera, SizeFollowsTheBoardAndTheScreenShape) {
    struct Case {
        float width, height;
        Int2 board;
        float size;
    } cases[] = {
        {1080, 1920, {6, 9}, 6.75f},  // a tall board adds a quarter of its extra rows
        {1080, 2400, {7, 7}, 8.4f},   // a narrower screen shows more around the board
        {1080, 1920, {6, 7}, 6.0f},   // 1.25 x 6 is not below 7: no addition
        {1536, 2048, {5, 5}, 6.25f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GameManager::CameraSizeFor(c.width / c.height, c.board), c.size, 1e-3f)
            << c.width << "x" << c.height << " board " << c.board.x << "x" << c.board.y;
}

// The viewport is in fractions of the screen. 1080 / 2400 is 0.45, narrower than 0.5625, so the
// picture takes 0.45 / 0.5625 = 0.8 of the height and the remaining 0.2 is split into two bars of
// 0.1. 1536 / 2048 is 0.75, wider, so the picture takes 0.5625 / 0.75 = 0.75 of the width with
// 0.125 on either side.
TEST(CameraFitter, BarsGoAboveAndBelowOnANarrowScreenAndBesideOnAWideOne) {
    struct Case {
        float width, height;
        Rect viewport;
    } cases[] = {
        {1080, 1920, {0, 0, 1, 1}},
        {1080, 2400, {0, 0.1f, 1, 0.8f}},
        {1536, 2048, {0.125f, 0, 0.75f, 1}},
    };
    for (const Case& c : cases) {
        const Rect v = CameraFitter::ViewportFor(c.width / c.height, 0.5625f);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f) << c.width << "x" << c.height;
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        EXPECT_NEAR(v.width, c.viewport.width, 1e-4f);
        EXPECT_NEAR(v.height, c.viewport.height, 1e-4f);
    }
}

// A player past the tutorials with the menu open, in English.
constexpr const char* menuAtLevelFive =
    R"(<?xml version="1.0" encoding="utf-16"?><UserData><privateData><level>5</level></privateData>)"
    R"(<unlockedData><menuState>true</menuState></unlockedData><preferredData><language>en</language>)"
    R"(<rateUs>true</rateUs></preferredData></UserData>)";

struct Window {
    int width, height;
    Rect picture;  // the camera's viewport
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Window; without it a failing parameter would be printed as raw bytes.
void PrintTo(const Window& window, std::ostream* out) {
    *out << window.width << "x" << window.height;
}

class Letterbox : public testing::TestWithParam<Window> {};

// The camera of the scene shows `picture`, and the interface canvas covers exactly that part of the screen.
void ExpectPicture(const Rect& picture, const std::string& where) {
    Camera* camera = Camera::Main();
    // A failed ASSERT leaves only this helper, not the test that called it; it is here to keep the
    // lines below from dereferencing null.
    ASSERT_NE(camera, nullptr) << where;
    EXPECT_NEAR(camera->viewport.x, picture.x, 1e-4f) << where;
    EXPECT_NEAR(camera->viewport.y, picture.y, 1e-4f) << where;
    EXPECT_NEAR(camera->viewport.width, picture.width, 1e-4f) << where;
    EXPECT_NEAR(camera->viewport.height, picture.height, 1e-4f) << where;
    ASSERT_TRUE(PageManager::Instance && PageManager::Instance->canvas) << where;
    // The canvas rectangle is compared directly with the camera's pixel rectangle, so the canvas's
    // world units have to be screen pixels; half a pixel is allowed for rounding.
    const Rect canvas = PageManager::Instance->canvas->GetObject().WorldRect();
    const Rect pixels = camera->PixelViewport();
    EXPECT_NEAR(canvas.x, pixels.x, 0.5f) << where;
    EXPECT_NEAR(canvas.y, pixels.y, 0.5f) << where;
    EXPECT_NEAR(canvas.width, pixels.width, 0.5f) << where;
    EXPECT_NEAR(canvas.height, pixels.height, 0.5f) << where;
}

TEST_P(Letterbox, TheMenuAndALevelKeepA916PictureAndArePlayedThroughIt) {
    const Window window = GetParam();
    TempFolder folder;
    std::ofstream(folder.Path() / "save.xml") << menuAtLevelFive;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    options.width = window.width;
    options.height = window.height;
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    // The size goes into the failure messages and the names of the shots, so that each window
    // keeps its own pictures.
    const std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
    ToMenu(driver);
    ExpectPicture(window.picture, "menu " + size);
    Shot(driver, "letterbox-menu-" + size);
    // Every tap lands through the bars' offset, and the board's cells stand where the drags look for them.
    Tap(driver, "Play");
    // The first tap opens the booster page, whose own Play button starts the level.
    Tap(driver, "Play");
    Do(driver, "until gameState Available");
    ExpectPicture(window.picture, "level " + size);
    Shot(driver, "letterbox-level-" + size);
    Do(driver, "solve");
    Do(driver, "until gameState Winning");
    EXPECT_TRUE(driver.State()["errors"].empty());
}

// For 1280x720 the shape is 1.7778, so the picture is 0.5625 / 1.7778 = 0.316406 wide and starts
// at (1 - 0.316406) / 2 = 0.341797.
INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         testing::Values(Window{540, 960, {0, 0, 1, 1}}, Window{720, 960, {0.125f, 0, 0.75f, 1}},
                                         Window{1280, 720, {0.341797f, 0, 0.316406f, 1}},
                                         Window{540, 1200, {0, 0.1f, 1, 0.8f}}),
                         [](const testing::TestParamInfo<Window>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and wants them unique, hence "1280x720" with a plain x.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST(HoldToPeek, TheHardLevelsStartPanelFadesWhileHeldAndComesBackWhenTheFingerLiftsOrSlidesOff) {
    TempFolder folder;
    // A very hard level with its start panel, far on: every feature introduced, so that nothing covers the menu.
    std::string save = menuAtLevelFive;
    // The 9 is the length of the searched text and has to change with it. If the level in
    // menuAtLevelFive were changed, find would return npos and replace would throw.
    save.replace(save.find("<level>5<"), 9, "<level>260<");
    // The closing tag, 11 characters long, is swapped for the extra sections followed by the same
    // tag, which keeps the document well formed.
    save.replace(save.find("</UserData>"), 11,
                 "<battlePassData><id>1</id><isUnlocked>true</isUnlocked><endTime>2027-01-30T00:00:00</endTime>"
                 "</battlePassData><questData><isUnlocked>true</isUnlocked></questData><islandQuestData><isUnlocked>"
                 "true</isUnlocked></islandQuestData><ancientClimbData><isUnlocked>true</isUnlocked>"
                 "</ancientClimbData><infinityGameData><isUnlocked>true</isUnlocked></infinityGameData></UserData>");
    std::ofstream(folder.Path() / "save.xml") << save;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.saveFile = (folder.Path() / "save.xml").string();
    Driver driver(options);
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    ToMenu(driver);
    // The number of pop-ups is not fixed, so Back is tapped only until the menu is on top; the
    // limit of five keeps a page that will not close from looping for ever.
    for (int i = 0; i < 5 && driver.State()["page"] != "Menu"; ++i) Tap(driver, "Back");  // the visit's pop-ups
    Tap(driver, "Play");
    // The booster page introduces the winning streak first.
    Tap(driver, "OpenInfoPanel");
    Tap(driver, "CloseInfoPanel");
    Do(driver, "tap Play");
    Do(driver, "until scene Game");
    Do(driver, "wait 0.5");
    Shot(driver, "start-panel");
    Object* panel = nullptr;
    // The panel is picked by object name among all the components of this type in the loaded
    // scenes. With no match the pointer stays null and the assertion below stops the test.
    SceneManager::Instance().ForEachScene([&](Scene& scene) {
        for (HoldButtonDisableObject* peek : scene.Root().GetAllInChildren<HoldButtonDisableObject>(true))
            if (peek->GetObject().name == "VERYHARDPanel") panel = &peek->GetObject();
    });
    ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << driver.State()["controls"].dump();
    // The pointer is kept and its alpha read again after each step, so the test must stay in this
    // scene until its end.
    CanvasGroup* look = panel->Get<CanvasGroup>();
    ASSERT_NE(look, nullptr);
    // The panel stands over the middle of the board; the top bar is above it.
    Do(driver, "down 270,450");
    Do(driver, "wait 0.1");
    EXPECT_EQ(look->alpha, 0) << "held";
    // The finger moves off without an up, so this covers sliding off apart from lifting. The up
    // that follows ends the press, and the next down begins a new one.
    Do(driver, "move 270,60");
    Do(driver, "wait 0.1");
    EXPECT_EQ(look->alpha, 1) << "the finger slid off";
    Do(driver, "up");
    Do(driver, "down 270,450");
    Do(driver, "wait 0.1");
    EXPECT_EQ(look->alpha, 0);
    Do(driver, "up");
    Do(driver, "wait 0.1");
    EXPECT_EQ(look->alpha, 1) << "the finger lifted";
}

TEST(DevelopPanel, MadeWithItsSceneItSwitchesTheLogOffForTheRestOfTheRunAndItsSwitchShowsTheViewer) {
    // The order matters: the develop run comes last, so the log has just been switched off when
    // the driver after the loop is built.
    for (bool develop : {false, true}) {
        TempFolder folder;
        Driver::Options options;
        options.dataFolder = (folder.Path() / "data").string();
        options.develop = develop;
        Driver driver(options);
        ASSERT_TRUE(driver.Started()) << driver.StartError();
        EXPECT_EQ(driver.State()["scene"], "Loading");
        EXPECT_EQ(log::IsEnabled(), !develop) << "develop " << develop;
        if (develop) {
            // The loading scene's panel: its switch starts off and shows the viewer when switched on.
            EXPECT_NE(driver.State()["page"], "LogViewer");
            Do(driver, "tap Reporter");
            EXPECT_EQ(driver.State()["page"], "LogViewer");
        }
        // Checked a second time in another scene, because the setting has to outlive the loading
        // scene that holds the panel.
        Do(driver, "until scene Game");
        EXPECT_EQ(log::IsEnabled(), !develop) << "develop " << develop;
    }
    // The next run starts with the log on again.
    TempFolder folder;
    Driver::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    Driver driver(options);
    EXPECT_TRUE(log::IsEnabled());
}

TEST(DevelopPanel, OnlyUsableNumbersAreTaken) {
    EXPECT_EQ(DevelopMode::ParseLevel("12"), 12);
    EXPECT_EQ(DevelopMode::ParseLevel(" 7 "), 7);
    // Refused are empty text, letters before or after the digits, zero, negative numbers,
    // fractions and a number too large for an int. Spaces around a number, as in " 7 ", are
    // accepted.
    for (const char* text : {"", "abc", "12abc", "0", "-3", "1.5", "99999999999999"})
        EXPECT_FALSE(DevelopMode::ParseLevel(text)) << text;
    EXPECT_EQ(DevelopMode::ParseTimeScale("2.5"), 2.5);
    // "nan", "inf" and "1e308" do read as doubles, so parsing alone is not enough: the value must
    // also be above zero and within a usable range. 1e308 is finite as a double but far beyond
    // what a float can hold.
    for (const char* text : {"", "fast", "nan", "inf", "-1", "0", "1e308", "2x"})
        EXPECT_FALSE(DevelopMode::ParseTimeScale(text)) << text;
}

TEST(ShakeData, APresetListReadsByItsFieldAndEnumerationNames) {
    std::string error;
    // The second preset writes its duration as the integer 1, which has to be accepted for a
    // fractional field.
    auto data = records::ParseJson<ShakeData>(
        R"({"Shakes": [{"shakeMeasure": "Large", "shakeType": "Vertical", "shakeDuration": 0.4, "shakeAmount": 0.6},)"
        R"( {"shakeMeasure": "Intense", "shakeType": "Directions", "shakeDuration": 1, "shakeAmount": 1.5}]})",
        &error);
    ASSERT_TRUE(data) << error;
    ASSERT_EQ(data->Shakes.size(), 2u);
    EXPECT_EQ(data->Shakes[0].shakeMeasure, ShakeMeasure::Large);
    EXPECT_EQ(data->Shakes[0].shakeType, ShakeType::Vertical);
    EXPECT_FLOAT_EQ(data->Shakes[0].shakeDuration, 0.4f);
    EXPECT_FLOAT_EQ(data->Shakes[1].shakeAmount, 1.5f);
    // An unknown enumeration name fails the whole parse instead of falling back to a default
    // value. The error argument may be left out.
    EXPECT_FALSE(records::ParseJson<ShakeData>(R"({"Shakes": [{"shakeType": "Sideways"}]})"));
}

class CameraShakeTest : public EngineFixture {};

TEST_F(CameraShakeTest, AShakeMovesTheCameraAndEndsWhereAStableCameraBegan) {
    Object& camera = SceneManager::Instance().Active()->CreateObject("Camera");
    camera.SetLocalPosition({1, 2, -10});
    CameraShake& shake = camera.Add<CameraShake>();
    // The position and this flag are set before the first frame and before the shake, so the place
    // to return to is (1, 2, -10).
    shake.isStableCamera = true;
    Frame();
    shake.ShakeCamera();
    EXPECT_TRUE(shake.shakeState);
    shake.ShakeCamera(ShakeType::Horizontal, 2, 1, false);
    // 0.5 is the duration of a shake started without arguments; had the second call been taken,
    // this would read 2.
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.5f) << "a second normal shake changes nothing";
    bool moved = false;
    // The limit of 60 frames keeps a shake that never ends from hanging the test; the check after
    // the loop then reports it.
    for (int i = 0; i < 60 && shake.shakeState; ++i) {
        Frame();
        const Vector3 p = camera.LocalPosition();
        // Gathered over all the frames, since a single frame of a shake may happen to leave the
        // camera at its starting point.
        moved = moved || p.x != 1 || p.y != 2;
        EXPECT_LE(std::fabs(p.x - 1), 1.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake.shakeState) << "half a second of shake is over within a second";
    // Compared exactly, not nearly: the starting position has to be put back, with no remainder of
    // the last offset.
    EXPECT_EQ(camera.LocalPosition(), Vector3(1, 2, -10));
}

TEST_F(CameraShakeTest, AForcedShakeReplacesANormalOneButNotAnotherForcedOne) {
    CameraShake& shake = SceneManager::Instance().Active()->CreateObject("Camera").Add<CameraShake>();
    Frame();
    shake.ShakeCamera();
    shake.ShakeCamera(ShakeType::Vertical, 1.5f, 0.2f, true);
    EXPECT_TRUE(shake.isForcePlaying);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 1.5f);
    // The refused call differs from the running shake in both type and duration, so a partial
    // takeover would show as 3 or as Horizontal.
    shake.ShakeCamera(ShakeType::Horizontal, 3, 0.9f, true);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 1.5f);
    EXPECT_EQ(shake.shakeType, ShakeType::Vertical);
}

}  // namespace
}  // namespace vorn
