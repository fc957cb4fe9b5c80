// Keeps the round in progress in the player's store: after every roll, walk, undo and reset of a
// running round the board's record is written (in the frame's update, once every system has
// reacted to the change), and when the round ends or is left for the menu it is deleted. At
// start-up, `Resume` puts a kept record back on the level loaded behind the menu.
#pragma once

#include "engine/core/Ref.h"

#include "framework/core/ecs/BaseSystem.h"

namespace Quillmoor::AppManagers {
class MData;
class MWorld;
} // namespace Quillmoor::AppManagers

namespace Quillmoor::Systems {

class SRoundKeeper final : public Bramblekit::Core::ECS::BaseSystem {
public:
    /// Makes the kept round's rolls on the level on screen when the record names that level; a
    /// record of another level is deleted, and one that names it but does not fit it (the level
    /// file changed) is deleted with one warning. True when rolls were put back.
    static bool Resume(AppManagers::MData& data, AppManagers::MWorld& world);

protected:
    Engine::AsyncTask<> OnSystemEnable() override;
    void OnSystemUpdate() override;

private:
    void Keep();
    /// Stops keeping the round that stopped (finished or left) and deletes its record.
    void Forget();

    Engine::Ref<AppManagers::MData> _data;
    Engine::Ref<AppManagers::MWorld> _world;
    bool _roundRunning = false;
    bool _changed = false;
    bool _walking = false;
};

} // namespace Quillmoor::Systems
