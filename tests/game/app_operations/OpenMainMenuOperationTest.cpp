// The way back to the main menu on the whole game: which of the level steps run, in which order,
// and whether the screen is under the fade while they do, with the level behind the menu set or
// cleared and a level loaded or not.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include "game/app_core/MainMenuStage.h"
#include "game/app_operations/OpenMainMenuOperation.h"
#include "game/configs/LevelInMenu.h"
#include "game/ui/UIWMain.h"

#include "tests/support/game/WholeGameTest.h"

namespace {

using Quillmoor::AppOperations::IMainMenuStage;
using Quillmoor::AppOperations::OpenMainMenuOperation;

/// The game's own stage, with each step written down as it starts; "faded" when the screen is
/// covered by the fade overlay at that moment.
class RecordingStage final : public IMainMenuStage {
public:
    explicit RecordingStage(const Engine::CanvasGroup& overlay) : _overlay(overlay) {}

    Engine::AsyncTask<> ResolveLevel() override { return _real.ResolveLevel(); }
    bool LevelLoaded() const override { return _real.LevelLoaded(); }
    Engine::AsyncTask<> LoadLevel() override { return Record("load", _real.LoadLevel()); }
    Engine::AsyncTask<> UnloadLevel() override { return Record("unload", _real.UnloadLevel()); }
    Engine::AsyncTask<> ShowMainMenu() override { return Record("menu", _real.ShowMainMenu()); }

    std::vector<std::string> steps;

private:
    Engine::AsyncTask<> Record(const std::string& step, Engine::AsyncTask<> task) {
        steps.push_back(step + (_overlay.GetAlpha() >= 1.f ? " faded" : ""));
        return task;
    }

    Quillmoor::AppCore::MainMenuStage _real;
    const Engine::CanvasGroup& _overlay;
};

class OpenMainMenuOperationTest : public Testing::WholeGameTest {
protected:
    /// Runs the operation on its own object to the end and returns the steps it took.
    std::vector<std::string> Run() {
        const Engine::CanvasGroup* overlay = game.FadeOverlay();
        EXPECT_NE(overlay, nullptr) << "the UI manager's fade overlay";
        if (overlay == nullptr) {
            return {};
        }
        auto stage = std::make_unique<RecordingStage>(*overlay);
        RecordingStage* record = stage.get();
        auto* operation =
            Engine::SceneObject::Create("OpenMainMenu")->AddComponent<OpenMainMenuOperation>(std::move(stage));
        Engine::AsyncTask<> run = operation->Run();
        EXPECT_TRUE(game.Host().RunUntil([&run] { return run.IsCompleted(); }, 600));
        EXPECT_EQ(overlay->GetAlpha(), 0.f) << "the menu is in sight at the end";
        EXPECT_TRUE(game.IsOpen<Quillmoor::UI::UIWMain>());
        return record->steps;
    }
};

TEST_F(OpenMainMenuOperationTest, TheLevelStepsFollowTheLevelBehindTheMenu) {
    using Steps = std::vector<std::string>;
    const struct {
        const char* name;
        bool levelInMenu;
        bool levelLoaded;
        Steps steps;
    } cases[] = {
        {"a level already loaded behind the menu: no fade, no load", true, true, Steps{"menu"}},
        {"a level to load behind the menu: under the fade", true, false, Steps{"load faded", "menu faded"}},
        {"no level behind the menu: unloaded, no fade", false, true, Steps{"unload", "menu"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Quillmoor::Configs::LevelInMenu::Enabled = c.levelInMenu;
        world->LevelLoaded.SetValue(c.levelLoaded);
        EXPECT_EQ(Run(), c.steps);
    }
}

} // namespace
