/*
 * Chooses a colour scheme and writes it into shared materials, the fog colour and the skybox,
 * keeping what is needed to undo it. Initialization records the scene's fog and sky, picks the
 * first scheme and, unless that choice is fixed, subscribes ApplyColorScheme to
 * _currentColorScheme. From then on the change logic only sets that value when the world reloads a
 * level, and the subscription does the applying. Each application first restores the defaults, so
 * schemes never build on one another.
 */
#include "game/app_managers/MColorSchemes.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Logger.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"

#include "framework/core/extensions/IEnumerableExtension.h"
#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"

namespace Quillmoor::AppManagers {

namespace {
using Bramblekit::Core::ManagersCore::Managers;
using Configs::ColorScheme;
using Configs::ColorSchemeChangeLogic;
constexpr const char* EMISSION_COLOR = "_EmissionColor";
} // namespace

void MColorSchemes::LogError(const std::string& message) {
    Engine::Logger::Error(LOG_PREFIX + message);
}

Engine::AsyncTask<> MColorSchemes::ManagerInitialization() {
    const Configs::ColorSchemesConfig* config = _schemesConfig.Get();
    if (config == nullptr) {
        LogError("color schemes config is not stated");
        AbortRegistration();
        co_return;
    }
    _schemes.clear();
    for (const ColorScheme* scheme : config->Schemes()) {
        _schemes.emplace_back(scheme);
    }
    if (_schemes.empty()) {
        // Nothing to pick from: the level keeps its own look.
        LogError("color schemes config lists no color scheme that exists; no scheme is applied");
        AbortRegistration();
        co_return;
    }
    _data = co_await Managers::ResolveAsync<MData>();
    const Engine::RenderSettings& look = Engine::RenderSettings::Active();
    // Recorded before any scheme is applied, because every later restore writes these values back.
    if (look.fog) {
        _defaultFogColor = look.fogColor;
    }
    if (look.skybox) {
        _defaultSkyboxMaterial = look.skybox;
    }
    const int32_t count = static_cast<int32_t>(_schemes.size());
    if (config->ForceSpecificScheme || count == 1) {
        // An index past the end falls back to the last scheme: with 4 schemes, a forced 9 becomes
        // 3.
        const int32_t index = config->ForceSpecificScheme ? std::min(config->ForcedSchemeIndex, count - 1) : 0;
        _currentColorScheme.SetValue(_schemes[static_cast<size_t>(index)].Get());
        // Applied by a direct call, since this path returns before the subscription is made; it
        // also never waits for MWorld, and no reload changes the scheme.
        ApplyColorScheme(_currentColorScheme.Value());
        co_return;
    }
    // The value is set ahead of the subscription and nothing on this path applies it directly, so
    // the first look depends on Subscribe handing over the current value.
    _currentColorScheme.SetValue(config->ChangeLogic == ColorSchemeChangeLogic::ChangeWithLevelProgression
                                     ? ProgressionScheme()
                                     : _schemes[static_cast<size_t>(Engine::Random::Range(0, count))].Get());
    _currentColorScheme.Subscribe([this](const ColorScheme* scheme) { ApplyColorScheme(scheme); })
        .AddTo(LifetimeDisposables);
    // The first scheme is already chosen here, so it does not depend on the world; if none is
    // resolved, that scheme simply stays.
    MWorld* world = co_await Managers::ResolveAsync<MWorld>();
    _world = world;
    if (world != nullptr) {
        BindChangeLogic(*world);
    }
}

void MColorSchemes::BindChangeLogic(MWorld& world) {
    switch (_schemesConfig->ChangeLogic) {
    case ColorSchemeChangeLogic::RandomEveryLevel:
        world.LevelReloading.Subscribe([this] { _currentColorScheme.SetValue(RandomOtherScheme()); })
            .AddTo(LifetimeDisposables);
        return;
    case ColorSchemeChangeLogic::RandomEveryXCompletedLevels:
        Events::RoundFinished
            .Subscribe([this](bool won) {
                // With an Interval of 3, the third win raises _changePending and the next reload
                // changes the scheme and restarts the count. A loss neither adds to the count nor
                // resets it, and a reload without a pending change keeps it.
                if (won && ++_wonRoundsSinceChange >= _schemesConfig->Interval) {
                    _changePending = true;
                }
            })
            .AddTo(LifetimeDisposables);
        world.LevelReloading
            .Subscribe([this] {
                if (_changePending) {
                    _changePending = false;
                    _wonRoundsSinceChange = 0;
                    _currentColorScheme.SetValue(RandomOtherScheme());
                }
            })
            .AddTo(LifetimeDisposables);
        return;
    case ColorSchemeChangeLogic::ChangeWithLevelProgression:
        world.LevelReloading.Subscribe([this] { _currentColorScheme.SetValue(ProgressionScheme()); })
            .AddTo(LifetimeDisposables);
        return;
    }
    throw std::out_of_range("ChangeLogic");
}

const ColorScheme* MColorSchemes::RandomOtherScheme() const {
    std::vector<const ColorScheme*> others;
    for (const auto& scheme : _schemes) {
        // Compares pointers, so a scheme listed twice is left out at both places while it is
        // current. Entries whose scheme has been destroyed are skipped too.
        if (scheme && scheme.Get() != _currentColorScheme.Value()) {
            others.push_back(scheme.Get());
        }
    }
    if (others.empty()) {
        // With no alternative left the current scheme is kept, so the random pick below always has
        // at least one element.
        return _currentColorScheme.Value();
    }
    return Bramblekit::Core::Extensions::IEnumerableExtension::GetRandomElement(others);
}

const ColorScheme* MColorSchemes::ProgressionScheme() const {
    // A damaged store can hold a negative level; the world plays level 0 then, and so do we.
    const int32_t level = std::max(_data ? _data->Level.Value() : 0, 0);
    const int32_t count = static_cast<int32_t>(_schemes.size());
    // Interval is at least 1 once the configuration has loaded.
    const int32_t stretch = level / std::max(_schemesConfig->Interval, 1);
    // Schemes repeat in list order: at level 7 with an Interval of 3 and 2 schemes, 7 / 3 = 2 and
    // 2 % 2 = 0, the first scheme. Initialization refuses an empty list, so count is not zero
    // here.
    return _schemes[static_cast<size_t>(stretch % count)].Get();
}

void MColorSchemes::ApplyColorScheme(const ColorScheme* scheme) {
    // Must run before ApplyMaterials takes its copies; otherwise they would record the previous
    // scheme's colours as the defaults. A null scheme therefore means the defaults alone.
    RestoreMaterialsDefaultColors();
    if (scheme == nullptr) {
        return;
    }
    ApplyMaterials(*scheme);
    Engine::RenderSettings& look = Engine::RenderSettings::Active();
    if (scheme->ChangeFogColor && look.fog) {
        look.fogColor = scheme->FogColor;
    }
    if (scheme->ChangeSkyboxMaterial && look.skybox) {
        if (std::shared_ptr<Engine::Material> sky = scheme->FindMaterial(scheme->SchemeSkyboxMaterial)) {
            // Replaces the pointer and leaves the old sky material untouched, so restoring it
            // takes only the saved pointer.
            look.skybox = std::move(sky);
        } else {
            LogError(scheme->ToString() + " names the sky material '" + scheme->SchemeSkyboxMaterial +
                     "', which does not exist");
        }
    }
}

void MColorSchemes::ApplyMaterials(const ColorScheme& scheme) {
    _defaultMatProperties.clear();
    for (const std::string& name : scheme.ColoredMaterialsList) {
        if (std::shared_ptr<Engine::Material> material = scheme.FindMaterial(name)) {
            // Copies the material by value before the loop below changes anything. Only materials
            // recorded here are put back later, so each target in SchemeColors also has to be in
            // ColoredMaterialsList.
            _defaultMatProperties.push_back({material, material->GetShaderName(), *material});
        } else {
            LogError(scheme.ToString() + " names the material '" + name + "', which does not exist");
        }
    }
    for (const Configs::MaterialChange& change : scheme.SchemeColors) {
        const std::shared_ptr<Engine::Material> target = scheme.FindMaterial(change.TargetMaterial);
        if (!target) {
            continue; // reported above
        }
        // An empty variant name means recolouring the main and emission colours in place; a named
        // one replaces the target's shader and properties with the variant's.
        if (change.MaterialVariant.empty()) {
            target->SetColor(Engine::Material::MAIN_COLOR, change.MainColor);
            target->SetColor(EMISSION_COLOR, change.EmmisionColor);
            continue;
        }
        const std::shared_ptr<Engine::Material> variant = scheme.FindMaterial(change.MaterialVariant);
        if (!variant) {
            LogError(scheme.ToString() + " names the material '" + change.MaterialVariant + "', which does not exist");
        } else if (variant != target) {
            target->SetShaderName(variant->GetShaderName());
            target->CopyPropertiesFrom(*variant);
        }
    }
}

void MColorSchemes::RestoreMaterialsDefaultColors() {
    // The copies are kept after use, so a second restore, such as a disable following a change,
    // writes the same values again.
    for (CachedMaterial& cached : _defaultMatProperties) {
        cached.material->SetShaderName(cached.shader);
        cached.material->CopyPropertiesFrom(cached.copy);
    }
    Engine::RenderSettings& look = Engine::RenderSettings::Active();
    if (look.skybox && look.skybox != _defaultSkyboxMaterial) {
        look.skybox = _defaultSkyboxMaterial;
    }
    if (look.fog && look.fogColor != _defaultFogColor) {
        look.fogColor = _defaultFogColor;
    }
}

} // namespace Quillmoor::AppManagers
