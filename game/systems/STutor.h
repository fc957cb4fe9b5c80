// The first-run tutorial: at every round start until it is completed, a finger shows how to tap
// the first rolling cube (the selection step); a tap or a roll of a cube goes on to the flick
// step, where the finger flicks towards that cube. A roll then completes the tutorial for good
// (saved at once); a tap on empty space goes back to the selection step.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/core/ecs/BaseSystem.h"

#include "game/app_managers/MCamera.h"
#include "game/app_managers/MData.h"
#include "game/ui/UIPTutorFinger.h"

namespace Quillmoor::Systems {

class STutor final : public Bramblekit::Core::ECS::BaseSystem {
public:
    /// Real seconds the finger panel waits before each showing of a step's animation.
    static constexpr float APPEAR_DELAY = 0.666f;
    /// Seconds the UI facade waits for the finger panel.
    static constexpr float FINGER_RESOLVE_TIMEOUT = 30.f;
    /// The flick runs from 9 to 3 world units below the cube's body.
    static constexpr float FLICK_START_DEPTH = 9.f;
    static constexpr float FLICK_END_DEPTH = 3.f;

protected:
    Engine::AsyncTask<> OnSystemEnable() override;

private:
    void StartSelectionTutor();
    void StartSwipeTutor();
    /// Hides the finger panel and ends the running step: its loop and its subscriptions.
    void EndStep();
    /// The body of the first rolling cube; null when there is none.
    static Engine::SceneObject* FirstCubeBody();
    Engine::FrameRoutine SelectionLoop(Engine::Ref<Engine::SceneObject> cube);
    Engine::FrameRoutine SwipeLoop(glm::vec3 start, glm::vec3 end);
    /// Runs `loop` on the finger panel, its stop in the step's bag.
    void StartLoop(Engine::FrameRoutine loop);

    Engine::Ref<AppManagers::MData> _mData;
    Engine::Ref<AppManagers::MCamera> _mCamera;
    Engine::Ref<UI::UIPTutorFinger> _uipFinger;
    Engine::DisposableBag _tutorDisposable;
};

} // namespace Quillmoor::Systems
