#pragma once
// Who the player is: the install's identifiers, mail, public name and avatar.
#include <string>

#include "platform/DateTime.h"
#include "userdata/UserDataHub.h"

namespace vorn {

class Identity : public virtual UserDataHub {
  public:
    std::string GetUserId();
    std::string GetAuthId();
    std::string GetEmail();
    void SaveEmail(const std::string& email);

    std::string GetPublicId();
    DateTime GetCreateDate();
    std::string GetUserName();
    // Any text, cut after saved::userNameLimit characters: characters that XML cannot hold are dropped when
    // saved; everything else survives.
    void SaveUserName(const std::string& userName);
    int GetAvatarId();
    void SaveAvatarId(int avatarId);
};

}  // namespace vorn
