// A figure-eight hint: while enabled, the finger's anchored position follows a lemniscate of
// Bernoulli, set on every frame (the first at once) from the scaled game time.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::UI {

class UIElementTutor8 final : public Bramblekit::Utilities::MBWithLog {
public:
    /// `lemniscateRadius` in UI pixels, default 200; `heightCoef` stretches y, default 1;
    /// `speedCoef` scales time, default 2.
    explicit UIElementTutor8(Engine::Ref<Engine::SceneObject> finger, float lemniscateRadius = 200.f,
                             float heightCoef = 1.f, float speedCoef = 2.f)
        : _fingerRT(std::move(finger)), _lemniscateRadius(lemniscateRadius), _heightCoef(heightCoef),
          _speedCoef(speedCoef) {}

    /// The point of the curve at parameter `t`.
    glm::vec2 PointAt(float t) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Place();

    Engine::Ref<Engine::SceneObject> _fingerRT;
    float _lemniscateRadius;
    float _heightCoef;
    float _speedCoef;
    Engine::DisposableBag _tutorDisposables;
};

} // namespace Quillmoor::UI
