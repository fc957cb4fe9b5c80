/*
 * Checks how the world runs its systems: the order of the passes in a frame, the order of systems
 * inside a pass, switching by tag or in bulk, waiting for initialisation, quitting, and automatic
 * registration at the first scene load. Systems write each hook they receive into the shared
 * journal; a test steps the engine host frame by frame and compares the journal with the expected
 * sequence. Gates hold a system's initialisation back until the test opens them, which makes the
 * moment a system joins the passes controllable.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/AsyncTask.h"
#include "engine/core/Time.h"

#include "framework/core/ecs/RegisterAutomatically.h"
#include "framework/core/ecs/Systems.h"

#include "tests/framework/core/ecs/EcsTestTypes.h"
#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {

/// A system that journals every world hook as "<NAME>.<hook>". Its initialisation waits for
/// `gate` when one is set; `onUpdate` runs inside its update hook.
template <char NAME, int ORDER = 0> class SJournal final : public Core::ECS::BaseSystem {
public:
    Gate* gate = nullptr;
    std::vector<std::string> tags;
    std::function<void()> onUpdate;

protected:
    // The order is narrowed to int8_t, so an ORDER outside -128 to 127 would not arrive as
    // written.
    void Declare(Core::ECS::SystemDeclarations& declare) const override {
        declare.Add(Core::ECS::SystemExecutionOrder{int8_t(ORDER)});
    }
    Engine::AsyncTask<> OnSystemEnable() override {
        if (gate != nullptr) {
            // The lambda copies the gate pointer instead of capturing the system, so the condition
            // can still be evaluated if the system is destroyed while the wait is pending. The
            // gate itself must outlive the wait.
            Gate* waited = gate;
            co_await Engine::WaitUntil([waited] { return waited->open; });
        }
    }
    void OnSystemPreUpdate() override { Record("PreUpdate"); }
    void OnSystemUpdate() override {
        // The entry is written before the callback runs, so whatever the callback sets off comes
        // after this system's own entry.
        Record("Update");
        if (onUpdate) {
            onUpdate();
        }
    }
    void OnSystemPostUpdate() override { Record("PostUpdate"); }
    void OnSystemPreFixedUpdate() override { Record("PreFixed"); }
    void OnSystemFixedUpdate() override { Record("Fixed"); }
    void OnSystemPostFixedUpdate() override { Record("PostFixed"); }
    void OnSystemPreLateUpdate() override { Record("PreLate"); }
    void OnSystemLateUpdate() override { Record("Late"); }
    void OnSystemPostLateUpdate() override { Record("PostLate"); }
    void OnSystemUpdateEntitiesRegistration() override { Record("Registration"); }

private:
    void Record(const char* hook) { Journal().push_back(std::string(1, NAME) + "." + hook); }
};

// A system whose tags depend on NAME: X carries "x", Y carries both "y" and "x", and other letters
// declare none. Switching "x" thus reaches X and Y, while switching "y" reaches Y alone.
template <char NAME> class STagged final : public Core::ECS::BaseSystem {
protected:
    void Declare(Core::ECS::SystemDeclarations& declare) const override {
        if (NAME == 'X') {
            declare.Add(Core::ECS::SystemTags{{"x"}});
        } else if (NAME == 'Y') {
            declare.Add(Core::ECS::SystemTags{{"y", "x"}});
        }
    }
    void OnSystemUpdate() override { Journal().push_back(std::string(1, NAME) + ".Update"); }
};

class ESAuto final : public JournalingEntitySystem {};
// The pure virtual method keeps this class from being instantiated, so its registration below must
// compile and yet produce no system.
class ESAbstractAuto : public JournalingEntitySystem {
protected:
    virtual void MustBeDefined() = 0;
};

} // namespace Bramblekit::Testing

namespace Bramblekit::Testing {
// These are namespace-scope objects, constructed before a test body runs. The systems themselves
// do not appear until a scene is loaded, so tests that load none see just the systems they add.
inline const Core::ECS::RegisterAutomatically<ESAuto> ES_AUTO_REGISTRATION;
inline const Core::ECS::RegisterAutomatically<ESAbstractAuto> ES_ABSTRACT_AUTO_REGISTRATION;
} // namespace Bramblekit::Testing

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ECS::BaseSystem;
using Bramblekit::Core::ECS::EcsWorld;
using Bramblekit::Core::ECS::Entity;
using Strings = std::vector<std::string>;

/// Journal entries of one hook, e.g. every "X.Update".
Strings Only(const std::string& hook) {
    Strings found;
    for (const std::string& entry : Journal()) {
        // The entry must be longer than the hook to leave room for the dot. Checking that dot
        // separates hooks with a common ending: "A.PreUpdate" ends in "Update" too, but the
        // character before it is 'e', so it is not taken for an Update entry.
        if (entry.size() > hook.size() && entry.compare(entry.size() - hook.size(), hook.size(), hook) == 0 &&
            entry[entry.size() - hook.size() - 1] == '.') {
            found.push_back(entry);
        }
    }
    return found;
}

class EcsWorldTest : public ::testing::Test {
protected:
    // The journal is a function-local static shared by all tests in the process, so entries of the
    // previous test must go first.
    void SetUp() override { Journal().clear(); }

    // Adds a system on an object of its own. The object is inactive while the component is added
    // and its gate set, because initialisation reads the gate as soon as the system becomes
    // active; on an active object it would find null and not wait.
    template <class S> S* AddSystem(Gate* gate = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Systems");
        object->SetActive(false);
        S* system = object->template AddComponent<S>();
        // Systems without a `gate` member, such as STagged, skip this assignment at compile time,
        // and a gate passed for them would be ignored.
        if constexpr (requires { system->gate; }) {
            system->gate = gate;
        }
        object->SetActive(true);
        return system;
    }
    EcsWorld& World() { return *EcsWorld::Instance(); }

    ::Testing::EngineHost host;
};

TEST_F(EcsWorldTest, EachPassGoesOverEverySystemBeforeTheNextPass) {
    AddSystem<SJournal<'A'>>();
    AddSystem<SJournal<'B'>>();
    host.Step(1, Engine::Time::FIXED_DELTA_TIME); // one physics step
    // Within each hook A comes before B, and no system gets its next hook before both have had the
    // current one. The fixed passes come first, then update and late update, and the registration
    // pass ends the frame.
    EXPECT_EQ(Journal(), (Strings{"A.PreFixed",   "B.PreFixed",   "A.Fixed",     "B.Fixed",        "A.PostFixed",
                                  "B.PostFixed",  "A.PreUpdate",  "B.PreUpdate", "A.Update",       "B.Update",
                                  "A.PostUpdate", "B.PostUpdate", "A.PreLate",   "B.PreLate",      "A.Late",
                                  "B.Late",       "A.PostLate",   "B.PostLate",  "A.Registration", "B.Registration"}));
}

class ExecutionOrderTest : public EcsWorldTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ExecutionOrderTest, LowerOrderRunsFirstWhicheverBecameActiveFirst) {
    // The parameter picks which system is added first; the expected order is the same both ways,
    // so it must come from the declared order and not from arrival.
    if (GetParam()) {
        AddSystem<SJournal<'P', 5>>();
        AddSystem<SJournal<'M', -3>>();
    } else {
        AddSystem<SJournal<'M', -3>>();
        AddSystem<SJournal<'P', 5>>();
    }
    host.Step(1, Engine::Time::FIXED_DELTA_TIME);
    // Ten hooks for two systems make 20 entries. This is an ASSERT because the loop below reads
    // entries in pairs and would run past the end of an odd-sized journal.
    ASSERT_EQ(Journal().size(), 20u);
    for (size_t i = 0; i < Journal().size(); i += 2) {
        EXPECT_EQ(Journal()[i][0], 'M') << Journal()[i];
        EXPECT_EQ(Journal()[i + 1][0], 'P') << Journal()[i + 1];
    }
}

INSTANTIATE_TEST_SUITE_P(Arrivals, ExecutionOrderTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             return std::string(param.param ? "FiveFirst" : "MinusThreeFirst");
                         });

TEST_F(EcsWorldTest, EqualOrdersRunInTheOrderInitialisationEnded) {
    Gate gateA{false}, gateB{false}, gateC{false};
    auto* a = AddSystem<SJournal<'A'>>(&gateA);
    auto* b = AddSystem<SJournal<'B'>>(&gateB);
    AddSystem<SJournal<'C'>>(&gateC);
    (void)a;
    // The gates open one per frame in the order B, A, C, so initialisation ends in that order
    // although the systems were added as A, B, C.
    for (Gate* gate : {&gateB, &gateA, &gateC}) {
        gate->open = true;
        host.Step();
    }
    // Drops the entries written while the gates were still opening, so the next step shows one
    // full frame with all three systems.
    Journal().clear();
    host.Step();
    EXPECT_EQ(Only("Update"), (Strings{"B.Update", "A.Update", "C.Update"}));

    // Switching B off and on gives up its place among systems of equal order. Its gate is still
    // open, so it is back by the next step, now behind A and C.
    b->SetEnabled(false);
    b->SetEnabled(true);
    Journal().clear();
    host.Step();
    EXPECT_EQ(Only("Update"), (Strings{"A.Update", "C.Update", "B.Update"}));
}

struct PassChangeCase {
    const char* name;
    char target;  // the system B switches
    bool enable;  // switch it on (else off)
    Strings pass; // the update pass of that frame
};

void PrintTo(const PassChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class PassChangeTest : public EcsWorldTest, public ::testing::WithParamInterface<PassChangeCase> {};

TEST_P(PassChangeTest, SystemsLeavingOrJoiningDuringAPassShiftTheOnesAfterThem) {
    const PassChangeCase& c = GetParam();
    // Indexed by the letter's character code, so 128 slots cover the ASCII names used in the
    // cases.
    std::vector<BaseSystem*> byName(128, nullptr);
    byName['A'] = AddSystem<SJournal<'A'>>();
    auto* b = AddSystem<SJournal<'B'>>();
    byName['B'] = b;
    byName['C'] = AddSystem<SJournal<'C'>>();
    byName['D'] = AddSystem<SJournal<'D'>>();
    byName['E'] = AddSystem<SJournal<'E', -1>>(); // joins in front of everyone
    byName['F'] = AddSystem<SJournal<'F', 1>>();  // joins at the end
    // E and F start switched off, so the pass begins as A, B, C, D, and a case can bring one of
    // them in while B is updating.
    byName['E']->SetEnabled(false);
    byName['F']->SetEnabled(false);
    BaseSystem* target = byName[size_t(c.target)];
    const bool enable = c.enable;
    // Takes effect in the middle of the update pass, when B's own update runs. Pointer and flag
    // are captured by value, so the callback depends on no local of this test.
    b->onUpdate = [target, enable] { target->SetEnabled(enable); };
    host.Step();
    EXPECT_EQ(Only("Update"), c.pass);
}

// The pass goes by position, and B acts at position 1. If A or B leaves, the rest move up one, C
// lands on a position already done and D is next, so C misses this pass. If C leaves, D takes its
// place and nobody is skipped. E joins at position 0 and pushes B to position 2, so B runs twice;
// its second call finds E already on and shifts nothing. F joins behind D and is still reached.
INSTANTIATE_TEST_SUITE_P(
    OverABCD, PassChangeTest,
    ::testing::Values(
        PassChangeCase{"DisableEarlier", 'A', false, {"A.Update", "B.Update", "D.Update"}},
        PassChangeCase{"DisableItself", 'B', false, {"A.Update", "B.Update", "D.Update"}},
        PassChangeCase{"DisableNext", 'C', false, {"A.Update", "B.Update", "D.Update"}},
        PassChangeCase{"DisableLast", 'D', false, {"A.Update", "B.Update", "C.Update"}},
        PassChangeCase{"EnableInFront", 'E', true, {"A.Update", "B.Update", "B.Update", "C.Update", "D.Update"}},
        PassChangeCase{"EnableAtTheEnd", 'F', true, {"A.Update", "B.Update", "C.Update", "D.Update", "F.Update"}}),
    [](const ::testing::TestParamInfo<PassChangeCase>& param) { return std::string(param.param.name); });

TEST_F(EcsWorldTest, TagsSwitchTheirSystemsAndBulkCallsSwitchAll) {
    auto* x = AddSystem<STagged<'X'>>();
    auto* y = AddSystem<STagged<'Y'>>();
    auto* z = AddSystem<STagged<'Z'>>();
    World().DisableSystemsWithTag("x");
    EXPECT_FALSE(x->IsEnabled());
    EXPECT_FALSE(y->IsEnabled());
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"Z.Update"}));

    // Enabling by "x" brings back X and Y behind Z, which had stayed on; disabling by "y" then
    // takes Y out again. That leaves Z, X.
    World().EnableSystemsWithTag("x");
    World().DisableSystemsWithTag("y");
    Journal().clear();
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"Z.Update", "X.Update"}));

    World().DisableAllRegisteredSystems();
    EXPECT_FALSE(x->IsEnabled() || y->IsEnabled() || z->IsEnabled());
    // The bulk call brings the systems back in the order they were added, X, Y, Z, and not in the
    // order Z, X of the last update.
    World().EnableAllRegisteredSystems();
    Journal().clear();
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"X.Update", "Y.Update", "Z.Update"}));
}

TEST_F(EcsWorldTest, AllSystemsWaitEndsWhenEveryCataloguedSystemHasInitialised) {
    Gate first{false}, second{false};
    AddSystem<SJournal<'A'>>(&first);
    AddSystem<SJournal<'B'>>(&second);
    Engine::AsyncTask<> wait = Bramblekit::Core::ECS::Systems::AllSystemsInitialization();
    // Opening one of the two gates lets A finish, but the wait has to hold until B is done as
    // well.
    first.open = true;
    host.Step(2);
    EXPECT_FALSE(wait.IsCompleted());
    second.open = true;
    host.Step(2);
    EXPECT_TRUE(wait.IsCompleted());
}

// An empty catalogue does not end the wait at once, since systems may still be added in the same
// frame. If the catalogue is still empty one frame later, the wait ends; if a system has turned up
// by then, the wait goes on until that system has initialised.
TEST_F(EcsWorldTest, AllSystemsWaitWithAnEmptyCatalogueLooksAgainAFrameLater) {
    Engine::AsyncTask<> empty = World().AllSystemsInitializationAwaiter();
    EXPECT_FALSE(empty.IsCompleted());
    host.Step();
    EXPECT_TRUE(empty.IsCompleted());

    Gate gate{false};
    Engine::AsyncTask<> late = World().AllSystemsInitializationAwaiter();
    AddSystem<SJournal<'A'>>(&gate); // catalogued before the second look
    host.Step(3);
    EXPECT_FALSE(late.IsCompleted());
    gate.open = true;
    host.Step(2);
    EXPECT_TRUE(late.IsCompleted());
}

TEST_F(EcsWorldTest, TagWaitLooksOnlyAtTaggedSystems) {
    Gate gate{false};
    AddSystem<SJournal<'A'>>(&gate);
    AddSystem<STagged<'X'>>();
    Engine::AsyncTask<> wait = World().SystemsWithTagInitializationAwaiter("x");
    // Complete without a single step: X, the one system tagged "x", needs no time to initialise,
    // and A's closed gate does not matter because A has no tag.
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(EcsWorldTest, SingleSystemWaitLogsAnUncataloguedClassAFrameLater) {
    // No system of this class is added, so the second look one frame later fails too. The wait
    // then ends with one error instead of hanging.
    Engine::AsyncTask<> wait = World().SystemInitializationAwaiter<SJournal<'Q'>>();
    EXPECT_FALSE(wait.IsCompleted());
    host.Step();
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "is not cataloged."), 1u);
    EXPECT_EQ(host.Logs().CountExact("System " + Engine::TypeName::Full<SJournal<'Q'>>() + " is not cataloged."), 1u);
}

TEST_F(EcsWorldTest, SingleSystemWaitFollowsTheSystemCataloguedMeanwhile) {
    Gate gate{false};
    Engine::AsyncTask<> wait = World().SystemInitializationAwaiter<SJournal<'A'>>();
    // Added after the wait began but before its second look, so the wait follows this system and
    // logs no error.
    AddSystem<SJournal<'A'>>(&gate);
    host.Step(2);
    EXPECT_FALSE(wait.IsCompleted());
    gate.open = true;
    host.Step(2);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(EcsWorldTest, WaitDoesNotHangOnASystemDestroyedBeforeInitialising) {
    Gate gate{false};
    auto* system = AddSystem<SJournal<'A'>>(&gate);
    Engine::AsyncTask<> wait = World().AllSystemsInitializationAwaiter();
    // The gate stays closed for good, so the wait can end only because the destroyed system no
    // longer counts.
    Engine::Object::Destroy(&system->GetSceneObject());
    host.Step(2);
    EXPECT_TRUE(wait.IsCompleted());
}

TEST_F(EcsWorldTest, QuitClearsEveryEntityBagWithoutSignals) {
    World();
    Entity* entity = MakeEntity<CA>("E");
    auto* system = AddSystem<ESAuto>();
    // Ties a disposable to the entity, so that emptying the entity's bag leaves a trace in the
    // journal.
    system->AddToEntityDisposable(*entity, Engine::Disposable::Create([] { Journal().push_back("disposed"); }));
    host.Step();
    // Clearing after the step leaves just what the quit writes. The bag is disposed, and the
    // system gets no Unregistered callback for the entity.
    Journal().clear();
    host.Quit();
    EXPECT_EQ(Journal(), (Strings{"disposed"}));
}

TEST_F(EcsWorldTest, FirstSceneLoadAddsAutomaticSystemsToTheWorld) {
    host.Runtime().Scenes().RegisterScene("Main", [] {});
    host.Runtime().Scenes().LoadScene("Main");
    EXPECT_TRUE(World().CheckIfSystemCataloged(Engine::TypeName::Id<ESAuto>()));
    // The automatic system sits on the world's own object, not on one belonging to the loaded
    // scene.
    EXPECT_NE(World().GetSceneObject().GetComponent<ESAuto>(), nullptr);
    EXPECT_EQ(host.Runtime().FindObjectsOfType<ESAbstractAuto>().size(), 0u);
    host.Runtime().Scenes().LoadScene("Main"); // only the first load registers
    EXPECT_EQ(host.Runtime().FindObjectsOfType<ESAuto>().size(), 1u);
}

TEST_F(EcsWorldTest, AutomaticSystemAlreadyInTheSceneIsKept) {
    host.Runtime().Scenes().RegisterScene("Main",
                                          [] { Engine::SceneObject::Create("Placed")->AddComponent<ESAuto>(); });
    // The scene's builder has already placed an ESAuto when automatic registration looks for one,
    // so registration logs that and adds no second instance.
    host.Runtime().Scenes().LoadScene("Main");
    EXPECT_EQ(host.Logs().CountExact("System Bramblekit.Testing.ESAuto is already registered."), 1u);
    EXPECT_EQ(host.Runtime().FindObjectsOfType<ESAuto>().size(), 1u);
}

} // namespace
