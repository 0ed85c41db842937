#pragma once

namespace vorn {

// Registers the three scenes ("Loading", "Menu", "Game") and the table of templates by name.
void RegisterScenes();

}  // namespace vorn
