/*
 * Reads and changes the player's identity in the saved user data, split between a private part
 * (ids and mail) and a public part (public id, name, avatar, creation date). Getters return
 * copies, and changes go through ChangeUserData under an operation name.
 */
#include "userdata/Identity.h"

#include "userdata/SavedRanges.h"

namespace vorn {

std::string Identity::GetUserId() {
    return ReadUserData()->privateData.userId;
}
std::string Identity::GetAuthId() {
    return ReadUserData()->privateData.authId;
}
std::string Identity::GetEmail() {
    return ReadUserData()->privateData.email;
}

void Identity::SaveEmail(const std::string& email) {
    ChangeUserData("SaveEmail", [&](UserData& data) {
        data.privateData.email = email;
        // True reports a change, even when the new text equals the old one.
        return true;
    });
}

std::string Identity::GetPublicId() {
    return ReadUserData()->publicData.publicId;
}
DateTime Identity::GetCreateDate() {
    return ReadUserData()->publicData.createDate;
}
std::string Identity::GetUserName() {
    return ReadUserData()->publicData.username;
}

void Identity::SaveUserName(const std::string& userName) {
    ChangeUserData("SaveUserName", [&](UserData& data) {
        data.publicData.username = userName;
        // The cut works on the copy inside the user data, so the caller's string stays whole and
        // the overlong name is gone before the change ends.
        saved::CutToCharacters(data.publicData.username, saved::userNameLimit);
        return true;
    });
}

int Identity::GetAvatarId() {
    return ReadUserData()->publicData.avatarId;
}

void Identity::SaveAvatarId(int avatarId) {
    ChangeUserData("SaveAvatarId", [&](UserData& data) {
        data.publicData.avatarId = avatarId;
        return true;
    });
}

}  // namespace vorn
