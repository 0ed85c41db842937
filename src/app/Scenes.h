#pragma once

namespace vorn {

// Registers the three scenes ("Loading", "Menu", "Game") and the table of templates by name.
void RegisterScenes();
// The picture every scene stands on, over the whole of its 9:16 stage (the window, letterboxed): the start-up's first.
const char* BackdropPicture();

}  // namespace vorn
