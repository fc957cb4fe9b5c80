// The rolling cubes: selecting a cube by tap, rolling it by flick (on the cube or on the camera's
// flick catcher, or by keys), the rules that allow a roll, the roll animations, the passability
// that follows the face on top, the reset that rolls every recorded move back, and undo and redo
// of single rolls.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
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
    static constexpr float UNDO_ROLL_SECONDS = 0.2f;
    static constexpr float SELECTION_SECONDS = 0.175f;
    static constexpr float SELECTION_GROWTH = 0.15f;

    /// A flick's grid direction: the screen direction (left, right, up, down, in that order)
    /// closest to the movement; on a tie the later one.
    static Bramblekit::Utilities::Int2 FlickDirection(glm::vec2 delta);

    /// Moves the selection `step` cubes along the cubes in reading order (top row first, left to
    /// right); with none selected, +1 selects the first and -1 the last.
    void SelectNextCube(int step);
    /// Rolls the selected cube toward `dir` as a flick would; with none selected, selects a cube
    /// instead (the first for right and down, the last for left and up).
    void RollSelectedCube(Bramblekit::Utilities::Int2 dir);
    /// The selected cube, or null.
    static Components::CRollingCube* SelectedCube();
    /// Takes the last roll back: the cube rolls back to its cell and the character, its waypoint
    /// and the stars that roll's walk picked up are put back. False when there is none.
    bool UndoRoll();
    /// Makes the last roll taken back again, while no roll or walk plays. False when it did not.
    bool RedoRoll();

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
    /// The cube a pointer on `hit` reaches: cubes on one cell overlap on screen, and the one the
    /// grid shows there (the last to roll in) is the one on top.
    Bramblekit::Core::ECS::Entity& PointedCube(Bramblekit::Core::ECS::Entity& hit) const;
    /// Whether another cube stands on `element`'s cell while the grid does not show `element`:
    /// such a cube stays where it is until it is alone.
    bool IsCovered(const Components::CGridElement& element) const;
    /// A roll the player made (not a redo): it clears the rolls that could be redone.
    void PlayerRoll(Components::CGridElement& element, Components::CRollingCube& cube, Bramblekit::Utilities::Int2 dir);
    bool TryRollElement(Components::CGridElement& element, Components::CRollingCube& cube,
                        Bramblekit::Utilities::Int2 dir);
    void RollCube(Components::CGridElement& element, Components::CRollingCube& cube, Bramblekit::Utilities::Int2 dir);
    DataContainers::TurnStartState CaptureTurnStart(const DataContainers::LevelData& level) const;
    /// Ends every roll at once, deselects and frames the level: what a reset and an undo start with.
    void StopRollsForRollBack(const DataContainers::LevelData& level);
    /// Puts the turn's element back on its start cell; the returned stream turns its cube back.
    static Engine::Observable<Engine::Unit> TakeBack(const DataContainers::PlayerMoveAction& turn, float seconds);
    void UnlockAfterRollBack();
    void ResetLevel();
    /// Cubes in reading order.
    static std::vector<Engine::Ref<Components::CRollingCube>> CubesInOrder();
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
