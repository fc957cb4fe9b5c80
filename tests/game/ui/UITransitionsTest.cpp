// The game's transitions through the UI manager: the cross-fade's timings (defaults, a late and
// early split, a long task), window-dependent panels that stay, the image transition's filler, the
// effect transition on stopped game time, and a missing key.
#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/core/Time.h"
#include "engine/ui/TransitionEffect.h"

#include "game/ui/UITCrossFade.h"
#include "game/ui/UITImageWithEmptyCenter.h"
#include "game/ui/UITTransitionEffect.h"

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;
using Quillmoor::UI::UITCrossFade;
using Quillmoor::UI::UITImageWithEmptyCenter;
using Quillmoor::UI::UITTransitionEffect;

// Sets up two windows that share a panel and one transition registered under "Key". A test passes
// the transition's components to Begin, starts the change from A to B, and then steps frames and
// looks at the canvases and alphas.
class UITransitionsTest : public UIFixture {
protected:
    /// A and B both name P; A is current when `Begin` returns.
    void Begin(std::function<void(Engine::SceneObject&)> transition) {
        AddEntity(EntityTemplate<WindowA>("A", [](WindowA& w) { w.SetAccompanyingPanels<PanelP>(); }));
        AddEntity(EntityTemplate<WindowB>("B", [](WindowB& w) { w.SetAccompanyingPanels<PanelP>(); }));
        AddEntity(EntityTemplate<PanelP>("P"));
        AddTransition("Key", ScreenTemplate("Transition", std::move(transition)));
        Start();
        // Shown without a transition, so every test starts with A as the current window.
        manager->ShowWindow<WindowA>(false).Forget();
    }
    static float AlphaOf(const UIEntity* entity) { return entity->CG()->GetAlpha(); }
    // Takes the first child of "Transitions", which is the one wanted because Begin registers a
    // single transition.
    Engine::Canvas* TransitionCanvas() const {
        return manager->GetSceneObject().FindChild("Transitions")->GetChild(0)->GetComponent<Engine::Canvas>();
    }

    /// Steps frame by frame up to `frames`, checking each listed frame.
    template <class Row, class Check> void Walk(const std::vector<Row>& rows, Check check) {
        // Rows must be sorted by frame, because only the difference to the last row is stepped:
        // rows at 1, 5 and 9 step 1, 4 and 4 frames.
        int ran = 0;
        for (const Row& row : rows) {
            host.Step(row.frames - ran);
            ran = row.frames;
            check(row);
        }
    }
};

Engine::AsyncTask<> WaitScaled(float seconds) {
    co_await Engine::Delay(seconds);
}

struct FadeRow {
    int frames;    // 0.1 s frames since the transition began
    bool aOn, bOn; // canvases of the old and the new window
    float aAlpha, bAlpha;
};

class CrossFadeTest : public UITransitionsTest {
protected:
    // Plays one cross-fade from A to B, checks the rows while it runs, then lets it finish and
    // checks the end state. A taskSeconds of 0 leaves the task empty, so the transition has
    // nothing to wait for.
    void Run(float end, float start, float duration, float taskSeconds, const std::vector<FadeRow>& rows) {
        Begin([=](Engine::SceneObject& root) { root.AddComponent<UITCrossFade>(end, start, duration); });
        TaskFactory task;
        if (taskSeconds > 0.f) {
            // The seconds are passed on by value and live in the coroutine's own frame, so the
            // waiting task does not depend on this lambda staying alive.
            task = [taskSeconds] { return WaitScaled(taskSeconds); };
        }
        auto transition = manager->ShowWindowWithTransition<WindowB>("Key", task);
        EXPECT_TRUE(TransitionCanvas()->IsEnabled()) << "drawn above everything while it plays";
        Walk(rows, [this](const FadeRow& row) {
            SCOPED_TRACE("after " + std::to_string(row.frames) + " frames");
            EXPECT_EQ(CanvasOn(Get<WindowA>()), row.aOn);
            EXPECT_EQ(CanvasOn(Get<WindowB>()), row.bOn);
            EXPECT_NEAR(AlphaOf(Get<WindowA>()), row.aAlpha, 1e-4f);
            EXPECT_NEAR(AlphaOf(Get<WindowB>()), row.bAlpha, 1e-4f);
            EXPECT_TRUE(IsShown(Get<PanelP>())) << "named by both windows";
            EXPECT_EQ(AlphaOf(Get<PanelP>()), 1.f) << "a staying panel is not faded";
        });
        // Another 1.5 s after the last row leaves time for the fade and its closing steps to end.
        host.Step(15);
        EXPECT_TRUE(transition.IsCompleted());
        EXPECT_FALSE(TransitionCanvas()->IsEnabled());
        EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowB>());
    }
};

// The fades step as CorCol's routines do: the first value is one frame's advance, given when the
// fade starts, and a routine ends one frame after its value reached 1.
TEST_F(CrossFadeTest, WithTheDefaultsBothWindowsFadeTogetherOverOneSecond) {
    // A 1 s fade moves 0.1 per frame. A got its first step when the transition was called, so it
    // reads 1 - 2 * 0.1 = 0.8 after frame 1, while B has had one step and reads 0.1. A therefore
    // reaches 0 at frame 9 and its canvas goes off at frame 10. Its alpha is back at 1 by frame
    // 11, with the canvas still off.
    Run(1.f, 0.f, 1.f, 0.f,
        {{1, true, true, 0.8f, 0.1f},
         {5, true, true, 0.4f, 0.5f},
         {9, true, true, 0.f, 0.9f},
         {10, false, true, 0.f, 1.f},
         {11, false, true, 1.f, 1.f}});
}

TEST_F(CrossFadeTest, WithHalfSplitsOfTwoSecondsTheOldGoesInTheFirstSecondAndTheNewComesInTheSecond) {
    // Each half lasts 0.5 * 2 = 1 s, so both fades move 0.1 per frame, one after the other. B
    // keeps alpha 1 with its canvas off until its own fade starts at frame 10 with 0.1, which
    // gives 0.6 at frame 15.
    Run(0.5f, 0.5f, 2.f, 0.f,
        {{9, true, false, 0.f, 1.f},
         {10, false, true, 0.f, 0.1f},
         {15, false, true, 0.f, 0.6f},
         {20, false, true, 1.f, 1.f}});
}

TEST_F(CrossFadeTest, ALongTaskClosesTheOldWindowAfterItsFadeAndOpensTheNewOneAfterTheTask) {
    // The 3 s task takes 30 frames. A closes at frame 10 as without a task, and neither window is
    // drawn until B starts at frame 31 with its first step of 0.1.
    Run(1.f, 0.f, 1.f, 3.f, {{10, false, false, 0.f, 1.f}, {30, false, false, 0.f, 1.f}, {31, false, true, 0.f, 0.1f}});
}

TEST_F(UITransitionsTest, TheImageTransitionsFillerCoversExactlyWhileTheScreenIsCovered) {
    Engine::SceneObject* image = nullptr;
    Engine::SceneObject* filler = nullptr;
    // The setup function writes both pointers through its reference captures, so they stay null
    // until it has run.
    Begin([&](Engine::SceneObject& root) {
        image = Engine::SceneObject::CreateUI("ScaledRT", &root);
        filler = Engine::SceneObject::CreateUI("FilledO", &root);
        // The checks below use two of these settings: 5 is the scale at which the image covers the
        // screen, and 0.5 is the hidden duration in seconds.
        root.AddComponent<UITImageWithEmptyCenter>(UITImageWithEmptyCenter::Settings{1.f, 5.f, 0.3f, 0.5f}, image,
                                                   filler);
    });
    auto transition = manager->ShowWindowWithTransition<WindowB>("Key", {});
    int coveredFrames = 0;
    bool fillerWhileNotFull = false;
    // The limit of 30 frames makes a transition that never ends fail the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 30 && !transition.IsCompleted(); ++frame) {
        host.Step();
        if (filler->IsActiveSelf()) {
            ++coveredFrames;
            // Accumulates over the frames, so a single frame with the filler shown too early or
            // too late is enough to fail.
            fillerWhileNotFull |= image->GetTransform().GetLocalScale().x < 5.f;
        }
    }
    ASSERT_TRUE(transition.IsCompleted());
    // Five covered frames of 0.1 s just meet the 0.5 s; the small addend absorbs float rounding.
    EXPECT_GE(coveredFrames * 0.1f + 1e-4f, 0.5f) << "covered for at least the hidden duration";
    EXPECT_FALSE(fillerWhileNotFull) << "the filler only shows while the image covers the screen";
    EXPECT_FALSE(filler->IsActiveSelf());
    EXPECT_EQ(image->GetTransform().GetLocalScale(), glm::vec3(1.f));
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowB>());
}

TEST_F(UITransitionsTest, TheEffectRunsOnRealTimeButItsCoveredWaitNeedsGameTime) {
    Engine::TransitionEffect* effect = nullptr;
    Begin([&](Engine::SceneObject& root) {
        effect = Engine::SceneObject::CreateUI("Effect", &root)->AddComponent<Engine::TransitionEffect>();
        root.AddComponent<UITTransitionEffect>(effect);
    });
    // Stopped after Begin, so A is already shown and only the transition runs without game time.
    Engine::Time::SetTimeScale(0.f);
    auto transition = manager->ShowWindowWithTransition<WindowB>("Key", {});
    host.Step(10);
    EXPECT_EQ(effect->GetEffectFactor(), 1.f) << "the covering effect completes on real time";
    // The window has already changed at this point: the change happens under cover and does not
    // wait for the covered time to pass.
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowB>());
    EXPECT_FALSE(transition.IsCompleted()) << "the 0.2 s covered wait does not pass";
    Engine::Time::SetTimeScale(1.f);
    host.Step(10);
    EXPECT_TRUE(transition.IsCompleted());
    EXPECT_EQ(effect->GetEffectFactor(), 0.f);
}

TEST_F(UITransitionsTest, AMissingKeyShowsTheWindowPlainlyAndSaysSoOnce) {
    Begin([](Engine::SceneObject& root) { root.AddComponent<UITCrossFade>(); });
    auto shown = manager->ShowWindowWithTransition<WindowB>("Missing", {});
    // Complete without any host step, since there is no transition to wait for.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowB>());
    EXPECT_FALSE(CanvasOn(Get<WindowA>()));
    manager->ShowTransition("Missing", {}).Forget();
    // The count spans both calls above, the one that names a window and the one that does not.
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Transition with key=\"Missing\" not found in UIConfig!"), 2u)
        << "once per call";
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowB>());
}

TEST_F(UITransitionsTest, ATransitionOverTheCurrentWindowChangesNoWindow) {
    Begin([](Engine::SceneObject& root) { root.AddComponent<UITCrossFade>(); });
    auto played = manager->ShowTransition("Key", {});
    // 15 frames are 1.5 s, enough for the default fade of 1 s.
    host.Step(15);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_EQ(manager->CurrentWindow().Value().Get(), Get<WindowA>());
    EXPECT_TRUE(CanvasOn(Get<WindowA>()));
}

} // namespace
