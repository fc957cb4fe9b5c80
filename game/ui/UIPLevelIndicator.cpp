#include "game/ui/UIPLevelIndicator.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MData.h"
#include "game/ui/UILabelBinding.h"

namespace Quillmoor::UI {

Engine::AsyncTask<> UIPLevelIndicator::OnCreation() {
    _data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
}

void UIPLevelIndicator::OnShowBegin() {
    // Without player data in time the label keeps its authored text.
    if (AppManagers::MData* data = _data.Get()) {
        UILabelBinding::Follow(data->LevelIndicator, _currentLevelText, FORMAT, 1, ShowtimeDisposables());
    }
}

} // namespace Quillmoor::UI
