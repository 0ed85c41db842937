#pragma once
// A long-played saved game, shared by the benchmarks.
#include "userdata/UserData.h"

namespace vorn {

// As much as a long-played saved game holds: every feature and item, full claim lists, both quests, a climb.
// Dates are counted from the device clock's now.
UserData LateGameTree();

}  // namespace vorn
