/*
 * Ties configuration type names to C++ classes, then has the current asset database read the
 * configuration folder. Load runs the two steps in the order they depend on each other: a type has
 * to be registered before a file naming it can become an object.
 */
#include "game/app_core/ConfigAssets.h"

#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetTypes.h"

#include "framework/core/ui/UIConfig.h"

#include "game/configs/CameraConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/CurvesConfig.h"
#include "game/configs/DevConfig.h"
#include "game/configs/DynamicDifficultyConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/StoreConfig.h"
#include "game/configs/WaypointConfig.h"
#include "game/ui/templates/UITemplates.h"

namespace Quillmoor::AppCore {

using namespace Configs;

void ConfigAssets::RegisterTypes() {
    Engine::AssetTypes::Register<DevConfig>(DevConfig::TYPE_NAME);
    Engine::AssetTypes::Register<CoreConfig>(CoreConfig::TYPE_NAME);
    Engine::AssetTypes::Register<CameraConfig>(CameraConfig::TYPE_NAME);
    Engine::AssetTypes::Register<LevelsConfig>(LevelsConfig::TYPE_NAME);
    Engine::AssetTypes::Register<CurvesConfig>(CurvesConfig::TYPE_NAME);
    Engine::AssetTypes::Register<WaypointConfig>(WaypointConfig::TYPE_NAME);
    Engine::AssetTypes::Register<DynamicDifficultyConfig>(DynamicDifficultyConfig::TYPE_NAME);
    Engine::AssetTypes::Register<StoreConfig>(StoreConfig::TYPE_NAME);
    // The UI configuration names UI templates and is checked against them as it loads.
    Engine::AssetTypes::Register<Bramblekit::Core::UI::UIConfig>(Bramblekit::Core::UI::UIConfig::TYPE_NAME);
    // Also done before LoadFolder runs, so the templates are known by the time the UI
    // configuration is checked.
    UI::Templates::UITemplates::Register();
}

size_t ConfigAssets::Load(const std::filesystem::path& assetFolder) {
    RegisterTypes();
    // An asset folder "assets" gives the path "assets/config". The database's count is returned
    // unchanged, so 0 means that nothing was loaded.
    return Engine::AssetDatabase::Current().LoadFolder(assetFolder / CONFIG_FOLDER);
}

} // namespace Quillmoor::AppCore
