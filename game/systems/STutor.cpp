/*
 * Runs the tutorial as two steps that hand over to each other through events. The bag
 * _tutorDisposable holds the running step's finger loop and its subscriptions, so clearing it ends
 * the step as a whole. A step clears the bag, starts its loop and then subscribes to the events
 * that lead on or back. OnSystemEnable subscribes to RoundStarted last, once the data, camera and
 * panel are resolved, because the steps read _mData without a check.
 */
#include "game/systems/STutor.h"

#include "engine/reactive/FrameRoutineRunner.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/UIM.h"

#include "game/Events.h"
#include "game/components/CRollingCube.h"

namespace Quillmoor::Systems {

using Bramblekit::Core::ManagersCore::Managers;

namespace {

constexpr glm::vec3 WORLD_UP{0.f, 1.f, 0.f};

} // namespace

Engine::AsyncTask<> STutor::OnSystemEnable() {
    _mData = Engine::Ref<AppManagers::MData>(co_await Managers::ResolveAsync<AppManagers::MData>());
    _mCamera = Engine::Ref<AppManagers::MCamera>(co_await Managers::ResolveAsync<AppManagers::MCamera>());
    _uipFinger = Engine::Ref<UI::UIPTutorFinger>(
        co_await Bramblekit::Core::UI::UIM::ResolveUIEntityAsync<UI::UIPTutorFinger>(FINGER_RESOLVE_TIMEOUT));
    if (!_mData || !_mCamera || !_uipFinger) {
        LogError("The tutorial needs the player data, the camera manager and the finger panel; it will not run.");
        co_return;
    }
    // The running step ends with the system.
    Engine::Disposable::Create([this] { _tutorDisposable.Clear(); }).AddTo(LifetimeDisposables());
    // A tutorial completed earlier gets no subscription at all. One completed during this run
    // keeps its subscription, which is why the steps test the flag again.
    if (!_mData->TutorialCompleted.Value()) {
        Events::RoundStarted.Subscribe([this] { StartSelectionTutor(); }).AddTo(LifetimeDisposables());
    }
}

Engine::SceneObject* STutor::FirstCubeBody() {
    const auto& cubes = Components::CRollingCube::GetAllComponents();
    return cubes.Count() > 0 ? cubes[0]->OffsetTrans.Get() : nullptr;
}

// The hiding is started and not waited for, so the next step can begin in the same call.
void STutor::EndStep() {
    if (UI::UIPTutorFinger* finger = _uipFinger.Get()) {
        finger->Hide(true).Forget();
    }
    _tutorDisposable.Clear();
}

void STutor::StartLoop(Engine::FrameRoutine loop) {
    // Run on the panel, so the loop ends with it; the bag ends it with this system.
    if (UI::UIPTutorFinger* finger = _uipFinger.Get()) {
        Engine::StartRoutine(*finger, std::move(loop)).AsDisposable().AddTo(_tutorDisposable);
    }
}

// Needs _mData to be resolved. The step watches both a click and a move, because a cube may be
// rolled without a separate tap being seen first; either leads to the flick step.
void STutor::StartSelectionTutor() {
    if (_mData->TutorialCompleted.Value()) {
        return;
    }
    // A round that starts while a step still runs begins afresh rather than running two loops.
    _tutorDisposable.Clear();
    StartLoop(SelectionLoop(Engine::Ref<Engine::SceneObject>(FirstCubeBody())));
    const auto toSwipe = [this] {
        EndStep();
        StartSwipeTutor();
    };
    Events::CubeClicked.Subscribe(toSwipe).AddTo(_tutorDisposable);
    Events::CubeMoved.Subscribe(toSwipe).AddTo(_tutorDisposable);
}

void STutor::StartSwipeTutor() {
    if (_mData->TutorialCompleted.Value()) {
        return;
    }
    _tutorDisposable.Clear();
    Engine::SceneObject* cube = FirstCubeBody();
    // The position is read once, so the flick does not follow the cube; a move ends the step
    // anyway. With the body at height 0.5 the finger goes from -8.5 up to -2.5. Without a cube the
    // path is laid out from the world origin.
    const glm::vec3 position = cube ? cube->GetTransform().GetPosition() : glm::vec3(0.f);
    StartLoop(SwipeLoop(position - FLICK_START_DEPTH * WORLD_UP, position - FLICK_END_DEPTH * WORLD_UP));
    Events::CubeMoved
        .Subscribe([this] {
            // Once the flag is true both start methods return at once, so later round starts in
            // the same run show nothing.
            EndStep();
            _mData->TutorialCompleted.SetValue(true);
        })
        .AddTo(_tutorDisposable);
    if (AppManagers::MCamera* cameras = _mCamera.Get()) {
        cameras->OnCaughtTap
            .Subscribe([this](const Engine::PointerEventData&) {
                // The flag is still false here, so the selection step does start; its own
                // subscriptions replace the ones just cleared.
                EndStep();
                StartSelectionTutor();
            })
            .AddTo(_tutorDisposable);
    }
}

// Each step is made before it is yielded: GCC destroys the temporaries of a co_yield twice.
Engine::FrameRoutine STutor::SelectionLoop(Engine::Ref<Engine::SceneObject> cube) {
    for (;;) {
        UI::UIPTutorFinger* finger = _uipFinger.Get(); // alive while the loop runs on it
        co_yield finger->Delay(APPEAR_DELAY);
        // The finger is shrunk to nothing before it is shown and grows only after the jump, so it
        // is not seen at the place where the last pass left it. The scales 1.25, 0.85 and 1 then
        // mimic a lift, a press and a release.
        co_yield finger->Scale(0.f, 0.01f);
        finger->Show(true).Forget();
        Engine::FrameRoutine jump = finger->Move(cube, 0.f, true);
        co_yield std::move(jump);
        co_yield finger->Scale(1.f, 0.35f);
        co_yield finger->Delay(0.25f);
        co_yield finger->Scale(1.25f, 0.35f);
        co_yield finger->Scale(0.85f, 0.25f);
        co_yield finger->Scale(1.f, 0.3f);
        co_yield finger->Delay(0.5f);
        co_yield finger->Scale(0.f, 0.35f);
    }
}

// Has no end of its own: it repeats until the bag is cleared or the panel it runs on goes.
Engine::FrameRoutine STutor::SwipeLoop(glm::vec3 start, glm::vec3 end) {
    for (;;) {
        UI::UIPTutorFinger* finger = _uipFinger.Get(); // alive while the loop runs on it
        co_yield finger->Delay(APPEAR_DELAY);
        co_yield finger->Scale(0.f, 0.01f);
        finger->Show(true).Forget();
        co_yield finger->MoveToWorldPos(start, 0.f);
        co_yield finger->Scale(1.f, 0.35f);
        co_yield finger->Delay(0.2f);
        // The finger stays at the pressed size of 0.85 during the whole move to the end point, so
        // it reads as a drag, and it vanishes there without growing back.
        co_yield finger->Scale(0.85f, 0.15f);
        co_yield finger->MoveToWorldPos(end, 0.35f);
        co_yield finger->Delay(0.3f);
        co_yield finger->Scale(0.f, 0.35f);
    }
}

} // namespace Quillmoor::Systems
