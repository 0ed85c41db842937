/*
 * The list of profile pictures a player can choose from, each with an id by which Find looks it
 * up.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace vorn {

struct AvatarData {
    int id = 0;
    bool isPremium = false;
    std::string avatar;  // picture under art/
};
VORN_RECORD(AvatarData, (), (id, isPremium, avatar))

struct ProfileConfigs {
    std::vector<AvatarData> avatars;

    const AvatarData* Find(int id) const;
};
VORN_RECORD(ProfileConfigs, (), (avatars))

}  // namespace vorn
