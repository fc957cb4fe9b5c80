// The show and hide sequences of a UI entity: hook order with listed animations, resets of the
// animations' states, delays on real time, a newer animated sequence cancelling an older one, and
// the click announcement of every button.
#include <gtest/gtest.h>

#include "engine/core/Time.h"

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;

// Starts a manager with window A, window C and panel S, then empties the journal so that each test
// sees only its own hooks. Frames last 0.1 s, so 7 steps cover any 0.5 s animation with some room.
class UIEntityTest : public UIFixture {
protected:
    void SetUp() override {
        // A opens with X (0.5 s) and, 0.5 s late, Y (0.1 s), and closes with Z (0.5 s); C has none.
        AddEntity(EntityTemplate<WindowA>("A", [](WindowA& w) {
            Engine::SceneObject& root = w.GetSceneObject();
            // The null entry in the middle must be skipped: the expected journal has nothing
            // between X and Y.
            w.SetOpenAnimations({{root.AddComponent<TimedAnimation>("X", 0.5f), false, 0.f},
                                 {nullptr, false, 0.f},
                                 {root.AddComponent<TimedAnimation>("Y", 0.1f), true, 0.5f}});
            w.SetCloseAnimations({{root.AddComponent<TimedAnimation>("Z", 0.5f), false, 0.f}});
            Engine::SceneObject::CreateUI("Button", &root)->AddComponent<Engine::Button>();
        }));
        AddEntity(EntityTemplate<WindowC>("C"));
        // S opens with SX and closes with SZ, 0.5 s each.
        AddEntity(EntityTemplate<SelfPanel>("S", [](SelfPanel& p) {
            Engine::SceneObject& root = p.GetSceneObject();
            p.SetOpenAnimations({{root.AddComponent<TimedAnimation>("SX", 0.5f), false, 0.f}});
            p.SetCloseAnimations({{root.AddComponent<TimedAnimation>("SZ", 0.5f), false, 0.f}});
        }));
        Start();
        window = Get<WindowA>();
        panel = Get<SelfPanel>();
        // Drops the notes written while the entities were created, such as "A:OnCreation".
        Journal().clear();
    }
    Engine::AsyncTask<> ShowA(bool withAnimation = true) { return manager->ShowWindow<WindowA>(withAnimation); }

    WindowA* window = nullptr;
    SelfPanel* panel = nullptr;
};

TEST_F(UIEntityTest, AFullCycleRunsTheHooksAndAnimationsInOrder) {
    auto shown = ShowA();
    // Open from the moment the show is requested, not from the end of its animations.
    EXPECT_TRUE(window->IsOpen.Value());
    // Y starts 0.5 s after the show, alongside X and not after it, and plays for 0.1 s. The show
    // therefore needs about 0.6 s, and 12 frames give 1.2 s.
    host.Step(12);
    EXPECT_TRUE(shown.IsCompleted());
    auto hidden = manager->HideCurrentWindow(true);
    host.Step(7);
    EXPECT_TRUE(hidden.IsCompleted());
    // Open and close animations are all reset before OnShowBegin, and each listed animation gets
    // BeforeStart before the first one plays. Hiding resets them all again once Z has played and
    // before OnHideEnd.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"X:Reset", "Y:Reset", "Z:Reset", "A:OnShowBegin", "X:BeforeStart",
                                                   "Y:BeforeStart", "X:Play", "X:Played", "Y:Play", "Y:Played",
                                                   "A:OnShowEnd", "A:OnHideBegin", "Z:BeforeStart", "Z:Play",
                                                   "Z:Played", "X:Reset", "Y:Reset", "Z:Reset", "A:OnHideEnd"}));
    EXPECT_FALSE(CanvasOn(window));
    EXPECT_FALSE(window->IsOpen.Value());
}

TEST_F(UIEntityTest, OnlyAFullyHiddenEntityHasItsAnimationsResetWhenShown) {
    ShowA(false).Forget();
    EXPECT_EQ(CountOf("X:Reset"), 1u);
    // The window is already shown, so its animations must not jump back to their default state and
    // the count stays at one.
    window->PlayShowAnimations().Forget();
    manager->ShowPanel<PanelP>(false).Forget(); // unregistered: waits, changes nothing here
    EXPECT_EQ(CountOf("X:Reset"), 1u) << "showing a shown entity again does not reset";
}

TEST_F(UIEntityTest, WithoutAnimationsAnAnimatedShowEndsInTheSameFrame) {
    auto shown = manager->ShowWindow<WindowC>(true);
    // No frame has been stepped, so an empty animation list must not cost even one.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"C:OnShowBegin", "C:OnShowEnd"}));
}

TEST_F(UIEntityTest, ADelayedAnimationWaitsForRealTimeWhateverTheTimeScale) {
    Engine::Time::SetTimeScale(0.f);
    ShowA().Forget();
    const struct {
        // The delay is 0.5 s: four frames make 0.4 s, too early, and the fifth reaches it.
        int frames; // 0.1 s frames since the show
        bool yPlaying;
    } expected[] = {{4, false}, {5, true}};
    int ran = 0;
    for (const auto& e : expected) {
        // Rows hold totals since the show, so only the difference is stepped: 4 frames, then 1.
        host.Step(e.frames - ran);
        ran = e.frames;
        EXPECT_EQ(CountOf("Y:Play"), e.yPlaying ? 1u : 0u) << "after " << e.frames << " frames";
    }
    Engine::Time::SetTimeScale(1.f);
}

TEST_F(UIEntityTest, ANewerAnimatedSequenceCancelsTheOlderOne) {
    const struct {
        const char* name;
        bool showDuringHide; // false: a hide during the show
    } cases[] = {{"hide during show", false}, {"show during hide", true}};
    for (const auto& c : cases) {
        manager->ShowPanel<SelfPanel>(true).Forget();
        // For a show during a hide, the first show must end before the hide begins: 7 frames make
        // 0.7 s against SX's 0.5 s.
        if (c.showDuringHide) {
            host.Step(7);
            manager->HidePanel(panel, true).Forget();
        }
        // Puts the older sequence 0.2 s into its 0.5 s animation, so it is still running when the
        // newer one starts.
        host.Step(2);
        // From here the journal holds only what follows the interruption, so the counts below
        // belong to the newer sequence.
        Journal().clear();
        if (c.showDuringHide) {
            manager->ShowPanel<SelfPanel>(true).Forget();
            EXPECT_TRUE(panel->IsOpen.Value()) << c.name;
            EXPECT_EQ(CountOf("SX:BeforeStart"), 1u) << c.name << ": the open animations start from their start";
        } else {
            manager->HidePanel(panel, true).Forget();
            EXPECT_FALSE(panel->IsOpen.Value()) << c.name << ": at once";
            EXPECT_EQ(CountOf("SZ:BeforeStart"), 1u) << c.name << ": the close animations start from their start";
        }
        // Long enough for both sequences to have ended. An older one that had not been cancelled
        // would write its own end hook here and fail the zero count.
        host.Step(7);
        EXPECT_EQ(CountOf("S:OnShowEnd"), c.showDuringHide ? 1u : 0u) << c.name;
        EXPECT_EQ(CountOf("S:OnHideEnd"), c.showDuringHide ? 0u : 1u) << c.name;
        EXPECT_EQ(CanvasOn(panel), c.showDuringHide) << c.name << ": a show during a hide keeps the canvas on";
        // Hides without animation, so the next case starts from a hidden panel.
        manager->HidePanel(panel, false).Forget();
        host.Step(7);
    }
}

TEST_F(UIEntityTest, EveryButtonClickIsAnnouncedOnceWhetherTheEntityHandlesItOrNot) {
    int clicks = 0;
    Engine::Disposable watch = manager->UiButtonClicked.Subscribe([&clicks] { ++clicks; });
    Engine::Button* button = window->GetSceneObject().FindChild("Button")->GetComponent<Engine::Button>();
    // The fixture gives this button no click handler of its own, so the announcement cannot depend
    // on one; two clicks must give exactly two.
    button->Click();
    button->Click();
    EXPECT_EQ(clicks, 2);
}

} // namespace
