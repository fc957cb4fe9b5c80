// The tutorial's finger panel: a self-dependent panel holding the finger (a hand and its press
// ring), with frame routines that fade, scale and move it and a way to keep it on a scene object.
// Positions are anchored positions in pixels of the finger's parent rectangle from its lower-left
// corner; scene positions map there through the main camera's viewport. All timing is real time,
// so the finger animates while the game is paused.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/FrameRoutine.h"

#include "framework/core/ui/UISelfDependentPanel.h"

#include "game/app_managers/MCamera.h"
#include "game/ui/FingerParts.h"

namespace Quillmoor::UI {

class UIPTutorFinger final : public Bramblekit::Core::UI::UISelfDependentPanel {
public:
    explicit UIPTutorFinger(FingerParts finger) : _finger(std::move(finger)) {}

    /// The per-frame following of AttachTo; cleared when a show begins and when a hide ends.
    Engine::DisposableBag FingerDisposables;

    /// Both images from image 1's opacity to `targetAlpha`; a negative duration takes the default.
    Engine::FrameRoutine Fade(float targetAlpha, float duration = -1.f) const;
    Engine::FrameRoutine Scale(float targetScale, float duration) const;
    Engine::FrameRoutine Move(glm::vec2 targetPosition, float duration) const;
    Engine::FrameRoutine MoveByOffset(glm::vec2 offset, float duration) const;
    /// To where `targetT` is on screen; with `movingTarget` that is looked up again every frame.
    /// A duration of 0 places the finger at once and does not follow.
    Engine::FrameRoutine Move(Engine::Ref<Engine::SceneObject> targetT, float duration, bool movingTarget = false);
    Engine::FrameRoutine MoveToWorldPos(glm::vec3 targetWorldPos, float duration);
    /// Keeps the finger on `targetT` every frame until FingerDisposables is cleared.
    void AttachTo(Engine::Ref<Engine::SceneObject> targetT);
    /// Waits `duration` seconds of real time, at least one frame.
    Engine::FrameRoutine Delay(float duration) const;
    /// Clears FingerDisposables and makes both images transparent at once.
    void HideFinger();

    /// Where the finger goes to sit on `world`: its viewport point through the main camera times
    /// the size of the finger's parent rectangle. The finger's position without a camera.
    glm::vec2 ScreenPositionOf(glm::vec3 world) const;
    const FingerParts& Finger() const { return _finger; }

    static constexpr float DEFAULT_FADE_DURATION = 0.5f;

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override { FingerDisposables.Clear(); }
    void OnHideEnd() override { FingerDisposables.Clear(); }

private:
    FingerParts _finger;
    float _defaultFadeDuration = DEFAULT_FADE_DURATION;
    Engine::Ref<AppManagers::MCamera> _mCamera;
};

} // namespace Quillmoor::UI
