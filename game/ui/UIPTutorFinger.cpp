/*
 * Builds the finger's animations as frame routines for the caller to run, delegating the stepping
 * to FingerMotion with one shared ease curve. Scene targets pass through ScreenPositionOf, which
 * needs the camera manager fetched at creation. Following an object works differently: AttachTo
 * leaves a subscription in FingerDisposables, which runs until that bag is cleared.
 */
#include "game/ui/UIPTutorFinger.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/reactive/Observables.h"

#include "framework/core/managers/Managers.h"

#include "game/configs/Curves.h"
#include "game/ui/FingerLoop.h"
#include "game/ui/FingerMotion.h"

namespace Quillmoor::UI {

namespace {

/// Where `target` is now; the origin once it is gone.
glm::vec3 WorldPositionOf(const Engine::Ref<Engine::SceneObject>& target) {
    Engine::SceneObject* object = target.Get();
    return object ? object->GetTransform().GetPosition() : glm::vec3(0.f);
}

} // namespace

Engine::AsyncTask<> UIPTutorFinger::OnCreation() {
    _mCamera = Engine::Ref<AppManagers::MCamera>(
        co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MCamera>());
}

glm::vec2 UIPTutorFinger::ScreenPositionOf(glm::vec3 world) const {
    const AppManagers::MCamera* cameras = _mCamera.Get();
    const Engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    const Engine::RectTransform* finger = _finger.Rect();
    const Engine::SceneObject* parent = finger ? finger->GetSceneObject().GetParent() : nullptr;
    const Engine::RectTransform* parentRect = parent ? parent->GetRectTransform() : nullptr;
    // A missing camera, finger rectangle or parent rectangle gives back the finger's own position,
    // so a move built on it stays where it is.
    if (!camera || !parentRect) {
        return _finger.Position();
    }
    const glm::vec2 screen(camera->WorldToScreenPoint(world));
    // Dividing by the screen size makes the result independent of resolution. On a 1920x1080
    // screen the point (960, 270) becomes (0.5, 0.25), which in a 1000x2000 parent is (500, 500).
    const glm::vec2 viewport = screen / glm::vec2(float(Engine::Screen::Width()), float(Engine::Screen::Height()));
    return viewport * parentRect->GetSize();
}

Engine::FrameRoutine UIPTutorFinger::Fade(float targetAlpha, float duration) const {
    // Only a negative duration selects the default of 0.5 seconds; 0 is passed on as it is.
    return FingerMotion::Fade(_finger, targetAlpha, duration < 0.f ? _defaultFadeDuration : duration,
                              Configs::Curves::EaseInOut());
}

Engine::FrameRoutine UIPTutorFinger::Scale(float targetScale, float duration) const {
    return FingerMotion::Scale(_finger, targetScale, duration, Configs::Curves::EaseInOut());
}

Engine::FrameRoutine UIPTutorFinger::Move(glm::vec2 targetPosition, float duration) const {
    return FingerMotion::Move(
        _finger, [targetPosition] { return targetPosition; }, false, duration, Configs::Curves::EaseInOut());
}

Engine::FrameRoutine UIPTutorFinger::MoveByOffset(glm::vec2 offset, float duration) const {
    return FingerMotion::MoveBy(_finger, offset, duration, Configs::Curves::EaseInOut());
}

Engine::FrameRoutine UIPTutorFinger::Move(Engine::Ref<Engine::SceneObject> targetT, float duration, bool movingTarget) {
    // The routine may still be stepped after the panel is gone, so the target lambda checks this
    // reference and then answers with the position the finger had when Move was called.
    const Engine::Ref<UIPTutorFinger> self(this);
    const glm::vec2 fallback = _finger.Position();
    auto target = [self, targetT, fallback] {
        return self ? self->ScreenPositionOf(WorldPositionOf(targetT)) : fallback;
    };
    return FingerMotion::Move(_finger, target, movingTarget, duration, Configs::Curves::EaseInOut());
}

Engine::FrameRoutine UIPTutorFinger::MoveToWorldPos(glm::vec3 targetWorldPos, float duration) {
    const Engine::Ref<UIPTutorFinger> self(this);
    const glm::vec2 fallback = _finger.Position();
    // The world point is fixed and the `false` below stops it being projected again every frame,
    // so a camera that moves meanwhile does not shift the goal.
    auto target = [self, targetWorldPos, fallback] { return self ? self->ScreenPositionOf(targetWorldPos) : fallback; };
    return FingerMotion::Move(_finger, target, false, duration, Configs::Curves::EaseInOut());
}

// Call it once the show has begun: OnShowBegin clears the bag, and with it any following started
// earlier.
void UIPTutorFinger::AttachTo(Engine::Ref<Engine::SceneObject> targetT) {
    // After the late update, where the cameras settle: the finger sits where this frame shows
    // the target.
    Engine::Observables::EveryLateUpdate()
        .Subscribe([this, targetT](int64_t) { _finger.SetPosition(ScreenPositionOf(WorldPositionOf(targetT))); })
        .AddTo(FingerDisposables);
}

Engine::FrameRoutine UIPTutorFinger::Delay(float duration) const {
    return FingerLoop::WaitRealTime(duration);
}

void UIPTutorFinger::HideFinger() {
    // Ends the following as well, so a later Fade brings the finger back where it was left, no
    // longer tied to the target.
    FingerDisposables.Clear();
    _finger.SetAlpha(0.f);
}

} // namespace Quillmoor::UI
