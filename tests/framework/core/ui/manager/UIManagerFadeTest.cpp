// The fade overlay and the UI facade: instant and timed fades on scaled time, a newer fade taking
// over from wherever the overlay is, input blocked while the overlay covers, its colour always
// opaque, and the facade's calls before and after the manager has registered.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

#include "framework/core/ui/UIM.h"

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;
using Engine::LogLevel;

// Reads the fade overlay through the current manager. The helpers look the child up on each call,
// so they stay right after a test builds another manager, but they need one to exist.
class UIManagerFadeTest : public UIFixture {
protected:
    Engine::SceneObject& Overlay() const { return *manager->GetSceneObject().FindChild("FadeImage"); }
    // Opacity is read from the canvas group; the image's colour is a separate value that stays
    // opaque.
    float Alpha() const { return Overlay().GetComponent<Engine::CanvasGroup>()->GetAlpha(); }
    bool BlocksInput() const { return Overlay().GetComponent<Engine::Image>()->GetRaycastTarget(); }
};

TEST_F(UIManagerFadeTest, TheOverlayStartsOpaqueAndBlockingOrClearAsConfigured) {
    for (bool startFaded : {true, false}) {
        // Builds without running a frame, so the checks see the overlay exactly as activation left
        // it.
        UIFixture::BuildManager(startFaded);
        EXPECT_EQ(Alpha(), startFaded ? 1.f : 0.f);
        EXPECT_EQ(BlocksInput(), startFaded);
        EXPECT_EQ(Overlay().GetComponent<Engine::Image>()->GetColor(), Engine::Color::Black());
        Engine::Object::Destroy(&manager->GetSceneObject());
        // Lets the destroyed manager go before the next pass builds another under the same name.
        host.Step();
    }
}

TEST_F(UIManagerFadeTest, InstantFadesTakeEffectAndCompleteAtOnce) {
    Start(false);
    const struct {
        float target;
        bool blocks;
    } cases[] = {{1.f, true}, {0.f, false}, {1.f, true}};
    for (const auto& c : cases) {
        auto fade = manager->FadeTo(c.target, 0.f);
        // A duration of zero completes inside the call, with no frame stepped. The third case goes
        // back to covered, to show that blocking is switched on again as well as off.
        EXPECT_TRUE(fade.IsCompleted());
        EXPECT_EQ(Alpha(), c.target);
        EXPECT_EQ(BlocksInput(), c.blocks);
    }
}

TEST_F(UIManagerFadeTest, AHalfSecondFadeBlocksAtOnceAndCompletesOneUpdateAfterItsTime) {
    Start(false);
    auto fade = manager->Fade(0.5f);
    EXPECT_TRUE(BlocksInput()) << "from the first moment";
    const struct {
        // Half a second at 0.1 s a frame adds 0.2 each time: 0.2 after one frame, 0.8 after four,
        // 1 after five. The task ends only on the sixth, so alpha reaches its target one frame
        // before completion.
        int frames; // 0.1 s frames since the fade began
        float alpha;
        bool completed;
    } expected[] = {{1, 0.2f, false}, {4, 0.8f, false}, {5, 1.f, false}, {6, 1.f, true}};
    int ran = 0;
    for (const auto& e : expected) {
        host.Step(e.frames - ran);
        ran = e.frames;
        EXPECT_NEAR(Alpha(), e.alpha, 1e-4f) << "after " << e.frames << " frames";
        EXPECT_EQ(fade.IsCompleted(), e.completed) << "after " << e.frames << " frames";
    }
}

TEST_F(UIManagerFadeTest, ANewerFadeTakesOverFromWhereTheOverlayIsAndTheOlderTaskStillEnds) {
    Start(false);
    auto cover = manager->Fade(0.5f);
    host.Step(2);
    // Two frames of the cover give 0.4. The measured value is kept, so the rows below follow from
    // where the overlay really was.
    const float halfway = Alpha();
    EXPECT_NEAR(halfway, 0.4f, 1e-4f);
    auto reveal = manager->FadeOut(1.f);
    const struct {
        // The reveal spends its full second on the 0.4 that is left, losing a tenth of it per
        // frame: 0.36 after one, 0.24 after four, 0 after ten. The cover's task still ends on its
        // own schedule, by its sixth frame, which is the reveal's fourth. Its end must not unblock
        // input or move the alpha.
        int frames; // since the reveal began
        float alpha;
        bool coverDone, blocks;
    } expected[] = {{1, halfway * 0.9f, false, true},
                    {4, halfway * 0.6f, true, true},
                    {10, 0.f, true, true},
                    {11, 0.f, true, false}};
    int ran = 0;
    for (const auto& e : expected) {
        host.Step(e.frames - ran);
        ran = e.frames;
        EXPECT_NEAR(Alpha(), e.alpha, 1e-4f) << "after " << e.frames << " frames";
        EXPECT_EQ(cover.IsCompleted(), e.coverDone) << "after " << e.frames << " frames";
        EXPECT_EQ(BlocksInput(), e.blocks) << "only the reveal's end lets input through";
    }
    EXPECT_TRUE(reveal.IsCompleted());
}

TEST_F(UIManagerFadeTest, AFadeOnStoppedGameTimeNeverMoves) {
    Start(false);
    Engine::Time::SetTimeScale(0.f);
    auto fade = manager->Fade(0.5f);
    // Twenty frames are 2 s of real time, four times the fade's length, yet neither the alpha nor
    // the task may advance.
    host.Step(20);
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_FALSE(fade.IsCompleted());
    Engine::Time::SetTimeScale(1.f);
}

TEST_F(UIManagerFadeTest, TheOverlayColourIsAlwaysOpaque) {
    Start();
    // The 0.5 alpha is replaced by 1 while red, green and blue are kept.
    UIM::SetFadeColor(Engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(Overlay().GetComponent<Engine::Image>()->GetColor(), Engine::Color(0.2f, 0.4f, 0.6f, 1.f));
    EXPECT_EQ(Alpha(), 1.f) << "transparency comes from the overlay's alpha only";
}

TEST_F(UIManagerFadeTest, TheFacadeWaitsForTheManagerButSettingTheColourBeforeItFails) {
    // No manager exists yet. The colour request is logged and dropped, not kept for later, which
    // is why the overlay is still black at the end.
    UIM::SetFadeColor(Engine::Color::White());
    EXPECT_EQ(host.Logs().CountExact("[MUI]: Action failed. UI Manager is not initialized yet."), 1u);
    auto fade = UIM::FadeOut(0.f);
    EXPECT_FALSE(fade.IsCompleted()) << "waits for the manager";
    // The overlay starts covered here, so an alpha of 0 afterwards proves that the waiting fade
    // ran. It completes during this call, before any frame is stepped.
    BuildManager();
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(Alpha(), 0.f);
    EXPECT_EQ(Overlay().GetComponent<Engine::Image>()->GetColor(), Engine::Color::Black()) << "unchanged";
}

TEST_F(UIManagerFadeTest, TheStartFadedOverlayTakesATapThatAClearOneLetsThroughToTheButton) {
    AddEntity(EntityTemplate<WindowA>("A", [](WindowA& w) {
        Engine::SceneObject* plate = Engine::SceneObject::CreateUI("Plate", &w.GetSceneObject());
        // Fills the window, so a tap at the centre of the screen lands on the button unless
        // something above takes it.
        plate->GetRectTransform()->StretchToParent();
        plate->AddComponent<Engine::Image>();
        plate->AddComponent<Engine::Button>();
    }));
    Start(true);
    // Shown without animation, so the window is already up when the first tap comes.
    manager->ShowWindow<WindowA>(false).Forget();
    int clicks = 0;
    int announced = 0;
    Engine::Button* button = Get<WindowA>()->GetSceneObject().FindChild("Plate")->GetComponent<Engine::Button>();
    Engine::Disposable onClick = button->OnClick().Subscribe([&clicks] { ++clicks; });
    Engine::Disposable onAny = manager->UiButtonClicked.Subscribe([&announced] { ++announced; });
    const glm::vec2 centre(Engine::Screen::Width() / 2.f, Engine::Screen::Height() / 2.f);
    host.Tap(centre);
    EXPECT_EQ(clicks, 0) << "the opaque overlay takes the tap";
    manager->FadeOut(0.f).Forget();
    // Same point as before; only the overlay has changed, so the click that now arrives is due to
    // its clearing.
    host.Tap(centre);
    EXPECT_EQ(clicks, 1);
    // One and not two: the tap that the overlay took was not announced either.
    EXPECT_EQ(announced, 1) << "every click is announced once";
}

} // namespace
