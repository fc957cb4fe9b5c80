// Whether a level is loaded and shown behind the main menu. The main scene's start-up parameters
// set it when they are created; the round flow, the main menu window and the way back to the menu
// read it here, below the application core that owns the setting.
#pragma once

namespace Quillmoor::Configs {

struct LevelInMenu {
    static inline bool Enabled = false;
};

} // namespace Quillmoor::Configs
