/*
 * Turns the stored zero-based level into the two numbers shown; creation fetches the data manager
 * they are read from and switches the percentage text on or off.
 */
#include "game/ui/UIPRoundProgress.h"

#include "engine/core/Format.h"
#include "engine/core/SceneObject.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MData.h"

namespace Quillmoor::UI {

Engine::AsyncTask<> UIPRoundProgress::OnCreation() {
    if (_parts.progressText) {
        _parts.progressText->GetSceneObject().SetActive(_parts.withText);
    }
    _data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
}

void UIPRoundProgress::OnShowBegin() {
    // Without the data the level counts as 0 and the labels read 1 and 2; a stored 4 gives 5 and
    // 6.
    const int32_t level = _data ? _data->Level.Value() : 0;
    if (_parts.currentLevelText) {
        _parts.currentLevelText->SetText(Engine::Format("{0}", level + 1));
    }
    if (_parts.nextLevelText) {
        _parts.nextLevelText->SetText(Engine::Format("{0}", level + 2));
    }
}

} // namespace Quillmoor::UI
