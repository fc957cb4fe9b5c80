// Button click streams: throttled clicks and the first click.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "framework/core/extensions/IObservableExtension.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Core::Extensions::IObservableExtension;

class IObservableExtensionTest : public ::testing::Test {
protected:
    // Each step advances time by 0.1 s, so three steps make up the 0.3 s window.
    Testing::EngineHost host{0.1f};
    Engine::Button* button = Engine::SceneObject::CreateUI("Button")->AddComponent<Engine::Button>();
    int clicks = 0;
    int ends = 0;

    // Counts values and the end of the stream separately. Callers keep the returned handle in a
    // local, so the subscription lasts for the test.
    Engine::Disposable Count(const Engine::Observable<Engine::Unit>& stream) {
        return stream.Subscribe([this] { ++clicks; }, [this] { ++ends; });
    }
};

TEST_F(IObservableExtensionTest, ThrottledClicksDropEveryClickInsideTheWindow) {
    Engine::Disposable watch = Count(IObservableExtension::OnThrottledClickAsObservable(*button, 0.3f));

    button->Click(); // passes; the window closes 0.3 s later
    button->Click();
    host.Step(2);
    button->Click(); // 0.2 s: dropped
    host.Step();
    button->Click(); // 0.3 s: passes
    button->Click();

    // The first click and the one at 0.3 s pass. The last one is dropped because the click just
    // before it opened a new window.
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ends, 0);
}

TEST_F(IObservableExtensionTest, ThrottleWindowRunsOnRealTimeWhileThePauseHoldsGameTime) {
    // At scale 0 game time stands still, so a window measured in it would never end and the second
    // click would be lost.
    Engine::Time::SetTimeScale(0.f);
    Engine::Disposable watch = Count(IObservableExtension::OnThrottledClickAsObservable(*button, 0.3f));

    button->Click();
    host.Step(3);
    button->Click();

    EXPECT_EQ(clicks, 2);
}

TEST_F(IObservableExtensionTest, FirstClickStreamEndsAfterOneClick) {
    Engine::Disposable watch = Count(IObservableExtension::OnFirstClickAsObservable(*button));

    button->Click();
    button->Click();

    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends, 1);
    // The stream let go of the button by itself when it ended, while the handle is still held.
    EXPECT_EQ(button->OnClick().SubscriberCount(), 0u);
}

TEST_F(IObservableExtensionTest, ButtonThatIsNotInteractableOrActiveIgnoresClicks) {
    Engine::Disposable watch = Count(button->OnClick().AsObservable());

    button->SetInteractable(false);
    button->Click();
    button->SetInteractable(true);
    button->GetSceneObject().SetActive(false);
    button->Click();
    button->GetSceneObject().SetActive(true);
    button->Click();

    // Three clicks are made, but only the last finds the button both interactable and active.
    EXPECT_EQ(clicks, 1);
}

} // namespace
