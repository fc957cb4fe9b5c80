/*
 * Loads one level at a time: the old one is torn down, a generated level is made if the progress
 * calls for it, then the level is spawned, published through CurrentLevel, given its character and
 * announced through LevelLoaded. Shipped levels come from the library; generated ones come from a
 * background worker, which is asked for the next level as soon as the current one stands. The
 * generated description and the index it was made for are kept as a pair, so reloading that index
 * needs no new search.
 */
#include "game/app_managers/MWorld.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/async/OperationCanceled.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Time.h"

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

// Progress indexes count from 0 and names from 1, so index 41 gives "Level_42".
std::string GeneratedName(int levelIndex) {
    return "Level_" + std::to_string(levelIndex + 1);
}

} // namespace

// Width 5 gives (5 - 3) / 4 = 0.5; width 9 gives 1.5, clamped to 1. The float divisor keeps the
// fraction that an integer division would drop.
float MWorld::OverviewDistance(int width) {
    return std::clamp((width - 3) / 4.f, 0.f, 1.f);
}

Engine::AsyncTask<> MWorld::ManagerInitialization() {
    LevelLoaded.SetValue(false);
    _data = co_await Managers::ResolveAsync<MData>();
    _config = co_await Managers::ResolveAsync<MConfig>();
    _mCamera = co_await Managers::ResolveAsync<MCamera>();
    // Stays null without MConfig, which LoadLevel checks before it uses the configuration.
    _levelsConfig = _config ? _config->Levels() : nullptr;
    _currentLevelAnalyticsData = DataContainers::LevelAnalyticsData{};
    // A list handed over through UseLevels must not be replaced by the files on disk. Otherwise
    // the path goes up two steps from the configuration file: "a/configs/levels.json" leads to
    // "a/levels".
    if (_levelsConfig && !_levelsGiven) {
        // Level files live in the "levels" folder beside the configuration folder.
        const auto configFolder = std::filesystem::path(_levelsConfig->GetSourcePath()).parent_path();
        _library =
            DataContainers::LevelLibrary::Load(configFolder.parent_path() / LEVELS_FOLDER, _levelsConfig->Levels);
    }
}

void MWorld::OnManagerDisable() {
    // A disabled (or destroyed) manager ends the loads waiting for the generator; a later
    // enable starts with a fresh source.
    _loadWaits.Cancel();
    _loadWaits = Engine::CancellationTokenSource();
}

void MWorld::UseLevels(DataContainers::LevelLibrary levels) {
    _library = std::move(levels);
    _levelsGiven = true;
}

// Clears LevelLoaded and CurrentLevel before the level object is destroyed, so their observers can
// let go of it first. With nothing loaded it only resets the values, which lets LoadLevel call it
// unconditionally.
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

// For a generated choice `_generated` must already hold the level for this index, so LoadLevel
// awaits MakeGeneratedLevel first. Any other choice is an index into the library. Both branches
// copy the description before making the template.
Engine::Template MWorld::GetLevel(int levelIndex, DataContainers::LevelAnalyticsData& analytics) {
    // The interval was kept inside the configured list; a refused level file makes the list that
    // loaded shorter, and the interval must fit that one.
    const int count = static_cast<int>(_library.Count());
    const Bramblekit::Utilities::Int2 interval =
        Utilities::LevelChoice::ValidatedInterval(_levelsConfig->Interval, count);
    const int k = Utilities::LevelChoice::Choose(levelIndex, count, _levelsConfig->WhenAllLevelsCompletedChoose,
                                                 interval, analytics);
    if (k == Utilities::LevelChoice::GENERATED) {
        analytics.LevelName = _generated.name;
        _currentDescription = std::make_shared<const DataContainers::LevelDescription>(_generated);
        return DataContainers::LevelTemplate::Make(_generated, _parts);
    }
    analytics.LevelName = _library.Levels()[k].name;
    _currentDescription = std::make_shared<const DataContainers::LevelDescription>(_library.Levels()[k]);
    return _library.MakeTemplate(static_cast<size_t>(k), _parts);
}

bool MWorld::IsGenerated(int levelIndex) const {
    return _levelsConfig != nullptr && Utilities::LevelChoice::IsGenerated(levelIndex, int(_library.Count()),
                                                                           _levelsConfig->WhenAllLevelsCompletedChoose);
}

// Seed, name and par depend only on the index and the library, so the request made ahead and the
// one made by the load itself ask for the same level.
Utilities::GeneratorOptions MWorld::GeneratorOptionsFor(int levelIndex) const {
    Utilities::GeneratorOptions options;
    options.seed = Utilities::LevelChoice::GeneratedSeed(levelIndex);
    options.name = GeneratedName(levelIndex);
    options.par = Utilities::LevelChoice::GeneratedPar(levelIndex, int(_library.Count()), LastShippedPar());
    return options;
}

void MWorld::GenerateAhead(int levelIndex) {
    if (IsGenerated(levelIndex) && _generatedFor != levelIndex) {
        _generator.Request(levelIndex, GeneratorOptionsFor(levelIndex));
    }
}

Engine::AsyncTask<> MWorld::MakeGeneratedLevel(int levelIndex) {
    if (_generatedFor == levelIndex) {
        co_return;
    }
    _generator.Request(levelIndex, GeneratorOptionsFor(levelIndex));
    // The next index is passed along because it is the one GenerateAhead asks for once this load
    // is done.
    _generator.KeepOnly(levelIndex, levelIndex + 1);
    // On real time the frames go on while the worker searches; the manager's disabling, or a later
    // load dropping this level's job, cancels the load. A fixed-time run's frames pass no real
    // time: it waits inside the frame, so such a run is the same frame for frame on any machine.
    if (Engine::Time::FollowsRealTime()) {
        co_await Engine::WaitUntil(
            [this, levelIndex] { return !_generator.Has(levelIndex) || _generator.IsReady(levelIndex); },
            Engine::FrameTiming::Update, _loadWaits.Token());
        // The wait also ends when the job is gone, and then there is no result to take; the load
        // stops as cancelled rather than as failed.
        if (!_generator.Has(levelIndex)) {
            throw Engine::OperationCanceled();
        }
    }
    // Each par that failed on the way is logged even when an easier level was found in the end.
    Utilities::GeneratedLevel made = _generator.Take(levelIndex);
    for (const int par : made.failedPars) {
        LogError("No level with par " + std::to_string(par) + " was generated for " + GeneratedName(levelIndex) +
                 "; trying one roll fewer.");
    }
    if (!made.level) {
        throw std::runtime_error("no level could be generated for " + GeneratedName(levelIndex));
    }
    // Reached only with a level in hand, so a failed search leaves the previous level and its
    // index paired as they were.
    _generated = std::move(*made.level);
    _generatedFor = levelIndex;
}

// Needs a library with at least one level, as back() reads the last entry. If the file names no
// par and the solver finds no solution, the par of an empty solution is used.
int MWorld::LastShippedPar() const {
    const auto& last = _library.Levels().back();
    return last.par ? *last.par : Utilities::LevelSolver::Solve(last).value_or(Utilities::LevelSolution{}).Par();
}

DataContainers::LevelSummary MWorld::SummaryOf(int levelIndex) const {
    const int count = static_cast<int>(_library.Count());
    // With 10 shipped levels, index 9 is the last one read from the list and index 10 is
    // summarised as "Level_11", without generating anything.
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
    // Unloading comes before the checks, so a load that fails below leaves no level on screen.
    co_await UnloadLevel();
    if (_data == nullptr || _levelsConfig == nullptr) {
        LogError("Couldn't load a level: the data or configuration manager is unavailable.");
        throw std::runtime_error("no level can be loaded without player data and levels configuration");
    }
    // Done before LevelReloading fires, so a cancelled or failed generation ends the load without
    // that signal and without spawning anything.
    if (IsGenerated(levelIndex)) {
        co_await MakeGeneratedLevel(levelIndex);
    }
    LevelReloading.Execute();
    _currentLevelAnalyticsData = DataContainers::LevelAnalyticsData{};
    Engine::SceneObject* root = GetLevel(levelIndex, _currentLevelAnalyticsData)
                                    .Instantiate(_levelsConfig->LevelSpawnPosition, glm::quat(1.f, 0.f, 0.f, 0.f));
    auto* level = root->GetComponent<DataContainers::LevelData>();
    _currentLevel = level;
    _loadedIndex = levelIndex;
    // The nodes are built before CurrentLevel is set, so its observers receive a level that is
    // ready for path finding.
    level->BuildGridNodes();
    CurrentLevel.SetValue(level);
    SpawnPlayer(*level);
    // Nothing to collect: memory is freed as objects go.
    co_await Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::OnLevelLoadedOperation>();
    // Set only after the character is spawned and the level-loaded operation has finished; MGame
    // sets it back to false when a round starts.
    LevelLoaded.SetValue(true);
    // The next level is made while this one is played.
    GenerateAhead(levelIndex + 1);
    if (_mCamera) {
        _mCamera->SetOverviewCam(level->LevelCenter.Get(), OverviewDistance(level->LevelSize.x));
    }
}

// Leaves the level without a character when there is no MConfig, no known template or fewer than
// two waypoints. An empty prefab name is accepted silently, while an unknown one is logged.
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
    // The grid position is set before Player is published, so observers see the character already
    // placed on the first waypoint.
    player->GridPosition = start->GridPosition.Value();
    Player.SetValue(player);
}

} // namespace Quillmoor::AppManagers
