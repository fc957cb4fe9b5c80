#include "game/systems/CSGridElementBehaviour.h"

#include "engine/reactive/Observable.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MWorld.h"

namespace Quillmoor::Systems {

using Bramblekit::Utilities::Int2;

Engine::AsyncTask<> CSGridElementBehaviour::OnSystemEnable() {
    _mWorld = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MWorld>();
}

void CSGridElementBehaviour::OnComponentRegistered(Components::CGridElement& element) {
    const Int2 now = element.GridPosition.Value();
    if (element.TempPreviousPosition != Int2{-1, -1} && element.TempPreviousPosition != now) {
        OnMoved(element, now); // it moved while no one watched: the array still shows it where it was
    }
    element.TempPreviousPosition = now;
    Engine::Ref<Components::CGridElement> ref(&element);
    Engine::Ref<CSGridElementBehaviour> self(this);
    // Later changes only: the value current at subscription is skipped.
    element.GridPosition.AsObservable()
        .Skip(1)
        .Subscribe([self, ref](const Int2& cell) {
            if (self && ref) {
                self->OnMoved(*ref.Get(), cell);
            }
        })
        .AddTo(element.GetSceneObject());
}

void CSGridElementBehaviour::OnMoved(Components::CGridElement& element, Int2 cell) {
    DataContainers::LevelData* level = _mWorld ? _mWorld->CurrentLevel.Value().Get() : nullptr;
    if (level == nullptr || !cell.CheckIfInBounds(level->LevelSize)) {
        return;
    }
    level->Grid[cell.ToInt(level->LevelSize)] = &element;
    if (element.TempPreviousPosition != Int2{-1, -1} &&
        element.TempPreviousPosition.CheckIfInBounds(level->LevelSize)) {
        // Elements moved before registration are put in one by one: one of them may already
        // stand on the cell this one left.
        auto& left = level->Grid[element.TempPreviousPosition.ToInt(level->LevelSize)];
        if (left.Get() == &element) {
            left = nullptr;
        }
    }
    element.TempPreviousPosition = cell;
}

} // namespace Quillmoor::Systems
