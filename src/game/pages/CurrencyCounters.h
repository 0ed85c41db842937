#pragma once
// The coin and heart counters as the level's pages show them: a kit counter wired to its controller, its plus
// button opening the shop or the heart pages.
#include "engine/scene/Object.h"

namespace vorn {

class CoinController;
class HeartController;

CoinController& CoinCounter(Object& parent, Vector2 size = {300, 100});
// The count stands on the heart; the pill shows the time to the next heart, "Full", or unlimited time.
HeartController& HeartCounter(Object& parent, Vector2 size = {340, 100});

}  // namespace vorn
