/*
 * Turns clicks into global signals, and turns those signals and the level's data back into what
 * the window shows. The buttons do not touch the board themselves. Subscriptions sit in three
 * bags: one for the buttons, one for the showing, and _levelBindings, which FollowLevel empties
 * whenever the current level changes. _roundRunning is set at each showing and cleared by
 * RoundFinished; it gates undo, redo, hint and the pause panel.
 */
#include "game/ui/UIWGameplay.h"

#include "engine/core/Format.h"

#include "framework/core/extensions/IObservableExtension.h"
#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_managers/MWorld.h"
#include "game/data_containers/LevelData.h"
#include "game/ui/UIPPause.h"

namespace Quillmoor::UI {

std::string UIWGameplay::MovesText(int moves, std::optional<int> par) {
    // Only an empty optional drops the slash: 2 moves against a par of 0 still read "2 / 0".
    return par ? Engine::Format("{0} / {1}", moves, *par) : Engine::Format("{0}", moves);
}

void UIWGameplay::OnShowBegin() {
    // Looked up at each showing: the world manager is there by the time a round opens the window.
    _world = Engine::Ref<AppManagers::MWorld>(Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MWorld>());
    // A warning left on by an earlier showing could otherwise still be visible.
    ShowUnwinnable(false);
    if (_parts.resetButton) {
        // Not gated by _roundRunning, so a reset still goes out after the round has finished.
        Bramblekit::Core::Extensions::IObservableExtension::OnThrottledClickAsObservable(*_parts.resetButton,
                                                                                         RESET_THROTTLE_SECONDS)
            .Subscribe([] { Events::LevelReset.Execute(); })
            .AddTo(ButtonsBindingsDisposables());
    }
    BindRoundButtons();
    Events::LevelUnwinnable.Subscribe([this] { ShowUnwinnable(true); }).AddTo(ShowtimeDisposables());
    // Undo and reset are heard as signals, not as clicks, so the warning also goes when something
    // other than these buttons raises them.
    Events::UndoRequested.Subscribe([this] { ShowUnwinnable(false); }).AddTo(ShowtimeDisposables());
    Events::LevelReset.Subscribe([this] { ShowUnwinnable(false); }).AddTo(ShowtimeDisposables());
    Events::PauseRequested.Subscribe([this] { Pause(); }).AddTo(ShowtimeDisposables());
    if (_world) {
        _world->CurrentLevel
            .Subscribe([this](const Engine::Ref<DataContainers::LevelData>& level) { FollowLevel(level.Get()); })
            .AddTo(ShowtimeDisposables());
    }
}

void UIWGameplay::BindRoundButtons() {
    // These three stop with the round: after its last roll the board is no longer the player's.
    _roundRunning = true;
    Events::RoundFinished.Subscribe([this](const bool&) { _roundRunning = false; }).AddTo(ButtonsBindingsDisposables());
    const std::pair<Engine::Ref<Engine::Button>, Engine::Signal<>*> buttons[] = {
        {_parts.undoButton, &Events::UndoRequested},
        {_parts.redoButton, &Events::RedoRequested},
        {_parts.hintButton, &Events::HintRequested}};
    // Named locals rather than a structured binding, which the browser build's compiler cannot capture.
    for (const auto& entry : buttons) {
        const Engine::Ref<Engine::Button>& button = entry.first;
        // The lambda copies this pointer: the array ends with the function, the signal it points
        // to does not.
        Engine::Signal<>* signal = entry.second;
        if (button) {
            button->OnClick()
                .Subscribe([this, signal] {
                    // Tested at the click, not at binding, so the subscription may outlive the
                    // round without effect.
                    if (_roundRunning) {
                        signal->Execute();
                    }
                })
                .AddTo(ButtonsBindingsDisposables());
        }
    }
}

void UIWGameplay::Pause() {
    auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
    UIPPause* panel = ui ? ui->ResolveUIEntity<UIPPause>() : nullptr;
    // A request while the panel is already open is ignored.
    if (_roundRunning && panel && !panel->IsOpen.Value()) {
        panel->Show(true).Forget();
    }
}

void UIWGameplay::FollowLevel(DataContainers::LevelData* level) {
    // Dropped ahead of the early returns, so the old level stops writing to the label even when
    // the new one is null.
    _levelBindings.Clear();
    Engine::Label* moves = _parts.movesText.Get();
    if (moves == nullptr) {
        return;
    }
    moves->GetSceneObject().SetActive(level != nullptr);
    if (level == nullptr) {
        return;
    }
    // Read once per level and captured, while the label is looked up again at each change of the
    // count.
    const std::optional<int> par = level->Par();
    level->Moves
        .Subscribe([label = _parts.movesText, par](int32_t count) {
            if (Engine::Label* text = label.Get()) {
                text->SetText(MovesText(count, par));
            }
        })
        .AddTo(_levelBindings);
}

void UIWGameplay::ShowUnwinnable(bool shown) {
    if (Engine::SceneObject* note = _parts.unwinnableNote.Get()) {
        note->SetActive(shown);
    }
}

} // namespace Quillmoor::UI
