/*
 * Pins when entity systems are told that entities join or leave them, and when handles tied to an
 * entity are disposed. Small systems declare the components they want, AddSystem puts one on an
 * object of its own, MakeEntity supplies the entities and host.Step runs whole frames. Systems and
 * handles write to one shared journal, so most tests compare its exact order. Joins and disabled
 * components are reported late in a frame, whereas switching off an entity's whole object is
 * reported at once.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/reactive/Disposable.h"

#include "tests/framework/core/ecs/EcsTestTypes.h"
#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {

class ESWithA : public JournalingEntitySystem {
protected:
    void Declare(Core::ECS::SystemDeclarations& declare) const override {
        declare.Add(Core::ECS::OnEntitiesWithComponents::Of<CA>());
    }
};

/// Ties a journaling handle to every entity it registers.
class ESTying final : public ESWithA {
public:
    // Opens the protected bag to the test that checks it does not grow.
    size_t LifetimeCount() { return LifetimeDisposables().Count(); }

protected:
    void OnEntityRegistered(Core::ECS::Entity& entity) override {
        ESWithA::OnEntityRegistered(entity);
        // The name is copied into the handle because the handle is disposed later, when the entity
        // is already on its way out.
        const std::string name = entity.GetSceneObject().GetName();
        AddToEntityDisposable(entity, Engine::Disposable::Create([name] { Journal().push_back("disposed " + name); }));
    }
};

/// Enables CA on `target` in its first update and journals what its late passes see.
class ESMidFrame final : public ESWithA {
public:
    // Null means there is nothing to enable; the system then only journals.
    Core::ECS::Entity* target = nullptr;

protected:
    void OnSystemUpdate() override {
        // Journalled before the enable below, so the count shows the members as the frame began.
        Journal().push_back(Frame() + " Update members=" + std::to_string(AffectedEntities().Count()));
        if (target != nullptr) {
            target->EnableComponent<CA>();
            // Cleared so that the enable happens in one update only.
            target = nullptr;
        }
    }
    void OnSystemPostLateUpdate() override {
        Journal().push_back(Frame() + " PostLate members=" + std::to_string(AffectedEntities().Count()));
    }
    // Does not call the base, so the entry carries the frame and the member count in place of the
    // usual "Registered" line.
    void OnEntityRegistered(Core::ECS::Entity& entity) override {
        Journal().push_back(Frame() + " Registered " + entity.GetSceneObject().GetName() +
                            " members=" + std::to_string(AffectedEntities().Count()));
    }

private:
    static std::string Frame() { return Engine::Format("f{0}", Engine::Time::FrameCount()); }
};

/// Disables `victim` when it registers `trigger`; it runs before ESWithA.
class ESDisabler final : public JournalingEntitySystem {
public:
    Core::ECS::Entity* victim = nullptr;

protected:
    void Declare(Core::ECS::SystemDeclarations& declare) const override {
        // Order -1 puts its callbacks ahead of those of ESWithA, even though the test adds this
        // system second.
        declare.Add(Core::ECS::SystemExecutionOrder{-1}).Add(Core::ECS::OnEntitiesWithComponents::Of<CB>());
    }
    void OnEntityRegistered(Core::ECS::Entity& entity) override {
        JournalingEntitySystem::OnEntityRegistered(entity);
        if (victim != nullptr) {
            // Switches off the whole object, which other systems hear of at once, while their own
            // registrations of this frame are still waiting.
            victim->GetSceneObject().SetActive(false);
        }
    }
};

// Same declaration as its base but a class of its own, to show that equal declarations do not
// share an archetype.
class ESOtherWithA final : public ESWithA {};

/// Disables and enables itself again inside its first registration callback.
class ESRestarting final : public ESWithA {
protected:
    void OnEntityRegistered(Core::ECS::Entity& entity) override {
        ESWithA::OnEntityRegistered(entity);
        if (!_restarted) {
            // Set before the restart, so the registration that the restart brings about does not
            // trigger another one.
            _restarted = true;
            SetEnabled(false);
            SetEnabled(true);
        }
    }

private:
    bool _restarted = false;
};

} // namespace Bramblekit::Testing

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ECS::Entity;
using Strings = std::vector<std::string>;

class OnEntitySystemTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    template <class S> S* AddSystem(Gate* gate = nullptr) {
        Engine::SceneObject* object = Engine::SceneObject::Create(Engine::TypeName::Short<S>());
        // The object stays inactive until the gate is in place; otherwise the system would be
        // enabled, and start initialising, before it knew what to wait for. Without a gate it has
        // its archetype as soon as this method returns.
        object->SetActive(false);
        S* system = object->AddComponent<S>();
        system->gate = gate;
        object->SetActive(true);
        return system;
    }

    ::Testing::EngineHost host;
};

// The first step is frame 1. In frame 2 the update sees 0 members and enables CA; the post-late
// pass still sees 0, and the registration after it is the first to see 1. Both passes of frame 3
// see 1. Members thus never change between the passes of one frame.
TEST_F(OnEntitySystemTest, ComponentEnabledMidFrameJoinsAtTheEndOfThatLateUpdate) {
    Entity* entity = MakeEntity<>("E");
    ESMidFrame* system = AddSystem<ESMidFrame>();
    host.Step(); // settles: the system is active, nothing is registered
    system->target = entity;
    Journal().clear();
    host.Step(2);
    EXPECT_EQ(Journal(), (Strings{"f2 Update members=0", "f2 PostLate members=0", "f2 Registered E members=1",
                                  "f3 Update members=1", "f3 PostLate members=1"}));
}

TEST_F(OnEntitySystemTest, MembersAtInitialisationAreRegisteredAtTheNextUpdate) {
    MakeEntity<CA>("One");
    MakeEntity<CA>("Two");
    AddSystem<ESWithA>();
    // Entities that matched before the system came are only buffered here; the callbacks wait for
    // the frame, where they follow the update in the order the entities were made.
    EXPECT_TRUE(Journal().empty());
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Update", "ESWithA.Registered One", "ESWithA.Registered Two"}));
}

// The entity is buffered as joined but not yet announced. Switching it off drops that join and
// reports the leave at once, so a system must cope with an Unregistered that had no Registered
// before it.
TEST_F(OnEntitySystemTest, EntityDisabledBeforeItsRegistrationIsOnlyUnregistered) {
    Entity* entity = MakeEntity<CA>("E");
    AddSystem<ESWithA>();
    entity->GetSceneObject().SetActive(false);
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Unregistered E"}));
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Unregistered E", "ESWithA.Update"}));
}

// Leaves are delivered before joins, and an entity that left loses its buffered join. A1 and A3
// are therefore only unregistered; then A2, the one left of the first three, is registered ahead
// of the later N1 and N2.
TEST_F(OnEntitySystemTest, MembersThatLeaveBeforeTheFirstCallbacksAreOnlyUnregistered) {
    std::vector<Entity*> members;
    for (const char* name : {"A1", "A2", "A3"}) {
        members.push_back(MakeEntity<CA>(name));
    }
    AddSystem<ESWithA>(); // buffers the three as joined
    members[0]->DisableComponent<CA>();
    members[2]->DisableComponent<CA>();
    MakeEntity<CA>("N1");
    MakeEntity<CA>("N2");
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Update", "ESWithA.Unregistered A1", "ESWithA.Unregistered A3",
                                  "ESWithA.Registered A2", "ESWithA.Registered N1", "ESWithA.Registered N2"}));
}

TEST_F(OnEntitySystemTest, EntityDisabledByAnEarlierSystemsCallbackIsNotRegisteredLater) {
    AddSystem<ESWithA>();
    ESDisabler* disabler = AddSystem<ESDisabler>();
    // Lets both systems settle, so that Victim and Trigger join in the same later frame.
    host.Step();
    Entity* victim = MakeEntity<CA>("Victim");
    disabler->victim = victim;
    MakeEntity<CB>("Trigger");
    Journal().clear();
    host.Step();
    // Both joins are pending when the callbacks begin. Registering Trigger switches Victim off,
    // and ESWithA, next in order, must not announce it from its stale buffer.
    EXPECT_EQ(Journal(), (Strings{"ESDisabler.Update", "ESWithA.Update", "ESDisabler.Registered Trigger",
                                  "ESWithA.Unregistered Victim"}));
}

struct LeaveCase {
    const char* name;
    // A plain function pointer, so the cases can only use lambdas that capture nothing.
    void (*leave)(Entity& entity);
    Strings journal; // after the entity leaves, at the latest by the end of the next frame
};

// GoogleTest finds this through the argument's namespace and prints the case name in failure
// messages.
void PrintTo(const LeaveCase& c, std::ostream* out) {
    *out << c.name;
}

class EntityLeavingTest : public OnEntitySystemTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EntityLeavingTest, SubscriptionsTiedToTheEntityGoBeforeItIsUnregistered) {
    Entity* entity = MakeEntity<CA>("E");
    AddSystem<ESTying>();
    // Registers the entity, which ties the handle; without this frame there would be nothing to
    // dispose.
    host.Step();
    Journal().clear();
    GetParam().leave(*entity);
    host.Step();
    EXPECT_EQ(Journal(), GetParam().journal);
}

// The two ways differ in timing: a disabled component is reported after the next update, a
// disabled object before it. In both the handle goes first. The names become part of the test
// names, so they must be plain identifiers.
INSTANTIATE_TEST_SUITE_P(
    Ways, EntityLeavingTest,
    ::testing::Values(LeaveCase{"ComponentDisabled", [](Entity& e) { e.DisableComponent<CA>(); },
                                Strings{"ESTying.Update", "disposed E", "ESTying.Unregistered E"}},
                      LeaveCase{"EntityDisabled", [](Entity& e) { e.GetSceneObject().SetActive(false); },
                                Strings{"disposed E", "ESTying.Unregistered E", "ESTying.Update"}}),
    [](const ::testing::TestParamInfo<LeaveCase>& param) { return std::string(param.param.name); });

TEST_F(OnEntitySystemTest, DisablingTheSystemDisposesTheEntitySubscriptionsOnce) {
    Entity* entity = MakeEntity<CA>("E");
    ESTying* system = AddSystem<ESTying>();
    host.Step();
    Journal().clear();
    system->SetEnabled(false);
    entity->GetSceneObject().SetActive(false); // the entity's bag no longer holds anything live
    // One entry proves two things: the handle is not disposed a second time through the entity,
    // and a disabled system hears no Unregistered.
    EXPECT_EQ(Journal(), (Strings{"disposed E"}));
}

TEST_F(OnEntitySystemTest, EntityHandlesDoNotPileUpInTheSystemOverJoinsAndLeaves) {
    Entity* entity = MakeEntity<CA>("E");
    ESTying* system = AddSystem<ESTying>();
    host.Step();
    // Taken after the first registration, so it already includes whatever one tied entity costs.
    const size_t settled = system->LifetimeCount();
    Journal().clear();

    // Each round needs both steps: the first delivers the leave and disposes the handle, the
    // second registers the entity again and ties a new one. If disposed handles stayed in the
    // system's bag, the count would have grown by 200.
    for (int i = 0; i < 200; ++i) {
        entity->DisableComponent<CA>();
        host.Step();
        entity->EnableComponent<CA>();
        host.Step();
    }

    EXPECT_EQ(system->LifetimeCount(), settled);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "disposed E"), 200);
}

TEST_F(OnEntitySystemTest, SystemReEnabledInsideItsRegistrationCallbackRegistersTheMembersAgain) {
    MakeEntity<CA>("E");
    AddSystem<ESRestarting>();
    host.Step(2);
    // Once before the restart and once after it; the restart counts as a fresh start, so the
    // member is announced again.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "ESRestarting.Registered E"), 2);
}

TEST_F(OnEntitySystemTest, ReEnabledSystemRegistersTheCurrentMembersAgain) {
    Entity* leaving = MakeEntity<CA>("Leaving");
    MakeEntity<CA>("Staying");
    ESWithA* system = AddSystem<ESWithA>();
    host.Step();
    system->SetEnabled(false);
    leaving->DisableComponent<CA>();
    MakeEntity<CA>("Joining");
    host.Step();
    Journal().clear();
    system->SetEnabled(true);
    host.Step();
    // Registration starts over from the members of this moment: Staying is announced again,
    // Joining for the first time, and Leaving, gone while the system was off, gets no late
    // Unregistered.
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Update", "ESWithA.Registered Staying", "ESWithA.Registered Joining"}));
}

// Guards against a system that stays hooked up from before it was disabled: then each later join
// and leave would arrive twice.
TEST_F(OnEntitySystemTest, ReEnabledSystemIsToldOfEachLaterJoinAndLeaveOnce) {
    ESWithA* system = AddSystem<ESWithA>();
    host.Step();
    system->SetEnabled(false);
    host.Step();
    system->SetEnabled(true);
    host.Step();
    Entity* entity = MakeEntity<CA>("E");
    host.Step();
    entity->DisableComponent<CA>();
    host.Step();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "ESWithA.Registered E"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "ESWithA.Unregistered E"), 1);
}

TEST_F(OnEntitySystemTest, SystemStillInitialisingGetsNoHooksAndNoCallbacks) {
    Gate gate{false};
    MakeEntity<CA>("E");
    ESWithA* system = AddSystem<ESWithA>(&gate);
    // Three frames with the gate closed must not bring a single update.
    host.Step(3);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(system->IsInitialized());
    gate.open = true;
    host.Step(); // initialisation ends after this frame's update passes
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Registered E"}));
    EXPECT_TRUE(system->IsInitialized());
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Registered E", "ESWithA.Update"}));
}

// Opening the gate releases both waiting initialisations, but only the one started by the last
// enable may join. The first frame brings the registration, the second a single update; two joined
// initialisations would double these.
TEST_F(OnEntitySystemTest, SystemDisabledWhileInitialisingNeverJoins) {
    Gate gate{false};
    MakeEntity<CA>("E");
    ESWithA* system = AddSystem<ESWithA>(&gate);
    system->SetEnabled(false);
    system->SetEnabled(true); // a second initialisation waits on the same gate
    gate.open = true;
    host.Step(2);
    // One initialisation joined: one update per frame after it, one registration.
    EXPECT_EQ(Journal(), (Strings{"ESWithA.Registered E", "ESWithA.Update"}));
    system->SetEnabled(false);
    gate.open = false;
    system->SetEnabled(true);
    // Switched off while it still waits, so opening the gate now adds nothing and the journal
    // stays at two entries.
    system->SetEnabled(false);
    gate.open = true;
    host.Step(2);
    EXPECT_EQ(Journal().size(), 2u);
    // Still true from the first half: disabling does not undo a finished initialisation.
    EXPECT_TRUE(system->IsInitialized());
}

TEST_F(OnEntitySystemTest, SystemsWithEqualDeclarationsGetArchetypesOfTheirOwn) {
    MakeEntity<CA>("E");
    ESWithA* first = AddSystem<ESWithA>();
    ESOtherWithA* second = AddSystem<ESOtherWithA>();
    ASSERT_NE(first->Archetype(), nullptr);
    EXPECT_NE(first->Archetype(), second->Archetype());
    EXPECT_EQ(first->AffectedEntities().Count(), 1);
    EXPECT_EQ(second->AffectedEntities().Count(), 1);
    auto* archetype = first->Archetype();
    first->SetEnabled(false);
    first->SetEnabled(true);
    // The archetype belongs to the system for good; switching off and on must not create another.
    EXPECT_EQ(first->Archetype(), archetype);
}

TEST_F(OnEntitySystemTest, SystemOutlivingItsWorldHasNoArchetype) {
    Entity* entity = MakeEntity<CA>("E");
    ESWithA* system = AddSystem<ESWithA>();
    Engine::Object::Destroy(&Bramblekit::Core::ECS::EcsWorld::Instance()->GetSceneObject());
    host.Step(); // the world's memory goes
    EXPECT_EQ(system->Archetype(), nullptr);
    // Without an archetype the members read as empty instead of failing.
    EXPECT_EQ(system->AffectedEntities().Count(), 0);
    system->AddToEntityDisposable(*entity, Engine::Disposable::Create([] { Journal().push_back("disposed"); }));
    system->SetEnabled(false);
    // Even with the world gone, a handle tied to the entity is disposed exactly once by the time
    // the system is off.
    EXPECT_EQ(Journal(), (Strings{"disposed"}));
}

TEST_F(OnEntitySystemTest, CheckedHelperNamesTheMissingArgument) {
    Entity* entity = MakeEntity<CA>("E");
    ESWithA* system = AddSystem<ESWithA>();
    using Bramblekit::Core::ECS::SystemsEntityDisposableExtension;
    auto handle = [] { return Engine::Disposable::Create([] { Journal().push_back("disposed"); }); };
    // Turns a call into the text of its failure, so that one comparison checks both that it failed
    // and which argument it named.
    auto messageOf = [](auto call) {
        try {
            call();
        } catch (const std::invalid_argument& failure) {
            return std::string(failure.what());
        }
        return std::string("no failure");
    };
    // With all three missing only the first is named: the arguments are checked in the order
    // disposable, system, entity.
    EXPECT_EQ(messageOf([&] { SystemsEntityDisposableExtension::AddToEntityDisposable({}, nullptr, nullptr); }),
              "disposable");
    EXPECT_EQ(messageOf([&] { SystemsEntityDisposableExtension::AddToEntityDisposable(handle(), nullptr, entity); }),
              "system");
    EXPECT_EQ(messageOf([&] { SystemsEntityDisposableExtension::AddToEntityDisposable(handle(), system, nullptr); }),
              "entity");
    // Drops whatever the refused calls journaled, so the comparison covers the accepted handle
    // alone.
    Journal().clear();
    SystemsEntityDisposableExtension::AddToEntityDisposable(handle(), system, entity);
    entity->GetSceneObject().SetActive(false);
    EXPECT_EQ(Journal(), (Strings{"disposed", "ESWithA.Unregistered E"}));
}

} // namespace
