// Drives the stars of the waypoint cubes: a star spins while it waits, is picked up once when
// something touches it (a particle burst and a short scale animation, then hidden), and comes
// back on a level reset, or when the roll whose walk picked it up is taken back.
#pragma once

#include "engine/animation/AnimationCurve.h"

#include "framework/core/ecs/OnEntitySystem.h"

#include "game/components/CWaypointCube.h"

namespace Quillmoor::Systems {

class ESWaypointCubeBehaviour final : public Bramblekit::Core::ECS::OnEntitySystem {
public:
    explicit ESWaypointCubeBehaviour(Engine::AnimationCurve starCollectionScaleCurve)
        : _starCollectionScaleCurve(std::move(starCollectionScaleCurve)) {}

    static constexpr float PICKUP_SECONDS = 0.25f;

protected:
    void Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const override;
    void OnEntityRegistered(Bramblekit::Core::ECS::Entity& entity) override;

private:
    void ShowStar(Components::CWaypointCube& cube, Bramblekit::Core::ECS::Entity& entity, bool collected);
    void AnimatePickup(Components::CWaypointCube& cube);
    void PutStarBack(Components::CWaypointCube& cube, Bramblekit::Core::ECS::Entity& entity);

    Engine::AnimationCurve _starCollectionScaleCurve;
};

} // namespace Quillmoor::Systems
