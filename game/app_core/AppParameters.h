// Start-up switches of the main scene. `LoadLevelInMenu` decides whether a level is loaded and
// shown behind the main menu; it is copied into the static when the component is created. The
// static is the shared flag of Configs::LevelInMenu, which the layers below the core read.
#pragma once

#include "framework/utilities/MBWithLog.h"

#include "game/configs/LevelInMenu.h"

namespace Quillmoor::AppCore {

class AppParameters final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Copy of the main scene's setting, made when its AppParameters is created.
    static inline bool& LoadLevelInMenu = Configs::LevelInMenu::Enabled;

    explicit AppParameters(bool loadLevelInMenu) : _loadLevelInMenu(loadLevelInMenu) {}

protected:
    void OnCreate() override { LoadLevelInMenu = _loadLevelInMenu; }

private:
    bool _loadLevelInMenu;
};

} // namespace Quillmoor::AppCore
