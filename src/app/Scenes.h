#pragma once

namespace vorn {

// Registers the three scenes ("Loading", "Menu", "Game") and the table of templates by name.
void RegisterScenes();
// The picture every scene stands on, stretched over the whole window: the start-up's first.
const char* BackdropPicture();

}  // namespace vorn
