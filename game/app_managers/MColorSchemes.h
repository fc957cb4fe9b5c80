// Picks the colour scheme of every level and applies it: a forced scheme, the only one, a random
// other one every level, a random other one after a number of won rounds, or one per stretch of
// progress. Before a scheme is applied the previous one's materials, fog and sky are put back,
// and disabling the manager puts back the state they had before any scheme.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/ReadOnlyObservableValue.h"
#include "engine/render/Color.h"
#include "engine/render/Material.h"

#include "framework/core/managers/Manager.h"

#include "game/configs/ColorScheme.h"
#include "game/configs/ColorSchemesConfig.h"

namespace Quillmoor::AppManagers {

class MData;
class MWorld;

class MColorSchemes : public Bramblekit::Core::ManagersCore::Manager<MColorSchemes> {
public:
    static constexpr const char* LOG_PREFIX = "[ColorSchemesManager]: ";

    explicit MColorSchemes(const Configs::ColorSchemesConfig* config) : _schemesConfig(config) {}

    /// The applied scheme; null until the manager has picked one.
    Engine::ReadOnlyObservableValue<const Configs::ColorScheme*> CurrentColorScheme() const {
        return _currentColorScheme.AsReadOnly();
    }

protected:
    /// Without a configuration, or with no scheme to pick, one error line and an aborted
    /// registration. Otherwise picks and applies the first scheme and binds the change logic.
    Engine::AsyncTask<> ManagerInitialization() override;
    void OnManagerDisable() override { RestoreMaterialsDefaultColors(); }

private:
    struct CachedMaterial {
        std::shared_ptr<Engine::Material> material;
        std::string shader;
        Engine::Material copy;
    };

    /// Subscribes the change logic to the world's level reloads and the finished rounds.
    void BindChangeLogic(MWorld& world);
    const Configs::ColorScheme* RandomOtherScheme() const;
    const Configs::ColorScheme* ProgressionScheme() const;
    void ApplyColorScheme(const Configs::ColorScheme* scheme);
    /// Copies the scheme's listed materials, then recolours or replaces them.
    void ApplyMaterials(const Configs::ColorScheme& scheme);
    void RestoreMaterialsDefaultColors();
    static void LogError(const std::string& message);

    Engine::Ref<const Configs::ColorSchemesConfig> _schemesConfig;
    std::vector<Engine::Ref<const Configs::ColorScheme>> _schemes;
    Engine::ObservableValue<const Configs::ColorScheme*> _currentColorScheme{nullptr};
    std::vector<CachedMaterial> _defaultMatProperties;
    Engine::Color _defaultFogColor;
    std::shared_ptr<Engine::Material> _defaultSkyboxMaterial;
    Engine::Ref<MData> _data;
    Engine::Ref<MWorld> _world;
    /// RandomEveryXCompletedLevels: won rounds since the last change, and whether the next
    /// level load changes the scheme.
    int32_t _wonRoundsSinceChange = 0;
    bool _changePending = false;
};

} // namespace Quillmoor::AppManagers
