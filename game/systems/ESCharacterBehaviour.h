// The character's walk: after every finished roll it searches a path from its waypoint to the
// next one and, if there is one, walks it tile by tile; the last waypoint wins the round. A level
// reset puts it back on the first waypoint, an undone roll where it stood before that roll. A
// character put back from a round kept mid-walk sets off again when the round starts.
#pragma once

#include <vector>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/core/ecs/OnEntitySystem.h"

#include "game/components/CPlayer.h"
#include "game/data_containers/LevelData.h"
#include "game/utilities/GridPathFinder.h"

namespace Quillmoor::AppManagers {
class MCamera;
class MConfig;
class MWorld;
} // namespace Quillmoor::AppManagers

namespace Quillmoor::Systems {

class ESCharacterBehaviour final : public Bramblekit::Core::ECS::OnEntitySystem {
public:
    /// Added to a cell's (x, 0, y) for the character's position on it.
    static constexpr glm::vec3 OFFSET{0.5f, 1.f, 0.5f};

protected:
    void Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const override;
    Engine::AsyncTask<> OnSystemEnable() override;
    void OnEntityRegistered(Bramblekit::Core::ECS::Entity& entity) override;

private:
    void TryToWalk(Bramblekit::Core::ECS::Entity& entity);
    void Arrive(Bramblekit::Core::ECS::Entity& entity);
    void ResetCharacter(Components::CPlayer& player);
    static void PutBack(Components::CPlayer& player, const DataContainers::TurnStartState& before);
    /// The walk, then the arrival step; runs on this system, so it stops if the system goes.
    Engine::FrameRoutine WalkThenArrive(Engine::Ref<Engine::SceneObject> character,
                                        std::vector<Bramblekit::Utilities::Int2> path,
                                        Engine::Ref<Bramblekit::Core::ECS::Entity> walker);
    Engine::FrameRoutine AnimateMoving(Engine::Ref<Engine::SceneObject> character,
                                       std::vector<Bramblekit::Utilities::Int2> path) const;
    float TimePerTileRun() const;

    Engine::Ref<DataContainers::LevelData> _curLevel;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MConfig> _mConfig;
    Engine::Ref<AppManagers::MCamera> _mCamera;
    Utilities::GridPathFinder _pathFinder;
};

} // namespace Quillmoor::Systems
