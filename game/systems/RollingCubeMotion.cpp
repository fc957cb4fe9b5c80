#include "game/systems/RollingCubeMotion.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Time.h"

namespace Quillmoor::Systems {

using Bramblekit::Utilities::Int2;
using Components::CRollingCube;

struct RollingCubeMotion::Roll {
    Engine::Ref<CRollingCube> cube;
    glm::vec3 target; // the body's centre on the new cell
    glm::vec3 pivot;  // a point on the edge it turns over
    glm::vec3 axis;
    glm::vec3 step; // the roll direction in the world
};

namespace {

void Follow(CRollingCube& cube) {
    if (cube.FollowTrans && cube.OffsetTrans) {
        cube.FollowTrans->GetTransform().SetPosition(cube.OffsetTrans->GetTransform().GetPosition());
    }
}

} // namespace

Engine::FrameRoutine RollingCubeMotion::Turn(Roll& roll, float duration, float degreesPerDuration) {
    float t = 0.f;
    while (t < 1.f) {
        CRollingCube* cube = roll.cube.Get();
        if (cube == nullptr || !cube->OffsetTrans) {
            co_return;
        }
        const float step = Engine::Time::DeltaTime() / duration;
        // The last step turns only what is left: a frame longer than a short turn (a reset's
        // back-roll) would otherwise carry the body past the next right angle before the snap.
        const float turned = std::min(step, 1.f - t);
        t += step;
        cube->OffsetTrans->GetTransform().RotateAround(roll.pivot, roll.axis, degreesPerDuration * turned);
        Follow(*cube);
        co_yield Engine::RoutineWait::NextFrame();
    }
}

RollingCubeMotion::Roll RollingCubeMotion::MakeRoll(Engine::Ref<CRollingCube> cube, Int2 dir) {
    const glm::vec3 body = cube->OffsetTrans->GetTransform().GetPosition();
    const glm::vec3 step(float(dir.x), 0.f, float(dir.y));
    return Roll{cube,
                {std::floor(body.x + dir.x) + 0.5f, 0.5f, std::floor(body.z + dir.y) + 0.5f},
                body + glm::vec3(0.f, -0.5f, 0.f) + 0.5f * step,
                glm::cross(step, glm::vec3(0.f, 1.f, 0.f)),
                step};
}

Engine::FrameRoutine RollingCubeMotion::AnimateRollCube(Engine::Ref<CRollingCube> cube, Int2 dir, float duration,
                                                        std::function<void()> onReached) {
    if (!cube || !cube->OffsetTrans) {
        co_return;
    }
    Roll roll = MakeRoll(cube, dir);
    co_yield Turn(roll, duration, -90.f);
    if (!cube) {
        co_return;
    }
    Snap(*cube.Get(), roll.target);
    if (onReached) {
        onReached();
    }
}

Engine::FrameRoutine RollingCubeMotion::AnimateRollAndShakeCube(Engine::Ref<CRollingCube> cube, Int2 dir,
                                                                float duration, std::function<void()> onReached) {
    if (!cube || !cube->OffsetTrans) {
        co_return;
    }
    Roll wobble = MakeRoll(cube, dir);
    co_yield AnimateRollCube(cube, dir, duration, std::move(onReached));
    if (!cube) {
        co_return;
    }
    // The wobble tips over the far bottom edge at the roll's rate of turn.
    wobble.pivot += wobble.step;
    const float wobbleDuration = WOBBLE_SHARE * duration;
    const float perWobble = WOBBLE_DEGREES * WOBBLE_SHARE;
    co_yield Turn(wobble, wobbleDuration, -perWobble);
    co_yield Turn(wobble, wobbleDuration, perWobble);
    if (cube) {
        Snap(*cube.Get(), wobble.target);
    }
}

void RollingCubeMotion::Snap(CRollingCube& cube, glm::vec3 target) {
    Place(cube, target, SnapRotation(cube.OffsetTrans->GetTransform().GetLocalRotation()));
}

void RollingCubeMotion::Place(CRollingCube& cube, glm::vec3 target, glm::quat rotation) {
    Engine::Transform& body = cube.OffsetTrans->GetTransform();
    body.SetPosition(target);
    body.SetLocalRotation(rotation);
    Follow(cube);
    cube.UpFacingSide.SetValue(GetUpFacingSide(cube));
}

Engine::Disposable RollingCubeMotion::FinishOnDispose(Engine::Ref<CRollingCube> cube, Int2 dir) {
    if (!cube || !cube->OffsetTrans) {
        return {};
    }
    const Roll roll = MakeRoll(cube, dir);
    const glm::quat end = SnapRotation(glm::angleAxis(glm::radians(-90.f), glm::normalize(roll.axis)) *
                                       cube->OffsetTrans->GetTransform().GetLocalRotation());
    return Engine::Disposable::Create([cube, target = roll.target, end] {
        if (cube && cube->OffsetTrans) {
            Place(*cube.Get(), target, end);
        }
    });
}

glm::quat RollingCubeMotion::SnapRotation(glm::quat rotation) {
    // Round the rotation matrix, not the Euler angles: near x = +-90 degrees Euler angles are
    // ill-defined, and rounding them one by one can land on another orientation.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    glm::mat3 snapped(0.f);
    bool usedRow[3] = {false, false, false};
    for (int column = 0; column < 2; ++column) {
        int best = -1;
        for (int row = 0; row < 3; ++row) {
            if (!usedRow[row] && (best < 0 || std::abs(m[column][row]) > std::abs(m[column][best]))) {
                best = row;
            }
        }
        usedRow[best] = true;
        snapped[column][best] = m[column][best] < 0.f ? -1.f : 1.f;
    }
    // The third axis follows from the first two, so the result is always a proper rotation.
    snapped[2] = glm::cross(snapped[0], snapped[1]);
    return glm::normalize(glm::quat_cast(snapped));
}

Components::CubeSides RollingCubeMotion::GetUpFacingSide(const CRollingCube& cube) {
    const float base = cube.GetTransform().GetPosition().y;
    for (const auto& [side, marker] : cube.Sides) {
        if (!marker) {
            continue;
        }
        const float height = marker->GetTransform().GetPosition().y - base;
        const float tolerance =
            std::max(1e-6f * std::max(std::abs(height), MARKER_HEIGHT), 8.f * std::numeric_limits<float>::denorm_min());
        if (std::abs(height - MARKER_HEIGHT) <= tolerance) {
            return side;
        }
    }
    return Components::CubeSides::Top;
}

} // namespace Quillmoor::Systems
