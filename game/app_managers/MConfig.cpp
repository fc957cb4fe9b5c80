#include "game/app_managers/MConfig.h"

#include <string>
#include <utility>

#include "game/utilities/StartUpFailure.h"

namespace Quillmoor::AppManagers {

bool MConfig::Stated(bool present, const char* name) const {
    if (!present) {
        LogError(std::string(name) + " is not stated");
    }
    return present;
}

Engine::AsyncTask<> MConfig::ManagerInitialization() {
    // Every check runs, so one start reports every missing asset.
    const std::pair<bool, const char*> assets[] = {{bool(_devConfig), "DevConfig"},
                                                   {bool(_coreConfig), "CoreConfig"},
                                                   {bool(_cameraConfig), "CameraConfig"},
                                                   {bool(_levelsConfig), "LevelsConfig"}};
    std::string missing;
    for (const auto& [present, name] : assets) {
        if (!Stated(present, name)) {
            missing += (missing.empty() ? "" : ", ") + std::string(name);
        }
    }
    if (!missing.empty()) {
        LogError("Couldn't initialize due to errors");
        // Nothing can start without these; a run loop may stop waiting for it.
        Utilities::StartUpFailure::Report("configuration missing or refused: " + missing);
        AbortRegistration();
    }
    co_return;
}

} // namespace Quillmoor::AppManagers
