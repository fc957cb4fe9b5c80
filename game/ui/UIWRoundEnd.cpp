/*
 * Shows one round outcome and settles it in steps along the window's life: OnShowBegin displays
 * it, OnButtonPressed pays and commits it, and OnHideEnd moves the progress on. These steps read
 * _outcome, so SetData has to come before the showing. The data manager is awaited in OnCreation
 * and tested at each use; without it the window still shows and still leads to the menu.
 */
#include "game/ui/UIWRoundEnd.h"

#include "engine/core/Format.h"
#include "engine/reactive/Observables.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/operations/Operations.h"

#include "game/app_managers/MData.h"
#include "game/app_operations/OpenMainMenuOperation.h"

namespace Quillmoor::UI {

namespace {

// Parts the template left unwired are skipped, here and in SetText.
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetText(const Engine::Ref<Engine::Label>& label, std::string text) {
    if (label) {
        label->SetText(std::move(text));
    }
}

} // namespace

Engine::AsyncTask<> UIWRoundEnd::OnCreation() {
    _data = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MData>();
    if (_parts.winParticles) {
        _parts.winParticles->GetSceneObject().SetActive(_parts.activateParticlesOnWin);
    }
}

Engine::Button* UIWRoundEnd::DefaultFocus() const {
    return (_outcome.victory ? _parts.continueButton : _parts.restartButton).Get();
}

void UIWRoundEnd::OnShowBegin() {
    SetActive(_parts.winVariant, _outcome.victory);
    SetActive(_parts.loseVariant, !_outcome.victory);
    SetText(_parts.rewardText, Engine::Format("+{0}", _outcome.reward));
    // Levels are stored from 0 and shown from 1: a replay of index 4 reads LEVEL 5 whatever the
    // progress is. With neither a replay nor data the label falls back to 1.
    const int32_t shownLevel = _outcome.replayedLevel ? *_outcome.replayedLevel + 1
                               : _data                ? _data->LevelIndicator.Value() + 1
                                                      : 1;
    SetText(_parts.levelText1, Engine::Format("LEVEL {0}", shownLevel));
    SetText(_parts.levelText2, Engine::Format("LEVEL {0}", shownLevel));
    if (_outcome.victory && _parts.activateParticlesOnWin && _parts.winParticles) {
        _parts.winParticles->Play(WIN_PARTICLES);
    }
    SetActive(_parts.withoutAdsWinPart, true);
    SetActive(_parts.withAdsWinPart, false);
    ShowStars();
}

void UIWRoundEnd::ShowStars() {
    for (size_t i = 0; i < _parts.earnedStars.size(); ++i) {
        // With three slots and 2 stars, slots 0 and 1 are filled and slot 2 is outlined. The
        // outlined list may be shorter than the filled one.
        const bool earned = int(i) < _outcome.stars;
        SetActive(_parts.earnedStars[i], earned);
        if (i < _parts.missedStars.size()) {
            SetActive(_parts.missedStars[i], !earned);
        }
    }
}

void UIWRoundEnd::OnShowEnd() {
    BindButtons();
}

void UIWRoundEnd::BindButtons() {
    std::vector<Engine::Observable<Engine::Unit>> clicks;
    for (const Engine::Ref<Engine::Button>& button :
         {_parts.continueButton, _parts.restartButton, _parts.noThanksButton}) {
        if (button) {
            clicks.push_back(button->OnClick().AsObservable());
        }
    }
    // Merged before First(), so one press on any of the buttons ends the stream for the others
    // too. First() on each button separately would let two different buttons pay the reward twice.
    Engine::Observables::Merge(std::move(clicks))
        .First()
        .Subscribe([this] { OnButtonPressed(); })
        .AddTo(ButtonsBindingsDisposables());
}

void UIWRoundEnd::OnButtonPressed() {
    ButtonsBindingsDisposables().Clear();
    if (_outcome.victory && _data) {
        _data->Money.SetValue(_data->Money.Value() + _outcome.reward);
    }
    // A loss pays nothing but is committed all the same.
    if (_data) {
        _data->CommitRoundOutcome(); // the round's outcome reaches disk with the reward just paid
    }
    Bramblekit::Core::OperationsCore::Operations::Run<AppOperations::OpenMainMenuOperation>().Forget();
}

void UIWRoundEnd::OnHideEnd() {
    // Until here the indicator still holds the level just won, which OnShowBegin needs: stepped
    // before the showing, a win on index 4 would read LEVEL 6.
    if (_outcome.victory && !_outcome.replayedLevel && _data) {
        _data->LevelIndicator.SetValue(_data->LevelIndicator.Value() + 1);
    }
}

} // namespace Quillmoor::UI
