#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/SceneManager.h"
#include "game/CameraFitter.h"
#include "game/CameraShake.h"
#include "game/DevelopMode.h"
#include "game/GameManager.h"
#include "unit/EngineFixture.h"

namespace vorn {
namespace {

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

TEST(DevelopPanel, OnlyUsableNumbersAreTaken) {
    EXPECT_EQ(DevelopMode::ParseLevel("12"), 12);
    EXPECT_EQ(DevelopMode::ParseLevel(" 7 "), 7);
    for (const char* text : {"", "abc", "12abc", "0", "-3", "1.5", "99999999999999"})
        EXPECT_FALSE(DevelopMode::ParseLevel(text)) << text;
    EXPECT_EQ(DevelopMode::ParseTimeScale("2.5"), 2.5);
    for (const char* text : {"", "fast", "nan", "inf", "-1", "0", "1e308", "2x"})
        EXPECT_FALSE(DevelopMode::ParseTimeScale(text)) << text;
}

class CameraShakeTest : public EngineFixture {};

TEST_F(CameraShakeTest, AShakeMovesTheCameraAndEndsWhereAStableCameraBegan) {
    Object& camera = SceneManager::Instance().Active()->CreateObject("Camera");
    camera.SetLocalPosition({1, 2, -10});
    CameraShake& shake = camera.Add<CameraShake>();
    shake.isStableCamera = true;
    Frame();
    shake.ShakeCamera();
    EXPECT_TRUE(shake.shakeState);
    shake.ShakeCamera(ShakeType::Horizontal, 2, 1, false);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 0.5f) << "a second normal shake changes nothing";
    bool moved = false;
    for (int i = 0; i < 60 && shake.shakeState; ++i) {
        Frame();
        const Vector3 p = camera.LocalPosition();
        moved = moved || p.x != 1 || p.y != 2;
        EXPECT_LE(std::fabs(p.x - 1), 1.0f);
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(shake.shakeState) << "half a second of shake is over within a second";
    EXPECT_EQ(camera.LocalPosition(), Vector3(1, 2, -10));
}

TEST_F(CameraShakeTest, AForcedShakeReplacesANormalOneButNotAnotherForcedOne) {
    CameraShake& shake = SceneManager::Instance().Active()->CreateObject("Camera").Add<CameraShake>();
    Frame();
    shake.ShakeCamera();
    shake.ShakeCamera(ShakeType::Vertical, 1.5f, 0.2f, true);
    EXPECT_TRUE(shake.isForcePlaying);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 1.5f);
    shake.ShakeCamera(ShakeType::Horizontal, 3, 0.9f, true);
    EXPECT_FLOAT_EQ(shake.shakeDuration, 1.5f);
    EXPECT_EQ(shake.shakeType, ShakeType::Vertical);
}

}  // namespace
}  // namespace vorn
