// A rolling cube's parts: the moving body and the object that follows it, the selection cube, the
// frame and face renderers, one marker per face (active exactly when that face is walkable), the
// camera shake of a roll, the marks of hidden walkable faces, and the cube's selection and up-face
// state.
#pragma once

#include <array>
#include <vector>

#include "engine/camera_rig/ImpulseSource.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/ObservableValue.h"
#include "engine/render/MeshRenderer.h"

#include "framework/core/ecs/EntityComponent.h"

#include "game/components/CubeSides.h"

namespace Quillmoor::Components {

class CRollingCube final : public Bramblekit::Core::ECS::EntityComponent<CRollingCube> {
public:
    /// The face markers in the order the up-face detection walks them.
    using SideDictionary = std::array<std::pair<Components::CubeSides, Engine::Ref<Engine::SceneObject>>, 6>;

    /// The visible, moving body; the roll animations move and turn it.
    Engine::Ref<Engine::SceneObject> OffsetTrans;
    /// Moved to the body's position (not its rotation) after every animation step.
    Engine::Ref<Engine::SceneObject> FollowTrans;
    /// Shown while the cube is selected.
    Engine::Ref<Engine::SceneObject> SelectionCubeParent;
    /// The selection marker, scaled up when the cube is selected.
    Engine::Ref<Engine::SceneObject> SelectionCube;
    Engine::Ref<Engine::MeshRenderer> FrameRenderer;
    std::vector<Engine::Ref<Engine::MeshRenderer>> SideRenderers;
    /// One marker per face, 0.45 units from the centre toward it.
    SideDictionary Sides;
    /// Marks on the top of the cube (under FollowTrans, so they never turn) for walkable faces the
    /// camera cannot see; hidden while the cube rolls.
    Engine::Ref<Engine::SceneObject> HiddenPathMarks;
    /// A stub toward each side whose face is walkable: +x, -x, +z, -z in the world.
    std::array<Engine::Ref<Engine::SceneObject>, 4> SideStubs;
    /// Shown when the face underneath is walkable.
    Engine::Ref<Engine::SceneObject> BottomMark;
    /// Shown while a hint names this cube: a glow around the body, and an arrow on its top (under
    /// FollowTrans) that points +x until turned toward the hinted roll.
    Engine::Ref<Engine::SceneObject> HintGlow;
    Engine::Ref<Engine::SceneObject> HintArrow;
    /// Shaken at the end of each roll.
    Engine::Ref<Engine::ImpulseSource> ImpulseSource;
    Engine::ObservableValue<bool> Selected{false};
    Engine::ObservableValue<Components::CubeSides> UpFacingSide{Components::CubeSides::Top};
    /// Holds the running roll animation.
    Engine::DisposableBag RollDisposable;
    /// Holds what exists only while the cube is selected.
    Engine::DisposableBag SelectedLogicDisposable;

    /// The marker object of `side`, or null.
    Engine::SceneObject* SideMarker(Components::CubeSides side) const;
};

} // namespace Quillmoor::Components
