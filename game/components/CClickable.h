// Turns taps on a pointer target into a signal an ECS system can observe.
#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/Signal.h"
#include "engine/ui/PointerEventData.h"

#include "framework/core/ecs/EntityComponent.h"
#include "framework/utilities/Triggerable.h"

namespace Quillmoor::Components {

class CClickable final : public Bramblekit::Core::ECS::EntityComponent<CClickable> {
public:
    explicit CClickable(Bramblekit::Utilities::Triggerable* triggerable) : _triggerable(triggerable) {}

    Engine::Signal<Engine::PointerEventData> OnClicked;

protected:
    void OnComponentCreation() override;

private:
    Engine::Ref<Bramblekit::Utilities::Triggerable> _triggerable;
};

} // namespace Quillmoor::Components
