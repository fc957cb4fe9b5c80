// Keeps the level's cell array in step with every grid element: when an element's GridPosition
// changes, its new slot is written first and then the slot it left is cleared (unless it shows
// another element by then), at once, before any animation runs. An element moved before this
// system registered it (a kept round put back as its level loads) is moved in the array then.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/core/ecs/OnComponentSystem.h"

#include "game/components/CGridElement.h"

namespace Quillmoor::AppManagers {
class MWorld;
}

namespace Quillmoor::Systems {

// Written on the per-component system base, which the framework keeps for such systems.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class CSGridElementBehaviour final : public Bramblekit::Core::ECS::OnComponentSystem<Components::CGridElement> {
#pragma GCC diagnostic pop
protected:
    Engine::AsyncTask<> OnSystemEnable() override;
    void OnComponentRegistered(Components::CGridElement& element) override;

private:
    void OnMoved(Components::CGridElement& element, Bramblekit::Utilities::Int2 cell);

    Engine::Ref<AppManagers::MWorld> _mWorld;
};

} // namespace Quillmoor::Systems
