#include "game/app_managers/MWorld.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"

#include "game/app_managers/MCamera.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_operations/OnLevelLoadedOperation.h"
#include "game/configs/LevelsConfig.h"
#include "game/utilities/LevelChoice.h"
#include "game/utilities/LevelGenerator.h"
#include "game/utilities/LevelSolver.h"

namespace Quillmoor::AppManagers {

using Bramblekit::Core::ManagersCore::Managers;

namespace {

std::string GeneratedName(int levelIndex) {
    return "Level_" + std::to_string(levelIndex + 1);
}

} // namespace

float MWorld::OverviewDistance(int width) {
    return std::clamp((width - 3) / 4.f, 0.f, 1.f);
}

Engine::AsyncTask<> MWorld::ManagerInitialization() {
    LevelLoaded.SetValue(false);
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _mCamera = co_await Managers::ResolveAsync<MCamera>();
    _levelsConfig = _config ? _config->Levels() : nullptr;
    _currentLevelAnalyticsData = DataContainers::LevelAnalyticsData{};
    if (_levelsConfig && !_levelsGiven) {
        // Level files live in the "levels" folder beside the configuration folder.
        const auto configFolder = std::filesystem::path(_levelsConfig->GetSourcePath()).parent_path();
        _library =
            DataContainers::LevelLibrary::Load(configFolder.parent_path() / LEVELS_FOLDER, _levelsConfig->Levels);
    }
}

void MWorld::UseLevels(DataContainers::LevelLibrary levels) {
    _library = std::move(levels);
    _levelsGiven = true;
}

Engine::AsyncTask<> MWorld::UnloadLevel() {
    LevelLoaded.SetValue(false);
    CurrentLevel.SetValue(nullptr);
    _currentDescription.reset();
    _loadedIndex = -1;
    if (_currentLevel) {
        Engine::Object::Destroy(&_currentLevel->GetSceneObject());
        _currentLevel = nullptr;
    }
    if (Components::CPlayer* player = Player.Value().Get()) {
        Engine::Object::Destroy(&player->GetSceneObject());
        Player.SetValue(nullptr);
    }
    co_return;
}

Engine::Template MWorld::GetLevel(int levelIndex, DataContainers::LevelAnalyticsData& analytics) {
    // The interval was kept inside the configured list; a refused level file makes the list that
    // loaded shorter, and the interval must fit that one.
    const int count = static_cast<int>(_library.Count());
    const Bramblekit::Utilities::Int2 interval =
        Utilities::LevelChoice::ValidatedInterval(_levelsConfig->Interval, count);
    const int k = Utilities::LevelChoice::Choose(levelIndex, count, _levelsConfig->WhenAllLevelsCompletedChoose,
                                                 interval, analytics);
    if (k == Utilities::LevelChoice::GENERATED) {
        const DataContainers::LevelDescription& level = GeneratedLevel(levelIndex);
        analytics.LevelName = level.name;
        _currentDescription = std::make_shared<const DataContainers::LevelDescription>(level);
        return DataContainers::LevelTemplate::Make(level, _parts);
    }
    analytics.LevelName = _library.Levels()[k].name;
    _currentDescription = std::make_shared<const DataContainers::LevelDescription>(_library.Levels()[k]);
    return _library.MakeTemplate(static_cast<size_t>(k), _parts);
}

const DataContainers::LevelDescription& MWorld::GeneratedLevel(int levelIndex) {
    if (_generatedFor == levelIndex) {
        return _generated;
    }
    Utilities::GeneratorOptions options;
    options.seed = Utilities::LevelChoice::GeneratedSeed(levelIndex);
    options.name = GeneratedName(levelIndex);
    // A par no level is found for gives way to the next lower one: the game goes on either way.
    std::optional<DataContainers::LevelDescription> level;
    const int wanted = Utilities::LevelChoice::GeneratedPar(levelIndex, int(_library.Count()), LastShippedPar());
    for (options.par = wanted; !level && options.par >= 1; --options.par) {
        level = Utilities::LevelGenerator::Generate(options);
        if (!level) {
            LogError("No level with par " + std::to_string(options.par) + " was generated for " + options.name +
                     "; trying one roll fewer.");
        }
    }
    if (!level) {
        throw std::runtime_error("no level could be generated for " + options.name);
    }
    _generated = std::move(*level);
    _generatedFor = levelIndex;
    return _generated;
}

int MWorld::LastShippedPar() const {
    const auto& last = _library.Levels().back();
    return last.par ? *last.par : Utilities::LevelSolver::Solve(last).value_or(Utilities::LevelSolution{}).Par();
}

DataContainers::LevelSummary MWorld::SummaryOf(int levelIndex) const {
    const int count = static_cast<int>(_library.Count());
    if (levelIndex < count) {
        const DataContainers::LevelDescription& level = _library.Levels()[static_cast<size_t>(levelIndex)];
        return {level.name, level.par};
    }
    return {GeneratedName(levelIndex), Utilities::LevelChoice::GeneratedPar(levelIndex, count, LastShippedPar())};
}

Engine::AsyncTask<> MWorld::LoadLevel() {
    // Without player data the load below reports the missing manager.
    co_await LoadLevel(_data ? _data->Level.Value() : 0);
}

Engine::AsyncTask<> MWorld::LoadLevel(int levelIndex) {
    co_await UnloadLevel();
    if (_data == nullptr || _levelsConfig == nullptr) {
        LogError("Couldn't load a level: the data or configuration manager is unavailable.");
        throw std::runtime_error("no level can be loaded without player data and levels configuration");
    }
    LevelReloading.Execute();
    _currentLevelAnalyticsData = DataContainers::LevelAnalyticsData{};
    Engine::SceneObject* root = GetLevel(levelIndex, _currentLevelAnalyticsData)
                                    .Instantiate(_levelsConfig->LevelSpawnPosition, glm::quat(1.f, 0.f, 0.f, 0.f));
    auto* level = root->GetComponent<DataContainers::LevelData>();
    _currentLevel = level;
    _loadedIndex = levelIndex;
    level->BuildGridNodes();
    CurrentLevel.SetValue(level);
    SpawnPlayer(*level);
    // Nothing to collect: memory is freed as objects go.
    co_await Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::OnLevelLoadedOperation>();
    LevelLoaded.SetValue(true);
    if (_mCamera) {
        _mCamera->SetOverviewCam(level->LevelCenter.Get(), OverviewDistance(level->LevelSize.x));
    }
}

void MWorld::SpawnPlayer(DataContainers::LevelData& level) {
    if (!_config) {
        return;
    }
    const std::string& name = _config->Core()->PlayerPrefab;
    const Engine::Template* playerTemplate = Engine::TemplateLibrary::Find(name);
    if (playerTemplate == nullptr && !name.empty()) {
        LogError("The character template '" + name + "' is not known; the level has no character.");
    }
    if (playerTemplate == nullptr || level.PlayerWaypoints.size() < 2) {
        return;
    }
    Components::CGridElement* start = level.PlayerWaypoints.front().Get();
    Engine::SceneObject* character = playerTemplate->Instantiate(
        start->GetTransform().GetPosition() + glm::vec3(0.f, 0.5f, 0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    auto* player = character->GetComponent<Components::CPlayer>();
    if (player == nullptr) {
        LogError("The character template '" + playerTemplate->GetName() + "' has no CPlayer.");
        return;
    }
    player->GridPosition = start->GridPosition.Value();
    Player.SetValue(player);
}

} // namespace Quillmoor::AppManagers
