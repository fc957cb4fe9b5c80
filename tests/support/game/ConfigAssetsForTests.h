// Configuration assets made from a line of JSON for tests: the asset of class `type` with the
// given fields, loaded into the current asset database. Call it after creating the EngineHost: a
// new runtime starts with an empty database.
#pragma once

#include <string>

#include "engine/data/Asset.h"

namespace Testing {

/// `fields` is the inside of the JSON object without braces, e.g. "\"EnableDevPanel\": true".
/// Fails the current test when the text does not load.
Engine::Asset* LoadConfigAsset(const std::string& type, const std::string& fields = "");

/// One asset of each class the main scene's managers require, DevConfig with `enableDevPanel`
/// and CoreConfig naming `playerPrefab` as the character (none when empty); the UI has the main
/// menu and the cross-fade, the curves their ease-in-out preset.
void LoadRequiredConfigAssets(bool enableDevPanel = false, const std::string& playerPrefab = "");

} // namespace Testing
