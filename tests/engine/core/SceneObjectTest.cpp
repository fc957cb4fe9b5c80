/*
 * Checks the life of scene objects: handles after destruction, activity and order in the
 * hierarchy, component look-up, templates, scene loads and callbacks that throw. Destruction has
 * two stages that many tests tell apart: Destroy takes an object out of handles and lists at once,
 * while its memory goes at the end of the frame, which host.Step() runs. Several tests therefore
 * check before the step as well as after it. Callback order is read from a journal that the
 * recorder components share, and errors are counted in the host's captured logs.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

#include "tests/support/CallRecorder.h"
#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;

// A base and a derived marker, so that a look-up by the base type can be seen to find the derived
// component.
class Marker : public Engine::Component {};
class SpecialMarker final : public Marker {};

/// From OnDestroy, makes a recorded child under its own object.
class ChildMaker final : public Engine::Component {
public:
    ChildMaker(Testing::Journal& journal, Engine::Ref<SceneObject>& made) : _journal(&journal), _made(&made) {}

protected:
    // Runs while its object is already being destroyed, so the child joins a parent on its way
    // out. The handle passed out through `_made` lets the test ask about the child after this
    // component is gone.
    void OnDestroy() override {
        SceneObject* child = SceneObject::Create("Late", &GetSceneObject());
        child->AddComponent<Testing::CallRecorder>(*_journal, "Late");
        *_made = Engine::Ref<SceneObject>(child);
    }

private:
    Testing::Journal* _journal;
    // Points at the caller's handle, which has to outlive this component.
    Engine::Ref<SceneObject>* _made;
};

class SceneObjectTest : public ::testing::Test {
protected:
    // Stands above the host so that it is destroyed after it; recorders torn down with the host
    // may still write to it.
    Testing::Journal journal;
    Testing::EngineHost host;
};

TEST_F(SceneObjectTest, RefIsFalseOnceDestroyed) {
    auto* object = SceneObject::Create("Target");
    auto* marker = object->AddComponent<Marker>();
    Engine::Ref<SceneObject> objectRef(object);
    // A component handle of the base type, made from a Marker. Destroying the object alone has to
    // turn this one false as well.
    Engine::Ref<Engine::Component> markerRef(marker);
    ASSERT_TRUE(objectRef);
    ASSERT_TRUE(markerRef);
    Engine::Object::Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(markerRef);
    EXPECT_EQ(objectRef.Get(), nullptr);
    host.Step(); // memory freed; the refs must still read false, not touch freed memory
    EXPECT_FALSE(objectRef);
    EXPECT_TRUE(objectRef == nullptr);
}

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsAncestors) {
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child", root);
    auto* grandchild = SceneObject::Create("Grandchild", child);
    child->SetActive(false);
    // The grandchild's own flag stays true; it is inactive because an ancestor is.
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    EXPECT_TRUE(grandchild->IsActiveSelf());
    root->SetActive(false);
    // The child is switched on again but the root is now off, so the grandchild stays inactive
    // until each ancestor is active.
    child->SetActive(true);
    EXPECT_FALSE(grandchild->IsActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(grandchild->IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, SiblingIndexOrdersChildren) {
    auto* root = SceneObject::Create("Root");
    auto* a = SceneObject::Create("A", root);
    auto* b = SceneObject::Create("B", root);
    auto* c = SceneObject::Create("C", root);
    // Moving C to 0 turns A B C into C A B. Sending A to the end then gives C B A, which leaves B
    // at index 1.
    c->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChildren(), (std::vector<SceneObject*>{c, a, b}));
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChildren(), (std::vector<SceneObject*>{c, b, a}));
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(root->FindChild("B"), b);
}

// Roots leave the list where they stood and the rest keep their order, through destruction
// of several roots in one frame, reordering, re-rooting a child and moving a root to the
// persistent scene.
TEST_F(SceneObjectTest, RootListKeepsOrderThroughDestroyMoveAndReparent) {
    auto& scenes = host.Runtime().Scenes();
    std::vector<SceneObject*> roots;
    for (const char* name : {"R0", "R1", "R2", "R3", "R4"}) {
        roots.push_back(SceneObject::Create(name));
    }
    auto* child = SceneObject::Create("Child", roots[2]);
    Engine::Object::Destroy(roots[1]);
    Engine::Object::Destroy(roots[3]);
    // R1 and R3 no longer count although the frame has not ended: R0 R2 R4 remain, so R4 is at 2.
    EXPECT_EQ(roots[4]->GetSiblingIndex(), 2);
    roots[4]->SetSiblingIndex(0);
    EXPECT_EQ(scenes.GetActiveScene().GetRootObjects(), (std::vector<SceneObject*>{roots[4], roots[0], roots[2]}));
    Engine::Object::Destroy(roots[0]);
    // A child without a parent becomes the last root of the scene: R4 R2 Child, hence index 2.
    child->SetParent(nullptr);
    EXPECT_EQ(scenes.GetActiveScene().GetRootObjects(), (std::vector<SceneObject*>{roots[4], roots[2], child}));
    EXPECT_EQ(child->GetSiblingIndex(), 2);
    // R2 leaves the active scene's roots for the persistent scene's, so destroying R4 next leaves
    // Child alone in the active list.
    roots[2]->DontDestroyOnLoad();
    Engine::Object::Destroy(roots[4]);
    EXPECT_EQ(scenes.GetActiveScene().GetRootObjects(), (std::vector<SceneObject*>{child}));
    EXPECT_EQ(scenes.GetPersistentScene().GetRootObjects(), (std::vector<SceneObject*>{roots[2]}));
    host.Step();
    // Taking a parent in another scene moves the child to that scene, so the active scene has no
    // roots left.
    child->SetParent(roots[2]);
    EXPECT_TRUE(scenes.GetActiveScene().GetRootObjects().empty());
    EXPECT_EQ(child->GetScene().GetName(), "DontDestroyOnLoad");
}

// A parent's children keep their order while some are destroyed (at frame end or at once),
// moved among the others or taken to another parent; a search of the subtree passes over the
// places of destroyed children before anyone looks at the list again.
TEST_F(SceneObjectTest, ChildListKeepsOrderThroughDestroyMoveAndReparent) {
    auto* parent = SceneObject::Create("Parent");
    auto* other = SceneObject::Create("Other");
    std::vector<SceneObject*> kids;
    for (const char* name : {"C0", "C1", "C2", "C3", "C4", "C5"}) {
        kids.push_back(SceneObject::Create(name, parent));
    }
    // One child goes at frame end and one at once, but both stop counting immediately: C0 C2 C4 C5
    // remain and C4 is at 2.
    Engine::Object::Destroy(kids[1]);
    Engine::Object::DestroyImmediate(kids[3]);
    EXPECT_EQ(kids[4]->GetSiblingIndex(), 2);
    kids[5]->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChildren(), (std::vector<SceneObject*>{kids[5], kids[0], kids[2], kids[4]}));
    kids[0]->SetParent(other);
    Engine::Object::Destroy(kids[2]);
    // C0 has moved away and C2 is destroyed, and the list has not been read since. The searches
    // come before GetChild and GetChildren on purpose: they have to cope with the list as the
    // removals left it.
    EXPECT_EQ(parent->FindChild("C2"), nullptr);
    EXPECT_EQ(parent->FindChild("C4"), kids[4]);
    // The index counts the children that remain, C5 and C4, not the places they once had.
    EXPECT_EQ(parent->GetChild(1), kids[4]);
    kids[5]->SetAsLastSibling();
    EXPECT_EQ(parent->GetChildren(), (std::vector<SceneObject*>{kids[4], kids[5]}));
    EXPECT_EQ(kids[5]->GetSiblingIndex(), 1);
    EXPECT_EQ(other->GetChildren(), (std::vector<SceneObject*>{kids[0]}));
    host.Step();
    EXPECT_EQ(parent->GetChildren(), (std::vector<SceneObject*>{kids[4], kids[5]}));
}

// A child that an object's own teardown makes under it goes with it, at frame end or at once,
// instead of living on under a freed parent.
TEST_F(SceneObjectTest, AChildMadeByItsParentsTeardownGoesWithIt) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "at once" : "at frame end");
        // The fixture's journal serves both rounds, so the entries of the first must not reach the
        // second.
        journal.clear();
        Engine::Ref<SceneObject> made;
        auto* parent = SceneObject::Create("Parent");
        parent->AddComponent<ChildMaker>(journal, made);
        if (immediate) {
            Engine::Object::DestroyImmediate(parent);
        } else {
            Engine::Object::Destroy(parent);
        }
        // The same journal is expected both ways and before the step: Destroy also runs the
        // teardown callbacks at once. The late child gets its full set, from OnCreate to
        // OnDestroy.
        EXPECT_EQ(journal, (Testing::Journal{"Late.OnCreate", "Late.OnEnable", "Late.OnDisable", "Late.OnDestroy"}));
        EXPECT_FALSE(made);
        host.Step();
        // After the step the runtime holds no object, so neither the parent nor the late child is
        // left behind.
        EXPECT_TRUE(host.Runtime().Objects().empty());
    }
}

TEST_F(SceneObjectTest, ParentingUnderOwnDescendantIsRefused) {
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child", root);
    // This would close a loop in the hierarchy. The call does not throw: it logs one error and
    // leaves the root without a parent.
    root->SetParent(child);
    EXPECT_EQ(root->GetParent(), nullptr);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Cannot parent"), 1u);
}

TEST_F(SceneObjectTest, ComponentLookUpOnObjectDescendantsAndLoadedScenes) {
    auto* root = SceneObject::Create("Root");
    auto* child = SceneObject::Create("Child", root);
    auto* hidden = SceneObject::Create("Hidden", root);
    auto* special = child->AddComponent<SpecialMarker>();
    auto* hiddenMarker = hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    // GetComponent looks at the object itself; the markers sit on its children.
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), special);
    // Inactive objects are passed over by default, so the hidden marker is missing here and
    // counted when `true` is passed below.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 2u);
    // The search upwards starts at the object itself, not at its parent.
    EXPECT_EQ(child->GetComponentInParent<SpecialMarker>(), special);
    EXPECT_EQ(host.Runtime().FindObjectsOfType<Marker>(), (std::vector<Marker*>{special}));
    hidden->SetActive(true);
    // Activating the object is enough for the search to find its marker, listed after the one that
    // was already active.
    EXPECT_EQ(host.Runtime().FindObjectsOfType<Marker>(), (std::vector<Marker*>{special, hiddenMarker}));
}

// The builder adds components and children, and "built" comes before the first OnCreate. A
// callback can therefore rely on the whole hierarchy being in place; the root's callbacks then run
// before its child's.
TEST_F(SceneObjectTest, TemplateWiresHierarchyBeforeAnyCallback) {
    Engine::Template cubeTemplate("Cube", [this](SceneObject& root) {
        root.AddComponent<Testing::CallRecorder>(journal, "Root");
        SceneObject::Create("Face", &root)->AddComponent<Testing::CallRecorder>(journal, "Face");
        journal.push_back("built");
    });
    // glm::quat takes w first, so this is the identity rotation.
    SceneObject* cube = cubeTemplate.Instantiate({1.f, 2.f, 3.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(journal, (Testing::Journal{"built", "Root.OnCreate", "Root.OnEnable", "Face.OnCreate", "Face.OnEnable"}));
    EXPECT_EQ(cube->GetName(), "Cube");
    EXPECT_EQ(cube->GetTransform().GetPosition(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(cube->FindChild("Face")->IsActiveInHierarchy());
}

TEST_F(SceneObjectTest, SceneLoadKeepsOnlyPersistentObjects) {
    auto& scenes = host.Runtime().Scenes();
    int hooks = 0;
    // The hook runs after the first load and not again: the count is 1 here and still 1 after
    // "Second".
    scenes.AddAfterFirstSceneLoad([&] { ++hooks; });
    scenes.RegisterScene("First", [] { SceneObject::Create("FirstThing"); });
    scenes.RegisterScene("Second", [] { SceneObject::Create("SecondThing"); });
    ASSERT_TRUE(scenes.LoadScene("First"));
    EXPECT_EQ(hooks, 1);
    Engine::Ref<SceneObject> first(scenes.GetActiveScene().GetRootObjects().at(0));
    // Created in "First" beside FirstThing and then made persistent, so the next load separates
    // the two: the keeper lives and FirstThing's handle turns false.
    auto* keeper = SceneObject::Create("Keeper");
    keeper->DontDestroyOnLoad();
    ASSERT_TRUE(scenes.LoadScene("Second"));
    EXPECT_EQ(hooks, 1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(keeper->IsAlive());
    EXPECT_TRUE(keeper->GetScene().IsPersistent());
    EXPECT_EQ(scenes.GetActiveScene().GetName(), "Second");
    // An unknown name gives false and one logged error that quotes it, not an exception.
    EXPECT_FALSE(scenes.LoadScene("Missing"));
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "'Missing'"), 1u);
}

} // namespace

namespace {

// Throws in each OnUpdate, so every frame it takes part in gives one failure.
class Failing final : public Engine::Component {
protected:
    void OnUpdate() override { throw std::runtime_error("broken"); }
};

class Counting final : public Engine::Component {
public:
    int updates = 0;

protected:
    void OnUpdate() override { ++updates; }
};

// The failing object is created first, so its exception comes ahead of the counting component's
// update. Two frames give two updates and two errors: the exception neither ends the pass nor
// stops the failing component from being called again. The logged text names the exception's type,
// the object, the callback and the message.
TEST(CallbackFailureTest, FailingCallbackIsLoggedAndTheFrameGoesOn) {
    Testing::EngineHost host;
    Engine::SceneObject::Create("Broken")->AddComponent<Failing>();
    auto* counting = Engine::SceneObject::Create("Fine")->AddComponent<Counting>();
    host.Step(2);
    EXPECT_EQ(counting->updates, 2);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "std.runtime_error in Broken.OnUpdate: broken"), 2u);
}

} // namespace
