/*
 * Gathers figures about a run in two ways, then turns them into JSON. Round results are counted
 * live through an event subscription, while the rest of the game state is read in one go from the
 * managers that are registered at that moment. Whatever could not be read keeps its default, so a
 * report can be written even for a run that failed early.
 */
#include "game/app_core/RunReport.h"

#include <fstream>

#include "framework/core/managers/ManagersContainer.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"

namespace Quillmoor::AppCore {

Engine::Disposable RunReport::CountRounds() {
    // The handler holds `this`, so a copy or a moved-to report would not be counted into; the
    // conditional picks the counter itself, which is then incremented.
    return Events::RoundFinished.Subscribe([this](const bool& victory) { ++(victory ? roundsWon : roundsLost); });
}

void RunReport::CollectGameState() {
    appInitialized = AppCore::AppInitialized().Value();
    using Bramblekit::Core::ManagersCore::ManagersContainer;
    // Each manager is looked up separately and may be absent, which leaves only its own fields
    // untouched.
    if (ManagersContainer::IsAvailable()) {
        registeredManagers = ManagersContainer::Instance()->RegisteredManagerNames();
        using Bramblekit::Core::UI::Manager::UIManager;
        if (const UIManager* ui = ManagersContainer::Instance()->Resolve<UIManager>()) {
            registeredUIEntities = ui->RegisteredEntityNames();
            uiTransitions = ui->TransitionKeys();
        }
        if (const auto* data = ManagersContainer::Instance()->Resolve<AppManagers::MData>()) {
            money = data->Money.Value();
            level = data->Level.Value();
        }
        const auto* world = ManagersContainer::Instance()->Resolve<AppManagers::MWorld>();
        // The level's record is read only while a level is loaded; otherwise `levelName` stays
        // empty.
        if (world != nullptr && world->LevelLoaded.Value()) {
            levelName = world->CurrentLevelAnalyticsData().LevelName;
        }
    }
}

nlohmann::json RunReport::ToJson() const {
    nlohmann::json json = {{"frames", frames},
                           {"appInitialized", appInitialized},
                           {"errors", errors},
                           {"warnings", warnings},
                           {"registeredManagers", registeredManagers},
                           {"registeredUIEntities", registeredUIEntities},
                           {"uiTransitions", uiTransitions},
                           {"roundsWon", roundsWon},
                           {"roundsLost", roundsLost},
                           {"money", money},
                           {"level", level},
                           {"levelName", levelName}};
    // Without figures the "stats" key is left out rather than written as zeros.
    if (stats) {
        json["stats"] = {
            {"framesPerSecond", stats->framesPerSecond}, {"logicMs", stats->logicMs}, {"renderMs", stats->renderMs}};
    }
    return json;
}

bool RunReport::Write(const std::string& path, std::string& error) const {
    std::ofstream out(path, std::ios::trunc);
    out << ToJson().dump(2) << '\n';
    // Closing flushes the buffer before the stream is tested, so this one test covers a failed
    // open, write or flush.
    out.close();
    if (!out) {
        error = "couldn't write the report to '" + path + "'";
        return false;
    }
    return true;
}

} // namespace Quillmoor::AppCore
