// Start-up switches of the main scene. `LoadLevelInMenu` decides whether a level is loaded and
// shown behind the main menu; it is copied into the static when the component is created.
#pragma once

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::AppCore {

class AppParameters final : public Bramblekit::Utilities::MBWithLog {
public:
    /// Copy of the main scene's setting, made when its AppParameters is created.
    static inline bool LoadLevelInMenu = false;

    explicit AppParameters(bool loadLevelInMenu) : _loadLevelInMenu(loadLevelInMenu) {}

protected:
    void OnCreate() override { LoadLevelInMenu = _loadLevelInMenu; }

private:
    bool _loadLevelInMenu;
};

} // namespace Quillmoor::AppCore
