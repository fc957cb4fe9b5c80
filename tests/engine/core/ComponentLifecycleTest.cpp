/*
 * Drives component lifecycle scenarios through a live engine runtime and compares the recorded
 * callbacks, in exact order, with literal lists. A table row holds a setup that builds a scene, an
 * act that changes it and the journal expected from the act; one parameterized test runs them in
 * that order. Recorder components and the lambdas append to the same journal, so plain strings
 * such as "returned" or "added" pin callbacks relative to the calls around them. Two separate
 * tests at the end step frames of chosen lengths to check how physics steps and the time scale
 * shape a frame.
 */
#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include "tests/support/CallRecorder.h"
#include "tests/support/EngineHost.h"

namespace {

using Testing::CallRecorder;
using Testing::Journal;

struct LifecycleCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold only
    // characters GoogleTest accepts there.
    const char* name;
    // Builds the scene; the journal is cleared afterwards unless `recordSetup`.
    std::function<void(Journal&)> setup;
    std::function<void(Journal&)> act;
    // Compared as a whole with the journal, so an extra, missing or reordered entry fails the
    // case.
    Journal expected;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failures in place of the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* out) {
    *out << c.name;
}

// The journal outlives the host, whose quit sequence still records callbacks.
class ComponentLifecycleTest : public ::testing::TestWithParam<LifecycleCase> {
protected:
    // Members are destroyed in reverse order of declaration, so this line must stay above the
    // host.
    Journal journal;
    Testing::EngineHost host;
};

// Linear search by name that gives the first live match, or null when there is none. The liveness
// check matters because a destroyed object stays in the runtime's list until the frame ends. Most
// cases dereference the result directly, so the name must match one used in the setup.
Engine::SceneObject* Object(const std::string& name) {
    for (const auto& object : Engine::Runtime::Current().Objects()) {
        if (object->GetName() == name && object->IsAlive()) {
            return object.get();
        }
    }
    return nullptr;
}

TEST_P(ComponentLifecycleTest, RunsCallbacksInOrder) {
    GetParam().setup(journal);
    // Drops whatever the setup recorded, such as the OnCreate and OnEnable of a component added to
    // an active object, so expected lists start at the act.
    journal.clear();
    GetParam().act(journal);
    EXPECT_EQ(journal, GetParam().expected);
}

const LifecycleCase CASES[] = {
    {"AddToActiveObject",
     [](Journal&) { Engine::SceneObject::Create("Host"); },
     [](Journal& j) {
         // On an active object both callbacks run inside AddComponent, which is why the marker
         // pushed after it comes last.
         Object("Host")->AddComponent<CallRecorder>(j, "A");
         j.push_back("returned");
     },
     {"A.OnCreate", "A.OnEnable", "returned"}},
    {"AddToInactiveObjectWaitsForActivation",
     [](Journal&) { Engine::SceneObject::Create("Host")->SetActive(false); },
     [](Journal& j) {
         // Nothing is recorded while the object is inactive; creation and enabling both wait for
         // SetActive(true), after the marker.
         Object("Host")->AddComponent<CallRecorder>(j, "A");
         j.push_back("added");
         Object("Host")->SetActive(true);
     },
     {"added", "A.OnCreate", "A.OnEnable"}},
    {"ActivateSubtreeParentFirstComponentsInOrder",
     [](Journal& j) {
         auto* root = Engine::SceneObject::Create("Root");
         // Deactivated before anything is attached, so components added further down the tree stay
         // uncreated as well and all eight callbacks come from the one activation in the act.
         root->SetActive(false);
         root->AddComponent<CallRecorder>(j, "R1");
         root->AddComponent<CallRecorder>(j, "R2");
         auto* child = Engine::SceneObject::Create("Child", root);
         child->AddComponent<CallRecorder>(j, "C");
         Engine::SceneObject::Create("Grandchild", child)->AddComponent<CallRecorder>(j, "G");
     },
     [](Journal&) { Object("Root")->SetActive(true); },
     {"R1.OnCreate", "R1.OnEnable", "R2.OnCreate", "R2.OnEnable", "C.OnCreate", "C.OnEnable", "G.OnCreate",
      "G.OnEnable"}},
    {"DisableThenEnableCreatesOnlyOnce",
     [](Journal& j) { Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(j, "A"); },
     [](Journal&) {
         // OnCreate already ran in the setup, so a round trip through inactive gives only the
         // disable and enable pair.
         Object("Host")->SetActive(false);
         Object("Host")->SetActive(true);
     },
     {"A.OnDisable", "A.OnEnable"}},
    {"DisableComponentAlone",
     [](Journal& j) { Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(j, "A"); },
     [](Journal&) {
         auto* a = Object("Host")->GetComponent<CallRecorder>();
         // Toggling the component while its object stays active records the same pair as toggling
         // the object.
         a->SetEnabled(false);
         a->SetEnabled(true);
     },
     {"A.OnDisable", "A.OnEnable"}},
    {"DisabledComponentIsCreatedButNotEnabled",
     [](Journal&) { Engine::SceneObject::Create("Host")->SetActive(false); },
     [](Journal& j) {
         // Creation follows the object's activation, but enabling also needs the component's own
         // flag, so OnEnable never appears.
         Object("Host")->AddComponent<CallRecorder>(j, "A")->SetEnabled(false);
         Object("Host")->SetActive(true);
     },
     {"A.OnCreate"}},
    {"FirstFrameStartsThenUpdates",
     [](Journal& j) { Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(j, "A"); },
     [](Journal&) { Engine::Runtime::Current().Step(0.02f); },
     {"A.OnStart", "A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}},
    {"DeferredDestroyRunsCallbacksAtOnceAndFreesAtFrameEnd",
     [](Journal& j) { Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(j, "A"); },
     [](Journal& j) {
         Engine::SceneObject* host = Object("Host");
         // Taken before the destroy to show that the reference reads as empty right afterwards,
         // although the object is still in the runtime's list.
         Engine::Ref<Engine::SceneObject> ref(host);
         Engine::Object::Destroy(host);
         j.push_back(ref ? "alive" : "dead");
         // The host is the only object in the scene, so a count of one means it has not been
         // removed yet.
         j.push_back(Engine::Runtime::Current().Objects().size() == 1 ? "kept" : "freed");
         // Ending a frame removes the object. The component was destroyed before this step, so no
         // OnStart or update callback is recorded.
         Engine::Runtime::Current().Step(0.01f);
         j.push_back(Engine::Runtime::Current().Objects().empty() ? "freed" : "kept");
     },
     {"A.OnDisable", "A.OnDestroy", "dead", "kept", "freed"}},
    {"DestroyParentDisablesSubtreeThenDestroysIt",
     [](Journal& j) {
         auto* root = Engine::SceneObject::Create("Root");
         root->AddComponent<CallRecorder>(j, "R");
         auto* child = Engine::SceneObject::Create("Child", root);
         child->AddComponent<CallRecorder>(j, "C");
     },
     [](Journal& j) {
         Engine::Ref<Engine::SceneObject> child(Object("Child"));
         // Destruction takes two passes over the subtree, parent first in each: all components are
         // disabled before the first OnDestroy, so R.OnDestroy comes after C.OnDisable.
         Engine::Object::Destroy(Object("Root"));
         j.push_back(child ? "child alive" : "child dead");
     },
     {"R.OnDisable", "C.OnDisable", "R.OnDestroy", "C.OnDestroy", "child dead"}},
    {"DestroyComponentOnly",
     [](Journal& j) {
         auto* host = Engine::SceneObject::Create("Host");
         host->AddComponent<CallRecorder>(j, "A");
         host->AddComponent<CallRecorder>(j, "B");
     },
     [](Journal& j) {
         // GetComponent returns the first recorder added, which is A; B and the object itself must
         // survive.
         Engine::Object::Destroy(Object("Host")->GetComponent<CallRecorder>());
         // B gets its first frame here. At 0.01 s the frame is shorter than one 0.02 s physics
         // step, so OnFixedUpdate is absent from the list.
         Engine::Runtime::Current().Step(0.01f);
         j.push_back(Object("Host") ? "object kept" : "object gone");
     },
     {"A.OnDisable", "A.OnDestroy", "B.OnStart", "B.OnUpdate", "B.OnLateUpdate", "object kept"}},
    {"QuitRunsQuitEverywhereThenDestroys",
     [](Journal& j) { Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(j, "A"); },
     [](Journal&) { Engine::Runtime::Current().Quit(); },
     {"A.OnApplicationQuit", "A.OnDisable", "A.OnDestroy"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ComponentLifecycleTest, ::testing::ValuesIn(CASES),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FrameOrderTest, UpdatePhasesRunInFrameOrder) {
    Journal journal;
    Testing::EngineHost host;
    // Creation and enabling are recorded here and cleared below, leaving OnStart as the first
    // entry of the first frame.
    Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(journal, "A");
    journal.clear();
    host.Step(1, 0.05f); // started before physics; two steps of 0.02 s fit into 0.05 s
    EXPECT_EQ(journal, (Journal{"A.OnStart", "A.OnFixedUpdate", "A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));
    journal.clear();
    host.Step(1, 0.05f); // 0.01 s carried over plus 0.05 s: three steps
    // OnStart is missing because it runs once, in the component's first frame.
    EXPECT_EQ(journal,
              (Journal{"A.OnFixedUpdate", "A.OnFixedUpdate", "A.OnFixedUpdate", "A.OnUpdate", "A.OnLateUpdate"}));
}

TEST(FrameOrderTest, TimeScaleZeroStopsPhysicsSteps) {
    Journal journal;
    Testing::EngineHost host;
    Engine::SceneObject::Create("Host")->AddComponent<CallRecorder>(journal, "A");
    // Gets OnStart and the first frame over with before time is stopped.
    host.Step();
    Engine::Time::SetTimeScale(0.f);
    journal.clear();
    // At normal speed these 0.3 s would hold about fifteen physics steps; with scaled time at zero
    // there are none, while OnUpdate still runs once in each of the three frames.
    host.Step(3, 0.1f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnFixedUpdate"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "A.OnUpdate"), 3);
    // The scaled delta is zero while the unscaled one keeps the real frame length, so code that
    // must run during a pause has to read the latter.
    EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.f);
    EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.1f);
}

} // namespace
