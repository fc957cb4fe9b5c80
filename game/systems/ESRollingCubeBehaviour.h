// The rolling cubes: selecting a cube by tap, rolling it by flick (on the cube or on the camera's
// flick catcher), the rules that allow a roll, the roll animations, the passability that follows
// the face on top, and the reset that rolls every recorded move back.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

#include "framework/core/ecs/OnEntitySystem.h"
#include "framework/utilities/Int2.h"

#include "game/components/CGridElement.h"
#include "game/components/CRollingCube.h"
#include "game/components/LevelMaterials.h"
#include "game/data_containers/LevelData.h"

namespace Quillmoor::AppManagers {
class MCamera;
class MConfig;
class MWorld;
} // namespace Quillmoor::AppManagers

namespace Quillmoor::Systems {

class ESRollingCubeBehaviour final : public Bramblekit::Core::ECS::OnEntitySystem {
public:
    explicit ESRollingCubeBehaviour(Components::LevelMaterials materials) : _materials(std::move(materials)) {}

    static constexpr float ROLL_SECONDS = 0.5f;
    static constexpr float RESET_ROLL_SECONDS = 0.075f;
    static constexpr float SELECTION_SECONDS = 0.175f;
    static constexpr float SELECTION_GROWTH = 0.15f;

    /// A flick's grid direction: the screen direction (left, right, up, down, in that order)
    /// closest to the movement; on a tie the later one.
    static Bramblekit::Utilities::Int2 FlickDirection(glm::vec2 delta);

protected:
    void Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const override;
    Engine::AsyncTask<> OnSystemEnable() override;
    void OnEntityRegistered(Bramblekit::Core::ECS::Entity& entity) override;

private:
    void HandleTap(const Components::CRollingCube* cube);
    void SetSelection(Bramblekit::Core::ECS::Entity& entity, Components::CRollingCube& cube, bool selected);
    void HoldWhileSelected(Bramblekit::Core::ECS::Entity& entity, Components::CRollingCube& cube,
                           Engine::Disposable handle);
    void BindSelectionInput(Bramblekit::Core::ECS::Entity& entity, Components::CRollingCube& cube);
    void ShowSelectionLook(Components::CRollingCube& cube, bool selected) const;
    void FadeSelectionIn(Bramblekit::Core::ECS::Entity& entity, Components::CRollingCube& cube);
    void HandleFlick(const Engine::PointerEventData& pointer, Bramblekit::Core::ECS::Entity& entity);
    void TryRollElement(Bramblekit::Core::ECS::Entity& entity, Bramblekit::Utilities::Int2 dir);
    void RollCube(Components::CGridElement& element, Components::CRollingCube& cube, Bramblekit::Utilities::Int2 dir);
    void ResetLevel();
    void DeselectAll() { HandleTap(nullptr); }
    DataContainers::LevelData* Level() const;

    Components::LevelMaterials _materials;
    Engine::Ref<AppManagers::MCamera> _mCamera;
    Engine::Ref<AppManagers::MWorld> _mWorld;
    Engine::Ref<AppManagers::MConfig> _mConfig;
    /// Stack room for the cube list a tap walks: 32 handles.
    static constexpr size_t TAP_COPY_BYTES = 32 * sizeof(Engine::Ref<Components::CRollingCube>);

    bool _cubeMoving = false;
    bool _playerMoving = false;
};

} // namespace Quillmoor::Systems
