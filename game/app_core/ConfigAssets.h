// The game's configuration asset classes and where their files live: registers every class with
// the asset database under its type name, and loads the "config" folder of an asset folder.
#pragma once

#include <cstddef>
#include <filesystem>

namespace Quillmoor::AppCore {

class ConfigAssets {
public:
    /// The folder under the asset folder that holds the configuration assets.
    static constexpr const char* CONFIG_FOLDER = "config";

    /// Registers DevConfig, CoreConfig, CameraConfig, LevelsConfig, CurvesConfig, WaypointConfig
    /// DynamicDifficultyConfig, StoreConfig and UIConfig, and the UI templates UIConfig names. Doing it again is
    /// harmless.
    static void RegisterTypes();
    /// Registers the types, then loads every asset under `assetFolder`/config into the current
    /// asset database. Returns how many loaded; unusable files are reported and skipped.
    static size_t Load(const std::filesystem::path& assetFolder);
};

} // namespace Quillmoor::AppCore
