// The window stack and the shown panels: accompanying panels across window changes, returning to
// the window below, hiding panels by kind, hiding everything, and the refusals.
#include <gtest/gtest.h>

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;
using Engine::LogLevel;

using SelfPanel2 = Probe<UISelfDependentPanel, 'T'>;

class UIManagerWindowsTest : public UIFixture {
protected:
    // Registers one entity under each short name and starts the manager. The panels a window names
    // are set inside its template, so they are known before any window is shown.
    void SetUp() override {
        // A names P; B names P and Q; C names none.
        AddEntity(EntityTemplate<WindowA>("A", [](WindowA& w) { w.SetAccompanyingPanels<PanelP>(); }));
        AddEntity(EntityTemplate<WindowB>("B", [](WindowB& w) { w.SetAccompanyingPanels<PanelP, PanelQ>(); }));
        AddEntity(EntityTemplate<WindowC>("C"));
        AddEntity(EntityTemplate<PanelP>("P"));
        AddEntity(EntityTemplate<PanelQ>("Q"));
        // S is the one entity given a close animation. It lasts 0.5 s, so an animated hide of S
        // takes several frames, while the others have nothing to wait for.
        AddEntity(EntityTemplate<SelfPanel>("S", [](SelfPanel& p) {
            p.SetCloseAnimations({{p.GetSceneObject().AddComponent<TimedAnimation>("fade", 0.5f), false, 0.f}});
        }));
        AddEntity(EntityTemplate<SelfPanel2>("T"));
        AddEntity(EntityTemplate<PopUp>("U"));
        AddEntity(EntityTemplate<NeitherEntity>("N"));
        Start();
        // Drops the notes written during creation, so that CountOf sees only what a test itself
        // causes.
        Journal().clear();
    }
    // Null when no window is open; the tests rely on this to recognise an empty stack.
    UIWindow* Current() const { return manager->CurrentWindow().Value().Get(); }
};

TEST_F(UIManagerWindowsTest, AccompanyingPanelsStayAcrossWindowsThatNameThemAndGoWithOnesThatDoNot) {
    manager->ShowPanel<SelfPanel>(false).Forget();
    // The steps build on each other and must run in this order. B also names P, so P stays and its
    // show count remains 1; C names no panel, so P and Q both go. No frame is run in between, so
    // each change has to be complete when the call returns.
    const struct {
        std::function<void(UIManager&)> show;
        UIWindow* current;
        bool p, q;
        size_t pShows;
    } steps[] = {
        {[](UIManager& m) { m.ShowWindow<WindowA>(false).Forget(); }, Get<WindowA>(), true, false, 1},
        {[](UIManager& m) { m.ShowWindow<WindowB>(false).Forget(); }, Get<WindowB>(), true, true, 1},
        {[](UIManager& m) { m.ShowWindow<WindowC>(false).Forget(); }, Get<WindowC>(), false, false, 1},
    };
    for (const auto& step : steps) {
        step.show(*manager);
        EXPECT_EQ(Current(), step.current);
        EXPECT_EQ(IsShown(Get<PanelP>()), step.p);
        EXPECT_EQ(IsShown(Get<PanelQ>()), step.q);
        EXPECT_EQ(CanvasOn(Get<PanelP>()), step.p);
        EXPECT_EQ(CountOf(PanelP::Note("OnShowBegin")), step.pShows) << "P is not shown again while it stays";
        EXPECT_TRUE(IsShown(Get<SelfPanel>())) << "window changes never hide a self-dependent panel";
    }
}

TEST_F(UIManagerWindowsTest, APanelIsShownOnceAndTheLatestShownDrawsAboveTheOthersOfItsContainer) {
    manager->ShowPanel<SelfPanel>(false).Forget();
    // Asking again for a panel that is already shown neither lists it twice nor runs its show
    // hooks again.
    manager->ShowPanel<SelfPanel>(false).Forget();
    EXPECT_EQ(manager->ShowedPanels().size(), 1u);
    EXPECT_EQ(CountOf(SelfPanel::Note("OnShowBegin")), 1u);
    manager->ShowPanel<SelfPanel2>(false).Forget();
    // S and T are both self-dependent panels and share this container. The last child is drawn on
    // top: T after it is shown, then S again once it has been hidden and shown anew.
    const Engine::SceneObject* container = Get<SelfPanel>()->GetSceneObject().GetParent();
    EXPECT_EQ(container->GetChildren().back(), &Get<SelfPanel2>()->GetSceneObject());
    manager->HidePanel(Get<SelfPanel>(), false).Forget();
    manager->ShowPanel<SelfPanel>(false).Forget();
    EXPECT_EQ(container->GetChildren().back(), &Get<SelfPanel>()->GetSceneObject());
}

TEST_F(UIManagerWindowsTest, HidingTheTopWindowReturnsToTheOneBelowOnce) {
    manager->ShowWindow<WindowA>(false).Forget();
    manager->ShowWindow<WindowB>(false).Forget();
    // Clears the notes of the two shows, so the count of OnHideEnd below covers only this hide and
    // the return to A.
    Journal().clear();
    manager->HideWindow(Get<WindowB>(), false).Forget();
    EXPECT_EQ(Current(), Get<WindowA>());
    EXPECT_TRUE(CanvasOn(Get<WindowA>()));
    EXPECT_FALSE(CanvasOn(Get<WindowB>()));
    EXPECT_TRUE(IsShown(Get<PanelP>())) << "A names P";
    EXPECT_FALSE(IsShown(Get<PanelQ>())) << "B's panel that A does not name";
    EXPECT_EQ(CountOf(WindowB::Note("OnHideEnd")), 1u) << "B is hidden once, not again on the way back";
    // A is on the stack once: hiding it now closes the last window.
    manager->HideCurrentWindow(false).Forget();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(IsShown(Get<PanelP>()));
    EXPECT_EQ(host.Logs().Count(LogLevel::Warning), 0u);
}

TEST_F(UIManagerWindowsTest, HidingTheLastWindowHidesEveryWindowDependentPanelWithoutAnimation) {
    manager->ShowWindow<WindowB>(false).Forget();
    manager->ShowPanel<SelfPanel>(false).Forget();
    manager->HideWindow(Get<WindowB>(), true).Forget();
    EXPECT_EQ(Current(), nullptr);
    EXPECT_FALSE(CanvasOn(Get<PanelP>()));
    EXPECT_FALSE(CanvasOn(Get<PanelQ>()));
    // S belongs to no window, so closing the last one leaves it shown, while P and Q, which depend
    // on windows, are hidden.
    EXPECT_TRUE(IsShown(Get<SelfPanel>()));
}

TEST_F(UIManagerWindowsTest, HidingEveryPanelOfAKindSparesTheExceptionsAndAnimates) {
    manager->ShowWindow<WindowA>(false).Forget();
    manager->ShowPanel<SelfPanel>(false).Forget();
    manager->ShowPanel<PopUp>(false).Forget();
    // Matches by base class, unlike a resolve, which wants the exact class: UIPanel covers P, S
    // and U. P is spared as the listed exception.
    manager->HideAllPanelsOfType<UIPanel>({Get<PanelP>()});
    ASSERT_EQ(manager->ShowedPanels().size(), 1u);
    EXPECT_EQ(manager->ShowedPanels()[0].Get(), Get<PanelP>());
    // S has left ShowedPanels at once, yet its canvas stays on until the animation ends. The list
    // tells what counts as shown, not what is still visible.
    EXPECT_TRUE(CanvasOn(Get<SelfPanel>())) << "its close animation plays first";
    // At 0.1 s a frame the 0.5 s animation needs five frames; seven leave a margin of two.
    host.Step(7);
    EXPECT_FALSE(CanvasOn(Get<SelfPanel>()));
    EXPECT_FALSE(CanvasOn(Get<PopUp>()));
}

TEST_F(UIManagerWindowsTest, HidingAllUIReturnsToTheWindowBelowAndHidesEveryPanel) {
    manager->ShowWindow<WindowA>(false).Forget();
    manager->ShowWindow<WindowB>(false).Forget();
    manager->ShowPanel<PopUp>(false).Forget();
    // Only the top window is closed, so B gives way to A. The panels go without exception: even P,
    // which A names, is missing from ShowedPanels afterwards.
    manager->HideAllUI();
    EXPECT_EQ(Current(), Get<WindowA>());
    EXPECT_TRUE(CanvasOn(Get<WindowA>()));
    EXPECT_TRUE(manager->ShowedPanels().empty());
    EXPECT_FALSE(CanvasOn(Get<PopUp>()));
}

// Each of the three requests fails for its own reason: no window is open, B is not open while A
// is, and N is of a kind the manager cannot show. Current is still A at the end, so the refused
// hide of B did not touch the stack.
TEST_F(UIManagerWindowsTest, RefusedRequestsSayWhyAndChangeNothing) {
    manager->HideCurrentWindow(true).Forget();
    manager->ShowWindow<WindowA>(false).Forget();
    manager->HideWindow(Get<WindowB>(), true).Forget();
    // The request starts from the entity itself, and the refusal still comes from the manager,
    // with the template's name N in brackets.
    Get<NeitherEntity>()->Show(true).Forget();
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Nothing to hide. There is no open window."), 1u);
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Couldn't hide " + Engine::TypeName::Full<WindowB>() +
                                     " window. It is not opened."),
              1u);
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> [N] " + Engine::TypeName::Full<NeitherEntity>() +
                                     " is neither UIWindow nor UIPanel!"),
              1u);
    EXPECT_EQ(Current(), Get<WindowA>());
    EXPECT_FALSE(CanvasOn(Get<NeitherEntity>()));
}

TEST_F(UIManagerWindowsTest, SwitchingAllUIInteractabilityGoesThroughTheMainCanvasGroup) {
    // Switching off and then on again shows that the group follows the argument both ways and does
    // not merely keep its initial state.
    manager->SetAllUiInteractable(false);
    EXPECT_FALSE(manager->MainCG()->GetInteractable());
    manager->SetAllUiInteractable(true);
    EXPECT_TRUE(manager->MainCG()->GetInteractable());
}

} // namespace
