#pragma once
// The integrity setting of the saved game: the private key and the eight salts mixed into every digest. The
// same on every device for the life of the program: a saved game written under one setting reads as absent
// under another. Kept in the asset "configs/SaveConfigs.json".
#include <array>
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace vorn {

struct SaveConfigs {
    std::string privateKey;         // 27 lowercase letters and digits
    std::vector<std::string> keys;  // 8 salts of 9 to 15 characters

    static constexpr int saltCount = 8;
};
VORN_RECORD(SaveConfigs, (), (privateKey, keys))

}  // namespace vorn
