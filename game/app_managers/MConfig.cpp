#include "game/app_managers/MConfig.h"

#include <algorithm>
#include <string>

namespace Quillmoor::AppManagers {

bool MConfig::Stated(bool present, const char* name) const {
    if (!present) {
        LogError(std::string(name) + " is not stated");
    }
    return present;
}

Engine::AsyncTask<> MConfig::ManagerInitialization() {
    // Every check runs, so one start reports every missing asset.
    const bool stated[] = {Stated(bool(_devConfig), "DevConfig"), Stated(bool(_coreConfig), "CoreConfig"),
                           Stated(bool(_cameraConfig), "CameraConfig"), Stated(bool(_levelsConfig), "LevelsConfig")};
    if (std::find(std::begin(stated), std::end(stated), false) != std::end(stated)) {
        LogError("Couldn't initialize due to errors");
        AbortRegistration();
    }
    co_return;
}

} // namespace Quillmoor::AppManagers
