#include "ScreenTour.h"

#include <array>

#include "engine/async/Delay.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TimeScaleType.h"
#include "engine/ui/EventSystem.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/ui/UIPSettings.h"
#include "game/ui/UIWGameplay.h"
#include "game/ui/UIWMain.h"
#include "game/ui/UIWRoundEnd.h"

namespace Quillmoor::Tools {

namespace {

using Bramblekit::Core::UI::Manager::UIManager;

/// Time for a window's opening (transition and animations) to finish, and for the start-up's
/// one-second reveal.
constexpr float SETTLE_SECONDS = 2.f;
/// Into the round-end window's showing: the confetti is still in the air.
constexpr float ROUND_END_SECONDS = 1.9f;
/// A pointer id of its own, apart from the mouse and the first fingers.
constexpr int TOUR_POINTER = 7;
/// Levels the "levels" screen counts as won, so the list shows stars, the open level and locks.
constexpr int32_t LEVELS_WON = 12;

template <class T> T* Entity() {
    UIManager* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<UIManager>();
    return ui ? ui->ResolveUIEntity<T>() : nullptr;
}

/// The button at `path` (child names joined by '/') under `entity`'s object, or null.
const Engine::Button* ButtonAt(const Engine::Component* entity, const std::string& path) {
    const Engine::SceneObject* object = entity ? &entity->GetSceneObject() : nullptr;
    size_t start = 0;
    while (object && start <= path.size()) {
        const size_t end = std::min(path.find('/', start), path.size());
        object = object->FindChild(path.substr(start, end - start));
        start = end + 1;
    }
    return object ? object->GetComponent<Engine::Button>() : nullptr;
}

/// Counts the first LEVELS_WON levels as won, their best wins at par, twice par and three times
/// par in turn, so every star count shows.
void SeedProgress() {
    auto* data = Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MData>();
    const auto* world = Bramblekit::Core::ManagersCore::Managers::Resolve<AppManagers::MWorld>();
    if (!data || !world) {
        throw std::runtime_error("the player data or the world is not there");
    }
    for (int32_t level = 0; level < LEVELS_WON; ++level) {
        const DataContainers::LevelSummary summary = world->SummaryOf(level);
        data->RecordWin(summary.name, summary.par.value_or(1) * (1 + level % 3));
    }
    data->Level.SetValue(LEVELS_WON);
    data->LevelIndicator.SetValue(LEVELS_WON);
}

} // namespace

bool ScreenTour::Knows(const std::string& screen) {
    constexpr std::array<const char*, 8> SCREENS = {"menu", "settings", "gameplay", "pause",
                                                    "win",  "loss",     "levels",   "quit"};
    for (const char* known : SCREENS) {
        if (screen == known) {
            return true;
        }
    }
    return false;
}

Engine::AsyncTask<> ScreenTour::Tap(const Engine::Button& button) {
    const Engine::Rect rect = button.GetSceneObject().GetRectTransform()->GetWorldRect();
    const glm::vec2 middle = rect.Min() + rect.Size() * 0.5f;
    Engine::EventSystem::Current().PointerDown(TOUR_POINTER, middle);
    co_await Engine::NextFrame();
    Engine::EventSystem::Current().PointerUp(TOUR_POINTER, middle);
    co_await Engine::NextFrame();
}

Engine::AsyncTask<> ScreenTour::Play() {
    const Engine::Button* play = ButtonAt(Entity<UI::UIWMain>(), "SafeArea/_playButton");
    if (!play) {
        throw std::runtime_error("the main menu has no play button");
    }
    co_await Tap(*play);
    co_await Engine::WaitUntil([] {
        const auto* gameplay = Entity<UI::UIWGameplay>();
        return gameplay && gameplay->IsOpen.Value();
    });
    co_await Engine::Delay(SETTLE_SECONDS);
}

Engine::AsyncTask<> ScreenTour::EndRound(bool victory) {
    co_await Play();
    (victory ? Events::WinConditionReached : Events::LoseConditionReached).Execute();
    co_await Engine::Delay(ROUND_END_SECONDS);
}

Engine::AsyncTask<> ScreenTour::Walk() {
    co_await Engine::WaitUntil([] {
        const auto* menu = Entity<UI::UIWMain>();
        return AppCore::AppCore::AppInitialized().Value() && menu && menu->IsOpen.Value();
    });
    co_await Engine::Delay(SETTLE_SECONDS);
    try {
        if (_screen == "settings") {
            const Engine::Button* gear = ButtonAt(Entity<UI::UIPSettings>(), "SafeArea/Content/_settingsButton");
            if (!gear) {
                throw std::runtime_error("the settings panel has no settings button");
            }
            co_await Tap(*gear);
            co_await Engine::Delay(SETTLE_SECONDS);
        } else if (_screen == "gameplay") {
            co_await Play();
        } else if (_screen == "pause") {
            co_await Play();
            Events::PauseRequested.Execute();
            // The game's time stands while paused; the panel opens on real time.
            co_await Engine::Delay(SETTLE_SECONDS, Engine::TimeScaleType::UNSCALED);
        } else if (_screen == "win" || _screen == "loss") {
            co_await EndRound(_screen == "win");
        } else if (_screen == "quit") {
            // What Esc does on the menu: the quit question.
            Entity<UI::UIWMain>()->OnBack();
            co_await Engine::Delay(SETTLE_SECONDS);
        } else if (_screen == "levels") {
            SeedProgress();
            const Engine::Button* levels = ButtonAt(Entity<UI::UIWMain>(), "SafeArea/_levelsButton");
            if (!levels) {
                throw std::runtime_error("the main menu has no levels button");
            }
            co_await Tap(*levels);
            co_await Engine::Delay(SETTLE_SECONDS);
        }
    } catch (const std::exception& failure) {
        LogError(std::string("The tour stopped: ") + failure.what());
    }
    Engine::Application::Quit();
}

} // namespace Quillmoor::Tools
