// The UI manager's tree and registry: the containers in draw order, entities created in their
// batches and sorted into containers by class, registration under the exact class, resolves that
// wait on real time, duplicates refused, and a missing configuration.
#include <gtest/gtest.h>

#include "engine/async/Yield.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

#include "framework/core/managers/ManagersContainer.h"

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;
using Engine::LogLevel;

/// An entity whose creation hook takes one frame.
class SlowWindow final : public UIWindow {
protected:
    // The suspension leaves the first instance unregistered while the second is created, which is
    // the situation the test with two SlowWindow entities needs. Without it both duplicate tests
    // would take the same path.
    Engine::AsyncTask<> OnCreation() override { co_await Engine::Yield(); }
};

class UIManagerRegistryTest : public UIFixture {
protected:
    // Walks every object the runtime still lists and asks IsAlive first, so a destroyed duplicate
    // that is still listed is not counted. It counts objects and not components: one object
    // holding T twice would add 1.
    template <class T> size_t Instances() {
        size_t count = 0;
        for (const auto& object : host.Runtime().Objects()) {
            count += object->IsAlive() && object->template GetComponent<T>() ? 1 : 0;
        }
        return count;
    }
    // Expects the caller to have added two templates of T, started, and logged no other error. The
    // two frames let a hook that yields finish and a refused instance go away. The total of one
    // error together with the exact text shows that the refusal is the only thing reported.
    template <class T> void ExpectOneRegisteredInstance() {
        host.Step(2);
        EXPECT_EQ(Instances<T>(), 1u);
        EXPECT_NE(manager->ResolveUIEntity<T>(), nullptr);
        EXPECT_EQ(host.Logs().Count(LogLevel::Error), 1u);
        EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Couldn't register ui entity " +
                                         Engine::TypeName::Full<T>() +
                                         " -> Another instance of this entity is already registered."),
                  1u);
    }
};

TEST_F(UIManagerRegistryTest, TheTreeHasItsSevenContainersInDrawOrder) {
    Start();
    std::vector<std::string> names;
    // The order of the children is the draw order, a later sibling being drawn above an earlier
    // one. Names are collected in that order and compared as a whole, so a swapped, missing or
    // extra container fails the test; FadeImage has to stay last to cover the rest.
    for (const Engine::SceneObject* child : manager->GetSceneObject().GetChildren()) {
        names.push_back(child->GetName());
        EXPECT_EQ(child->GetLayer(), UIManager::UI_LAYER) << child->GetName();
        EXPECT_EQ(child->GetRectTransform()->GetAnchorMax(), glm::vec2(1.f)) << "covers the whole UI";
    }
    EXPECT_EQ(names, (std::vector<std::string>{"DefaultParent", "Windows", "WindowDependentPanels",
                                               "SelfDependentPanels", "PopUpPanels", "Transitions", "FadeImage"}));
}

TEST_F(UIManagerRegistryTest, TheFirstBatchIsCreatedAtOnceAndTheDeferredOnesOnePerFrame) {
    AddEntity(EntityTemplate<WindowA>());
    // The false puts the entity in the deferred batch. Deferred and immediate entries alternate
    // here, so the counts below show that the flag decides when an entity is created, not its
    // place in the list.
    AddEntity(EntityTemplate<PanelP>(), false);
    AddEntity(EntityTemplate<WindowB>());
    AddEntity(EntityTemplate<SelfPanel>(), false);
    AddEntity(EntityTemplate<WindowC>());
    BuildManager();
    // Rows hold totals since the manager's creation, in ascending order. P arrives with frame 1
    // and S with frame 2, in the order they were added; the row for frame 4 shows that nothing is
    // created a second time.
    const struct {
        int frames; // frames run after the manager's creation
        size_t a, b, c, p, s;
    } expected[] = {{0, 1, 1, 1, 0, 0}, {1, 1, 1, 1, 1, 0}, {2, 1, 1, 1, 1, 1}, {4, 1, 1, 1, 1, 1}};
    int ran = 0;
    for (const auto& e : expected) {
        // Turns the running total into the frames still to run: the rows 0, 1, 2 and 4 give steps
        // of 0, 1, 1 and 2.
        host.Step(e.frames - ran);
        ran = e.frames;
        EXPECT_EQ(Instances<WindowA>(), e.a) << "after " << e.frames << " frames";
        EXPECT_EQ(Instances<WindowB>(), e.b) << "after " << e.frames << " frames";
        EXPECT_EQ(Instances<WindowC>(), e.c) << "after " << e.frames << " frames";
        EXPECT_EQ(Instances<PanelP>(), e.p) << "after " << e.frames << " frames";
        EXPECT_EQ(Instances<SelfPanel>(), e.s) << "after " << e.frames << " frames";
    }
    for (const UIEntity* entity :
         std::initializer_list<const UIEntity*>{Get<WindowA>(), Get<PanelP>(), Get<SelfPanel>()}) {
        ASSERT_NE(entity, nullptr);
        EXPECT_FALSE(CanvasOn(entity)) << "created hidden";
        EXPECT_FALSE(entity->GetSceneObject().GetComponent<Engine::GraphicRaycaster>()->IsEnabled());
    }
    EXPECT_EQ(host.Logs().Count(LogLevel::Error), 0u);
}

TEST_F(UIManagerRegistryTest, EachEntityGoesToTheContainerOfTheFirstKindItBelongsTo) {
    AddEntity(EntityTemplate<WindowA>());
    AddEntity(EntityTemplate<PanelP>());
    AddEntity(EntityTemplate<SelfPanel>());
    AddEntity(EntityTemplate<PopUp>());
    AddEntity(EntityTemplate<PlainPanel>());
    AddEntity(EntityTemplate<NeitherEntity>());
    Start();
    // The table is filled after Start because Get needs the entities to exist. PlainPanel is of
    // none of the kinds that have a container of their own, so it falls back to DefaultParent just
    // as NeitherEntity does.
    const struct {
        const UIEntity* entity;
        const char* container;
    } cases[] = {{Get<WindowA>(), "Windows"},
                 {Get<PanelP>(), "WindowDependentPanels"},
                 {Get<SelfPanel>(), "SelfDependentPanels"},
                 {Get<PopUp>(), "PopUpPanels"},
                 {Get<PlainPanel>(), "DefaultParent"},
                 {Get<NeitherEntity>(), "DefaultParent"}};
    for (const auto& c : cases) {
        // Has to be an ASSERT, since the next line dereferences the entity.
        ASSERT_NE(c.entity, nullptr) << c.container;
        EXPECT_EQ(c.entity->GetSceneObject().GetParent()->GetName(), c.container);
    }
}

TEST_F(UIManagerRegistryTest, TransitionsAreCreatedUnderTheirContainerHiddenAndByKey) {
    // The key "Plain" differs from the template's name "PlainTransition", so the check of
    // TransitionKeys proves that the manager lists the key and not the object's name.
    AddTransition("Plain", ScreenTemplate("PlainTransition",
                                          [](Engine::SceneObject& root) { root.AddComponent<UITransition>(); }));
    BuildManager();
    EXPECT_EQ(manager->TransitionKeys(), std::vector<std::string>{"Plain"});
    const Engine::SceneObject* transitions = manager->GetSceneObject().FindChild("Transitions");
    ASSERT_EQ(transitions->GetChildren().size(), 1u);
    EXPECT_FALSE(transitions->GetChild(0)->GetComponent<Engine::Canvas>()->IsEnabled());
}

TEST_F(UIManagerRegistryTest, ResolvingWaitsForTheExactClassAndGivesUpAfterThirtySecondsOfRealTime) {
    AddEntity(EntityTemplate<WindowA>());
    AddEntity(EntityTemplate<WindowB>(), false);
    BuildManager();
    // With the game's time stopped, a timeout counted in scaled time would never expire. The
    // resolves below can therefore only give up if they measure real time.
    Engine::Time::SetTimeScale(0.f);
    auto registered = manager->ResolveUIEntityAsync<WindowA>(UIManager::DEFAULT_TIMEOUT);
    auto deferred = manager->ResolveUIEntityAsync<WindowB>(UIManager::DEFAULT_TIMEOUT);
    // No template of WindowC was added, so this one can only end by its timeout. The next one asks
    // for UIWindow, which both registered windows derive from, and has to time out as well.
    auto neverCreated = manager->ResolveUIEntityAsync<WindowC>(UIManager::DEFAULT_TIMEOUT);
    auto baseClass = manager->ResolveUIEntityAsync<UIWindow>(UIManager::DEFAULT_TIMEOUT);
    ASSERT_TRUE(registered.IsCompleted()) << "already registered: at once";
    EXPECT_EQ(registered.GetResult(), Get<WindowA>());
    EXPECT_FALSE(deferred.IsCompleted());
    host.Step();
    ASSERT_TRUE(deferred.IsCompleted()) << "on the frame it registers";
    EXPECT_EQ(deferred.GetResult(), Get<WindowB>());
    // A resolve started now finds B as the most recent registration.
    auto replayed = manager->ResolveUIEntityAsync<WindowB>(1.f);
    // B has registered already, so the resolve completes inside the call, without a frame being
    // run.
    EXPECT_TRUE(replayed.IsCompleted());

    // Each step adds 0.1 s of real time. One step has run since the resolves started, so 0.1 +
    // 29.6 + 0.2 gives 29.9 s, just under the limit, and two more steps give 30.1 s, just over it.
    host.AdvanceWallClock(29.6);
    host.Step(2);
    EXPECT_FALSE(neverCreated.IsCompleted()) << "29.9 s of real time";
    host.Step(2);
    ASSERT_TRUE(neverCreated.IsCompleted()) << "30.1 s of real time, with the game's time standing still";
    EXPECT_EQ(neverCreated.GetResult(), nullptr);
    ASSERT_TRUE(baseClass.IsCompleted());
    EXPECT_EQ(baseClass.GetResult(), nullptr) << "a base class never matches a registered subclass";
    EXPECT_EQ(manager->ResolveUIEntity<UIWindow>(), nullptr);
    // One error for each of the two awaits that timed out. The synchronous ResolveUIEntity above
    // returns null without adding a line.
    EXPECT_EQ(host.Logs().Count(LogLevel::Error), 2u);
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Awaiting for UI Entity (" +
                                     Engine::TypeName::Full<WindowC>() + ") registration timed out!"),
              1u);
    // The scale is set through a static function and not on an object of this test, so it is put
    // back before the test ends.
    Engine::Time::SetTimeScale(1.f);
}

TEST_F(UIManagerRegistryTest, ASecondInstanceWhoseFirstHasRegisteredIsRefusedAndDestroyed) {
    AddEntity(EntityTemplate<WindowA>());
    AddEntity(EntityTemplate<WindowA>());
    Start();
    ExpectOneRegisteredInstance<WindowA>();
}

// Differs from the test before in its timing: the first SlowWindow is still suspended in
// OnCreation when the second appears, so a check against finished registrations alone would let
// both through.
TEST_F(UIManagerRegistryTest, ASecondInstanceAnnouncedWhileTheFirstIsInItsHooksIsRefusedToo) {
    AddEntity(EntityTemplate<SlowWindow>());
    AddEntity(EntityTemplate<SlowWindow>());
    Start();
    ExpectOneRegisteredInstance<SlowWindow>();
}

TEST_F(UIManagerRegistryTest, WithoutAConfigurationTheManagerDestroysItselfAndBuildsNothing) {
    Engine::SceneObject* root = Engine::SceneObject::CreateUI("UIManager");
    UIManager* lone = root->AddComponent<UIManager>(nullptr);
    // AddComponent still hands back the component although it destroyed itself while being
    // created, so the test asks IsAlive instead of comparing with null.
    EXPECT_FALSE(lone->IsAlive());
    EXPECT_TRUE(root->GetChildren().empty());
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> UIConfig should be stated!"), 1u);
    EXPECT_EQ(host.Logs().CountExact("<b>[UIManager]:</b> Self destructed."), 1u);
    // The manager must not stay registered either, or other code could resolve one that is already
    // destroyed.
    EXPECT_EQ(Bramblekit::Core::ManagersCore::ManagersContainer::Instance()->Resolve<UIManager>(), nullptr);
}

TEST_F(UIManagerRegistryTest, TheOptionalLinesTellWhenEachEntityWasInstantiatedAndRegistered) {
    AddEntity(EntityTemplate<WindowA>("WindowA"));
    // The two flags switch on the optional lines. Both lines read time 0 and frame 0 because an
    // entity of the first batch is created and registered inside BuildManager, before any frame
    // runs.
    BuildManager(true, true);
    EXPECT_EQ(host.Logs().Count(LogLevel::Info, "<b>[UIManager]:</b> WindowA => instantiated at 0 -> frame = 0"), 1u);
    EXPECT_EQ(host.Logs().Count(LogLevel::Info, "<b>[UIManager]:</b> WindowA => registered at 0 -> frame = 0"), 1u);
}

} // namespace
