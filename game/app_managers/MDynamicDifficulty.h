// Keeps the player's difficulty following their streaks: a long enough run of won rounds raises
// it by one, a long enough run of lost rounds lowers it by one, within the configured bounds.
// The difficulty starts at 0 at every launch; the streak counters are stored with the player.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/core/managers/Manager.h"

#include "game/configs/DynamicDifficultyConfig.h"

namespace Quillmoor::AppManagers {

class MData;

class MDynamicDifficulty : public Bramblekit::Core::ManagersCore::Manager<MDynamicDifficulty> {
public:
    explicit MDynamicDifficulty(const Configs::DynamicDifficultyConfig* config) : _difConfig(config) {}

protected:
    /// Without a configuration asset: one error line and an aborted registration. Otherwise
    /// resolves MData and follows every finished round for the manager's enabled lifetime.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void AdjustDifficulty(bool roundWon);
    void IncreaseDifficulty();
    void DecreaseDifficulty();

    Engine::Ref<const Configs::DynamicDifficultyConfig> _difConfig;
    Engine::Ref<MData> _data;
};

} // namespace Quillmoor::AppManagers
