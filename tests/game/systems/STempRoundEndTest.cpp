// The testers' shortcuts: Space wins and Return loses on the frame the key goes down, Return is
// left alone while a visible control holds the focus, and the main scene adds the system only to
// development builds or where the dev panel is enabled.
#include <ostream>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Keyboard.h"
#include "engine/ui/Button.h"

#include "game/Events.h"
#include "game/app_core/GameScenes.h"
#include "game/systems/STempRoundEnd.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Quillmoor::Events;
using Quillmoor::Systems::STempRoundEnd;

// Runs the system beside one button and counts the win and lose events it sends. Members are built
// in the order they are declared, so the host exists before the canvas and the counters before the
// subscriptions that raise them.
class STempRoundEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::SceneObject::Create("Shortcuts")->AddComponent<STempRoundEnd>();
        button = canvas.AddImage("Button", BUTTON)->GetSceneObject().AddComponent<Engine::Button>();
        host.Step();
    }
    // The development flag belongs to the whole process, so the value it had when the fixture was
    // built is put back for the tests that follow.
    void TearDown() override { Engine::Application::SetDevelopmentBuild(_developmentBuild); }
    // The frame after the release matters: it lets the key be seen as up, so that pressing it
    // again counts as a new press.
    void Press(Engine::Key key) {
        Engine::Keyboard::Press(key);
        host.Step();
        Engine::Keyboard::Release(key);
        host.Step();
    }

    static constexpr Engine::Rect BUTTON{100.f, 100.f, 200.f, 100.f};
    Testing::EngineHost host;
    Testing::UiCanvas canvas;
    Engine::Button* button = nullptr;
    int wins = 0;
    int losses = 0;
    Engine::Disposable onWin = Events::WinConditionReached.Subscribe([this] { ++wins; });
    Engine::Disposable onLoss = Events::LoseConditionReached.Subscribe([this] { ++losses; });

private:
    bool _developmentBuild = Engine::Application::IsDevelopmentBuild();
};

TEST_F(STempRoundEndTest, SpaceWinsAndReturnLosesOncePerPress) {
    Press(Engine::Key::Space);
    Press(Engine::Key::Enter);
    // One win came from the earlier press and this one adds a second. Counting on every frame the
    // key is down would give 4.
    Engine::Keyboard::Press(Engine::Key::Space);
    host.Step(3); // held, not pressed again
    EXPECT_EQ(wins, 2);
    EXPECT_EQ(losses, 1);
}

TEST_F(STempRoundEndTest, ReturnIsIgnoredWhileAVisibleControlHasTheFocus) {
    // This is the middle of BUTTON: 100 + 200 / 2 and 100 + 100 / 2.
    host.Tap({200.f, 150.f});
    Press(Engine::Key::Enter);
    EXPECT_EQ(losses, 0) << "the tapped button holds the focus";
    Press(Engine::Key::Space);
    EXPECT_EQ(wins, 1) << "Space is not a control's key";
    button->GetSceneObject().SetActive(false);
    Press(Engine::Key::Enter);
    EXPECT_EQ(losses, 1) << "a hidden control holds no focus";
    button->GetSceneObject().SetActive(true);
    host.Tap({200.f, 150.f});
    host.Tap({500.f, 700.f}); // a tap elsewhere takes the focus away
    Press(Engine::Key::Enter);
    EXPECT_EQ(losses, 2);
}

struct BuildCase {
    bool developmentBuild;
    bool devPanel;
    bool added;
};

// GoogleTest finds this function by its name and uses it to describe the parameter when a case
// fails.
void PrintTo(const BuildCase& c, std::ostream* out) {
    *out << (c.developmentBuild ? "development build" : "release build") << (c.devPanel ? " with the dev panel" : "");
}

class STempRoundEndSceneTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(STempRoundEndSceneTest, TheMainSceneAddsTheShortcutsOnlyForTesters) {
    const BuildCase c = GetParam();
    const bool developmentBuild = Engine::Application::IsDevelopmentBuild();
    Testing::EngineHost host;
    Testing::LoadRequiredConfigAssets(c.devPanel);
    Engine::Application::SetDevelopmentBuild(c.developmentBuild);
    Quillmoor::AppCore::GameScenes::BuildDevelopmentTools();
    // Put back before the check, so a failure cannot leave the changed flag behind for other
    // tests.
    Engine::Application::SetDevelopmentBuild(developmentBuild);
    EXPECT_EQ(host.Runtime().FindObjectOfType<STempRoundEnd>() != nullptr, c.added);
}

// All four combinations: the system is expected when either condition holds and is missing only
// when neither does.
INSTANTIATE_TEST_SUITE_P(Builds, STempRoundEndSceneTest,
                         ::testing::Values(BuildCase{false, false, false}, BuildCase{false, true, true},
                                           BuildCase{true, false, true}, BuildCase{true, true, true}));

} // namespace
