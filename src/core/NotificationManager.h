#pragma once
// A small badge on an interface element: one of its shapes with a short count or label, or nothing.
#include <string>
#include <vector>

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace vorn {

enum class NotificationType { Qube, Circle };
enum class NotificationColorType { Green, Red };

struct NotificationColor {
    NotificationColorType type = NotificationColorType::Green;
    Color color;
};

struct Notification {
    NotificationType type = NotificationType::Qube;
    std::vector<NotificationColor> color;
    Object* notification = nullptr;
    Image* notificationImage = nullptr;
    Label* countText = nullptr;
};

class NotificationManager : public Component {
  public:
    Object* root = nullptr;
    std::vector<Notification> notifications;
    bool notificationState = false;
    int singleCharacterFontSize = 40;
    int multiCharacterFontSize = 1;

    void Show(NotificationType type, NotificationColorType colorType, const std::string& value);
    void Hide();
};

}  // namespace vorn
