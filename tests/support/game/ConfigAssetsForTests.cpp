#include "tests/support/game/ConfigAssetsForTests.h"

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"

#include "game/app_core/ConfigAssets.h"

namespace Testing {

Engine::Asset* LoadConfigAsset(const std::string& type, const std::string& fields) {
    Quillmoor::AppCore::ConfigAssets::RegisterTypes();
    const std::string text = "{\"type\": \"" + type + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
    // Named as if read from the game's own configuration folder, so files the assets name (the
    // level files) are found where the game keeps them.
    const std::string origin = std::string(QUILLMOOR_SOURCE_ASSETS) + "/config/" + type + ".json";
    Engine::Asset* asset = Engine::AssetDatabase::Current().LoadText(text, origin);
    EXPECT_NE(asset, nullptr) << text;
    return asset;
}

void LoadRequiredConfigAssets(bool enableDevPanel, const std::string& playerPrefab) {
    LoadConfigAsset("DevConfig", std::string("\"EnableDevPanel\": ") + (enableDevPanel ? "true" : "false"));
    LoadConfigAsset("CoreConfig", playerPrefab.empty() ? "" : "\"PlayerPrefab\": \"" + playerPrefab + "\"");
    LoadConfigAsset("CameraConfig");
    LoadConfigAsset("LevelsConfig", R"("Levels": ["Level_01.json"])");
    LoadConfigAsset("DynamicDifficultyConfig");
    // The UI's opening animations and the tutorial's gestures ease with the game's own curves.
    EXPECT_NE(
        Engine::AssetDatabase::Current().LoadFile(std::string(QUILLMOOR_SOURCE_ASSETS) + "/config/CurvesConfig.json"),
        nullptr);
    // The start-up ends on the main menu; the tutorial finger waits for the first round.
    LoadConfigAsset("UIConfig", R"("UIEntities": [{"Prefab": "UIWMain", "LoadAtStartUp": true},
                                                  {"Prefab": "UIPTutorFinger", "LoadAtStartUp": true}],
                                   "Transitions": [{"Key": "CrossFade", "Prefab": "UITCrossFade"}])");
}

} // namespace Testing
