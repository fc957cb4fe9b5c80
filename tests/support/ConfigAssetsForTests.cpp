/*
 * Puts configuration assets together as JSON text in memory and loads them into the current asset
 * database, so a test needs no files of its own; a text that does not load fails the running test.
 */
#include "tests/support/ConfigAssetsForTests.h"

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"

#include "game/configs/ConfigAssets.h"

namespace Testing {

Engine::Asset* LoadConfigAsset(const std::string& type, const std::string& fields) {
    Quillmoor::Configs::ConfigAssets::RegisterTypes();
    // The comma goes in only when fields follow, since JSON allows no dangling one: type
    // CoreConfig without fields gives {"type": "CoreConfig"}.
    const std::string text = "{\"type\": \"" + type + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
    Engine::Asset* asset = Engine::AssetDatabase::Current().LoadText(text, type + ".json");
    EXPECT_NE(asset, nullptr) << text;
    return asset;
}

void LoadRequiredConfigAssets(bool enableDevPanel) {
    LoadConfigAsset("DevConfig", std::string("\"EnableDevPanel\": ") + (enableDevPanel ? "true" : "false"));
    LoadConfigAsset("CoreConfig");
    LoadConfigAsset("CameraConfig");
    LoadConfigAsset("LevelsConfig", R"("Levels": ["Level_01.json"])");
}

} // namespace Testing
