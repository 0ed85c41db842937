#pragma once
// The pool of rival names of the ancient climb.
#include <string>
#include <vector>

#include "engine/records/Record.h"

namespace vorn {

struct Players {
    std::string userName;
};
VORN_RECORD(Players, (), (userName))

struct PlayersConfigs {
    std::vector<Players> players;
};
VORN_RECORD(PlayersConfigs, (), (players))

}  // namespace vorn
