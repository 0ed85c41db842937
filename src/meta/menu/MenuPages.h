#pragma once
#include "engine/scene/Object.h"

namespace vorn {

// Registers the templates of the menu and of its pages: shop, no-ads, infinity game, profile, settings,
// rate-us, update, the reward cards and the collect pop-up, the developer panel's shop.
void RegisterMenuPages();
// Puts the menu page on the Menu scene's canvas and shows it; its first pass takes the loading screen down.
void ShowMenu(Object& canvas);

}  // namespace vorn
