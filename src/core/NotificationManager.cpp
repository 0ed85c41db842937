/*
 * Shows at most one shape of a badge at a time, chosen by type, with its text and colour, and
 * hides them all again on Hide. Objects, images and labels that are not set are skipped.
 */
#include "core/NotificationManager.h"

#include "engine/text/Unicode.h"

namespace vorn {

void NotificationManager::Show(NotificationType type, NotificationColorType colorType, const std::string& value) {
    if (root) root->SetActive(true);
    for (auto& shape : notifications)
        if (shape.notification) shape.notification->SetActive(false);
    auto it = std::find_if(notifications.begin(), notifications.end(),
                           [type](const Notification& n) { return n.type == type; });
    if (it == notifications.end()) return;
    if (it->notification) it->notification->SetActive(true);
    if (it->countText) {
        it->countText->SetText(value);
        // Counts decoded characters, not bytes: "۵" takes two bytes in UTF-8 but is one character.
        size_t characters = text::DecodeUtf8(value).size();
        it->countText->minFontSize =
            static_cast<float>(characters < 2 ? singleCharacterFontSize : multiCharacterFontSize);
    }
    // The first entry of the wanted colour wins; without one the image keeps the colour it had.
    for (const NotificationColor& c : it->color) {
        if (c.type != colorType) continue;
        if (it->notificationImage) it->notificationImage->color = c.color;
        break;
    }
    notificationState = true;
}

void NotificationManager::Hide() {
    notificationState = false;
    if (root) root->SetActive(false);
    for (auto& shape : notifications)
        if (shape.notification) shape.notification->SetActive(false);
}

}  // namespace vorn
