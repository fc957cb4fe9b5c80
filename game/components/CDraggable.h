// Turns drags on a pointer target into signals, and says whether a drag is under way.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/PointerEventData.h"

#include "framework/core/ecs/EntityComponent.h"
#include "framework/utilities/Triggerable.h"

namespace Quillmoor::Components {

class CDraggable final : public Bramblekit::Core::ECS::EntityComponent<CDraggable> {
public:
    explicit CDraggable(Bramblekit::Utilities::Triggerable* triggerable) : _triggerable(triggerable) {}

    bool IsDragging = false;
    Engine::Signal<Engine::PointerEventData> OnDragStarted;
    Engine::Signal<Engine::PointerEventData> OnDragged;
    Engine::Signal<Engine::PointerEventData> OnDragEnded;

protected:
    void OnComponentCreation() override;

private:
    Engine::Ref<Bramblekit::Utilities::Triggerable> _triggerable;
};

} // namespace Quillmoor::Components
