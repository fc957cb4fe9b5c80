// The world manager: owns the level on screen. It picks the level for the player's progress,
// spawns it with the character on the first waypoint, builds its path-finding nodes, frames it
// with the overview camera, and tears it down again.
#pragma once

#include <memory>

#include "engine/async/AsyncTask.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/reactive/Signal.h"

#include "framework/core/managers/Manager.h"

#include "game/components/CPlayer.h"
#include "game/data_containers/LevelAnalyticsData.h"
#include "game/data_containers/LevelData.h"
#include "game/data_containers/LevelLibrary.h"
#include "game/data_containers/LevelSummary.h"
#include "game/utilities/BackgroundLevelGenerator.h"

namespace Quillmoor::Configs {
class LevelsConfig;
}

namespace Quillmoor::AppManagers {

class MCamera;
class MConfig;
class MData;

class MWorld : public Bramblekit::Core::ManagersCore::Manager<MWorld> {
public:
    /// The spawned level, or none.
    Engine::ObservableValue<Engine::Ref<DataContainers::LevelData>> CurrentLevel;
    /// The spawned character, or none.
    Engine::ObservableValue<Engine::Ref<Components::CPlayer>> Player;
    /// A level has finished loading and no round has started on it yet.
    Engine::ObservableValue<bool> LevelLoaded{false};
    /// Fired at the start of every load, after the old level is gone.
    Engine::Signal<> LevelReloading;

    /// Unloads whatever is loaded and loads the level for the current progress.
    Engine::AsyncTask<> LoadLevel();
    /// Unloads whatever is loaded and loads the level the progress `levelIndex` plays (a replay
    /// of an earlier level, or the current one).
    Engine::AsyncTask<> LoadLevel(int levelIndex);
    /// The progress index the level on screen was loaded for; -1 while none is loaded.
    int LoadedLevelIndex() const { return _loadedIndex; }
    /// Removes the level and the character. Completes at once.
    Engine::AsyncTask<> UnloadLevel();

    const DataContainers::LevelAnalyticsData& CurrentLevelAnalyticsData() const { return _currentLevelAnalyticsData; }
    /// The description the level on screen was spawned from, a shipped or a generated one; null
    /// while none is loaded.
    const DataContainers::LevelDescription* CurrentLevelDescription() const { return _currentDescription.get(); }
    /// The playable levels, read from the files the levels configuration lists.
    const DataContainers::LevelLibrary& Levels() const { return _library; }
    /// The name and par of the level the progress `levelIndex` plays: a shipped level from the
    /// list, past its end the generated one (named after its number, with the par it is made for).
    DataContainers::LevelSummary SummaryOf(int levelIndex) const;

    /// How far the overview camera stands back for a level `width` columns wide: 0 up to 3
    /// columns, 1 from 7, linear between.
    static float OverviewDistance(int width);

    /// The folder of the level files, beside the configuration folder of the asset folder.
    static constexpr const char* LEVELS_FOLDER = "levels";

    /// Plays `levels` instead of the files the levels configuration lists (tools, tests, the
    /// level sandbox). Takes effect at once and survives re-initialisation.
    void UseLevels(DataContainers::LevelLibrary levels);

    /// Pieces added to every waypoint and cube of a spawned level (bodies, stars, colliders).
    void SetLevelParts(DataContainers::LevelParts parts) { _parts = std::move(parts); }

protected:
    Engine::AsyncTask<> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    /// The template of the level for `levelIndex`, filling `analytics`.
    Engine::Template GetLevel(int levelIndex, DataContainers::LevelAnalyticsData& analytics);
    /// Whether progress `levelIndex` plays a generated level.
    bool IsGenerated(int levelIndex) const;
    Utilities::GeneratorOptions GeneratorOptionsFor(int levelIndex) const;
    /// Makes the generated level for `levelIndex` into `_generated` on a worker, frames going on
    /// meanwhile; a level made already for that index is kept.
    Engine::AsyncTask<> MakeGeneratedLevel(int levelIndex);
    /// Starts making the level for `levelIndex` in the background when it is a generated one.
    void GenerateAhead(int levelIndex);
    void SpawnPlayer(DataContainers::LevelData& level);
    /// The par of the last shipped level, solved when its file names none.
    int LastShippedPar() const;

    Engine::Ref<MData> _data;
    Engine::Ref<MConfig> _config;
    Engine::Ref<MCamera> _mCamera;
    const Configs::LevelsConfig* _levelsConfig = nullptr;
    DataContainers::LevelLibrary _library;
    bool _levelsGiven = false;
    DataContainers::LevelParts _parts;
    /// The last generated level and the progress index it was made for (-1: none yet).
    DataContainers::LevelDescription _generated;
    int _generatedFor = -1;
    Utilities::BackgroundLevelGenerator _generator;
    /// Cancelled when the manager is disabled, ending loads that wait for the generator.
    Engine::CancellationTokenSource _loadWaits;
    int _loadedIndex = -1;
    Engine::Ref<DataContainers::LevelData> _currentLevel;
    /// A copy, so a later generation or a new level list leaves it as it was spawned.
    std::shared_ptr<const DataContainers::LevelDescription> _currentDescription;
    DataContainers::LevelAnalyticsData _currentLevelAnalyticsData;
};

} // namespace Quillmoor::AppManagers
