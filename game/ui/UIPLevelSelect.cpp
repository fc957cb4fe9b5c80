/*
 * Shows the levels as pages of cells and launches the chosen one. OnShowBegin opens the page with
 * the player's progress and binds the buttons; the arrows lead to ShowPage, which fills the cells
 * through ShowCell, and a cell's click leads to Choose. Level indices are zero-based across all
 * pages. Progress, read afresh on each use, splits them into played (below it), open (equal) and
 * locked (above).
 */
#include "game/ui/UIPLevelSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/Format.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MData.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MWorld.h"
#include "game/utilities/RoundStars.h"

namespace Quillmoor::UI {

namespace {

using Bramblekit::Core::ManagersCore::Managers;

void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

int32_t Progress() {
    const auto* data = Managers::Resolve<AppManagers::MData>();
    return data ? data->Level.Value() : 0;
}

} // namespace

// Lists at least the open level, even when progress has passed the shipped ones: 20 shipped and a
// progress of 25 give 26.
int UIPLevelSelect::LevelCount() const {
    const auto* world = Managers::Resolve<AppManagers::MWorld>();
    const int shipped = world ? static_cast<int>(world->Levels().Count()) : 0;
    return std::max(shipped, Progress() + 1);
}

int UIPLevelSelect::PageCount() const {
    const int perPage = std::max<int>(1, static_cast<int>(_parts.cells.size()));
    // Rounds up: 21 levels at 9 a page give (21 + 8) / 9 = 3 pages.
    return (LevelCount() + perPage - 1) / perPage;
}

Engine::Button* UIPLevelSelect::DefaultFocus() const {
    const int perPage = std::max<int>(1, static_cast<int>(_parts.cells.size()));
    const int frontier = Progress();
    // The open level's cell if its page is showing, otherwise the first: at 9 a page, progress 13
    // is cell 4 of page index 1.
    const size_t cell = frontier / perPage == _page ? static_cast<size_t>(frontier % perPage) : 0;
    return cell < _parts.cells.size() ? _parts.cells[cell].button.Get() : nullptr;
}

void UIPLevelSelect::OnShowBegin() {
    // Opens on the page of the current progress.
    const int perPage = std::max<int>(1, static_cast<int>(_parts.cells.size()));
    ShowPage(Progress() / perPage);
    const std::pair<const Engine::Ref<Engine::Button>*, int> steps[] = {{&_parts.previousButton, -1},
                                                                        {&_parts.nextButton, 1}};
    for (const auto& entry : steps) {
        const Engine::Ref<Engine::Button>& button = *entry.first;
        const int step = entry.second;
        if (button) {
            button->OnClick().Subscribe([this, step] { ShowPage(_page + step); }).AddTo(ButtonsBindingsDisposables());
        }
    }
    if (_parts.closeButton) {
        _parts.closeButton->OnClick()
            .Subscribe([this] {
                // Unbound first, so clicks during the closing transition do nothing.
                ButtonsBindingsDisposables().Clear();
                Hide(true).Forget();
            })
            .AddTo(ButtonsBindingsDisposables());
    }
    // The level is worked out from `_page` at the click, so bindings made once stay right after
    // paging: page index 2, cell 3 at 9 a page is level index 21.
    for (size_t i = 0; i < _parts.cells.size(); ++i) {
        if (_parts.cells[i].button) {
            _parts.cells[i]
                .button->OnClick()
                .Subscribe([this, i] { Choose(_page * static_cast<int>(_parts.cells.size()) + static_cast<int>(i)); })
                .AddTo(ButtonsBindingsDisposables());
        }
    }
}

void UIPLevelSelect::ShowPage(int page) {
    // Clamping here lets the arrows pass a page beyond either end; the inner max keeps the upper
    // bound from falling below the lower one.
    _page = std::clamp(page, 0, std::max(0, PageCount() - 1));
    for (size_t i = 0; i < _parts.cells.size(); ++i) {
        ShowCell(_parts.cells[i], _page * static_cast<int>(_parts.cells.size()) + static_cast<int>(i));
    }
    if (_parts.pageText) {
        _parts.pageText->SetText(Engine::Format("{0} / {1}", _page + 1, PageCount()));
    }
    if (_parts.previousButton) {
        _parts.previousButton->SetInteractable(_page > 0);
    }
    if (_parts.nextButton) {
        _parts.nextButton->SetInteractable(_page + 1 < PageCount());
    }
}

void UIPLevelSelect::ShowCell(Cell& cell, int levelIndex) {
    Bramblekit::Utilities::PIButton* button = cell.button.Get();
    if (button == nullptr) {
        return;
    }
    const bool listed = levelIndex < LevelCount();
    // Set both ways, since a cell switched off on a short last page is needed again on the page
    // before.
    button->GetSceneObject().SetActive(listed);
    if (!listed) {
        return;
    }
    const int32_t progress = Progress();
    const bool played = levelIndex < progress;
    button->SetInteractable(levelIndex <= progress);
    button->SetButtonColor(played ? PLAYED_PLATE : OPEN_PLATE);
    if (cell.number) {
        cell.number->SetText(std::to_string(levelIndex + 1));
    }
    SetActive(cell.lock, levelIndex > progress);
    SetActive(cell.stars, played);
    if (!played) {
        return;
    }
    const auto* world = Managers::Resolve<AppManagers::MWorld>();
    const auto* data = Managers::Resolve<AppManagers::MData>();
    int stars = 0;
    if (world && data) {
        const DataContainers::LevelSummary summary = world->SummaryOf(levelIndex);
        const int32_t best = data->BestMoves(summary.name);
        // A level passed before best results were kept shows no stars.
        stars = best > 0 ? Utilities::RoundStars::For(best, summary.par) : 0;
    }
    // With 2 stars, slots 0 and 1 show as earned and slot 2 as missed. The missed list may be
    // shorter than the earned one.
    for (size_t slot = 0; slot < cell.earnedStars.size(); ++slot) {
        SetActive(cell.earnedStars[slot], int(slot) < stars);
        if (slot < cell.missedStars.size()) {
            SetActive(cell.missedStars[slot], int(slot) >= stars);
        }
    }
}

void UIPLevelSelect::Choose(int levelIndex) {
    if (levelIndex > Progress()) {
        return;
    }
    auto* game = Managers::Resolve<AppManagers::MGame>();
    if (game == nullptr) {
        return;
    }
    // The bindings go before the launch, so a second click cannot start another level while the
    // panel hides. The checks above come first, so a refused choice leaves the panel open and its
    // buttons bound.
    ButtonsBindingsDisposables().Clear();
    Hide(true).Forget();
    game->LaunchLevel(levelIndex).Forget();
}

} // namespace Quillmoor::UI
