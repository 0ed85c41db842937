/*
 * Checks two layout helpers: the factor that fits a transform to the screen's aspect, and a badge
 * that shows one of several shapes with a colour and a count. The first is plain arithmetic over a
 * table of screens. The second needs a live scene, so it loads an empty one and resets the shared
 * SceneManager at the end.
 */
#include <gtest/gtest.h>

#include "core/LayoutHelpers.h"
#include "core/NotificationManager.h"
#include "engine/scene/SceneManager.h"

namespace vorn {
namespace {

TEST(TransformAspectScaler, ScalesByTheDistanceFromTheReferenceAspect) {
    struct Case {
        float width, height;
        bool isLower;
        TransformAspectScaler::TransformType type;
        float expected;
    };
    using T = TransformAspectScaler::TransformType;
    // The reference 1080x1920 has aspect 0.5625 and 1080x2400 has 0.45, so the factor is 0.45 /
    // 0.5625 = 0.8. A RectTransform moves only half as far from 1, to 0.9. With isLower off the
    // division is turned round: 0.5625 / 0.45 = 1.25.
    for (const Case& c : std::vector<Case>{{1080, 1920, true, T::Transform, 1},
                                           {1080, 1920, false, T::RectTransform, 1},
                                           {1080, 2400, true, T::Transform, 0.8f},
                                           {1080, 2400, true, T::RectTransform, 0.9f},
                                           {1080, 2400, false, T::Transform, 1.25f}}) {
        TransformAspectScaler scaler;
        scaler.isLower = c.isLower;
        scaler.transformType = c.type;
        scaler.baseSize = 1;
        EXPECT_NEAR(scaler.ScaleFor(c.width, c.height), c.expected, 1e-4) << c.width << "x" << c.height;
    }
}

TEST(NotificationManager, ShowsOneShapeAndSizesItsTextByLength) {
    SceneManager::Instance().Register("N", [](Scene&) {});
    SceneManager::Instance().Load("N");
    Object& root = SceneManager::Instance().Active()->CreateObject("Badge");
    NotificationManager& badge = root.Add<NotificationManager>();
    badge.root = &root;
    for (NotificationType type : {NotificationType::Qube, NotificationType::Circle}) {
        Object& shape = root.AddChild(type == NotificationType::Qube ? "Qube" : "Circle");
        Label& label = shape.AddChild("Count").Add<Label>();
        Image& image = shape.Add<Image>();
        badge.notifications.push_back(
            {type, {{NotificationColorType::Red, Color::Rgb(0xFF0000)}}, &shape, &image, &label});
    }
    badge.Show(NotificationType::Qube, NotificationColorType::Red, "3");
    // These two Persian digits take four bytes in UTF-8, so byte length and character count differ
    // here.
    badge.Show(NotificationType::Circle, NotificationColorType::Red, "۱۲");
    EXPECT_FALSE(badge.notifications[0].notification->ActiveSelf());
    EXPECT_TRUE(badge.notifications[1].notification->ActiveSelf());
    EXPECT_EQ(badge.notifications[1].countText->minFontSize, 1) << "two characters take the other size";
    EXPECT_EQ(badge.notifications[1].notificationImage->color, Color::Rgb(0xFF0000));
    // Only red has a colour entry: asking for green still sizes the text, while the image keeps
    // its last colour.
    badge.Show(NotificationType::Qube, NotificationColorType::Green, "7");
    EXPECT_EQ(badge.notifications[0].countText->minFontSize, 40);
    EXPECT_EQ(badge.notifications[0].notificationImage->color, Color::Rgb(0xFF0000)) << "no green entry: unchanged";
    badge.Hide();
    EXPECT_FALSE(root.ActiveSelf());
    EXPECT_FALSE(badge.notificationState);
    // A failed EXPECT does not leave the test early, so this reset is still reached.
    SceneManager::Instance().Reset();
}

}  // namespace
}  // namespace vorn
