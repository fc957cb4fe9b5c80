/*
 * Checks how archetypes, the world's groups of entities selected by required and excluded
 * component classes, gain and lose members. Enabling or disabling a component marks the entity,
 * and the registration update at the end of a step compares marked entities with the archetypes in
 * the order these were created; disabling or destroying an entity removes it at once. The tests
 * watch the archetypes' signals through the shared journal and also compare member lists directly.
 * Several change an entity from inside a signal, while the update is still walking.
 */
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/reactive/DisposableBag.h"

#include "tests/framework/core/ecs/EcsTestTypes.h"
#include "tests/support/EngineHost.h"

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ECS::ComponentTypes;
using Bramblekit::Core::ECS::ComponentTypesHandle;
using Bramblekit::Core::ECS::ComponentTypesOf;
using Bramblekit::Core::ECS::EcsWorld;
using Bramblekit::Core::ECS::EntitiesArchetype;
using Bramblekit::Core::ECS::Entity;

// Each call makes a new list object. Archetypes are keyed by that object, so two calls with the
// same classes lead to two archetypes; keep the handle, or the returned archetype, to reach the
// same one again.
template <class... Components> ComponentTypesHandle Types() {
    return std::make_shared<const ComponentTypes>(ComponentTypesOf<Components...>());
}

class EntitiesArchetypeTest : public ::testing::Test {
protected:
    void SetUp() override { Journal().clear(); }

    EcsWorld& World() { return *EcsWorld::Instance(); }
    /// Journals the archetype's signals as "<label>.<signal> <object>".
    void Watch(EntitiesArchetype& archetype, const std::string& label) {
        // Builds one subscriber per signal name. Label and signal are copied into the returned
        // lambda because it outlives both this call and `record`.
        auto record = [label](const char* signal) {
            return [label, signal](Entity* const& entity) {
                Journal().push_back(label + "." + signal + " " + entity->GetSceneObject().GetName());
            };
        };
        archetype.OnEntityAdded().Subscribe(record("Added")).AddTo(_subscriptions);
        archetype.OnEntityRemoved().Subscribe(record("Removed")).AddTo(_subscriptions);
        archetype.OnEntityRemovedForced().Subscribe(record("RemovedForced")).AddTo(_subscriptions);
    }

    ::Testing::EngineHost host;
    // Declared after the host and so destroyed before it, while the engine the subscriptions
    // belong to still exists.
    Engine::DisposableBag _subscriptions;
};

TEST_F(EntitiesArchetypeTest, ArchetypeCreatedFirstGivesIdsToRequiredThenExcludedClasses) {
    // The ids follow the order in which the archetype's lists name the classes, required before
    // excluded, so CA gets 2 although it is declared first. They cannot depend on which list is
    // built first, as C++ leaves the evaluation order of the two arguments open.
    World().GetArchetype(Types<CB, CC>(), Types<CA>());
    EXPECT_EQ(CB::ID(), 0);
    EXPECT_EQ(CC::ID(), 1);
    EXPECT_EQ(CA::ID(), 2);
}

// The entity is given as a function to call, not as a pointer, because the cases are built before
// a fixture and its host exist.
struct SuitabilityCase {
    const char* name;
    ComponentTypesHandle required;
    ComponentTypesHandle excluded;
    void (*makeEntity)();
    bool member;
};

void PrintTo(const SuitabilityCase& c, std::ostream* out) {
    *out << c.name;
}

class ArchetypeSuitabilityTest : public EntitiesArchetypeTest, public ::testing::WithParamInterface<SuitabilityCase> {};

TEST_P(ArchetypeSuitabilityTest, ArchetypeCreatedOverRegisteredEntitiesHoldsTheOnesThatFit) {
    const SuitabilityCase& c = GetParam();
    c.makeEntity();
    // There is no step between making the entity and this call: creating an archetype goes over
    // the entities already registered and takes in those that fit.
    EntitiesArchetype& archetype = World().GetArchetype(c.required, c.excluded);
    EXPECT_EQ(archetype.SuitableEntities().Count(), c.member ? 1 : 0);
}

// These wrappers drop MakeEntity's return value so that they match the void function pointer in
// SuitabilityCase.
void WithA() {
    MakeEntity<CA>("E");
}
void WithB() {
    MakeEntity<CB>("E");
}
void WithAB() {
    MakeEntity<CA, CB>("E");
}
void WithAC() {
    MakeEntity<CA, CC>("E");
}
void WithNothing() {
    MakeEntity<>("E");
}

// Every required class must be present and no excluded one. An entity with A alone fails "A and
// B", and A with B fails "A without B", while A with C passes that because classes not named do
// not matter. Empty lists accept even an entity without components.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArchetypeSuitabilityTest,
    ::testing::Values(SuitabilityCase{"RequiredPresent", Types<CA>(), Types<>(), &WithA, true},
                      SuitabilityCase{"RequiredMissing", Types<CA>(), Types<>(), &WithB, false},
                      SuitabilityCase{"OneOfTwoRequired", Types<CA, CB>(), Types<>(), &WithA, false},
                      SuitabilityCase{"ExcludedPresent", Types<CA>(), Types<CB>(), &WithAB, false},
                      SuitabilityCase{"ExcludedAbsent", Types<CA>(), Types<CB>(), &WithAC, true},
                      SuitabilityCase{"NothingAsked", Types<>(), Types<>(), &WithNothing, true},
                      SuitabilityCase{"OnlyExclusionsMet", Types<>(), Types<CA>(), &WithB, true}),
    [](const ::testing::TestParamInfo<SuitabilityCase>& param) { return std::string(param.param.name); });

TEST_F(EntitiesArchetypeTest, ComponentChangesApplyAtTheNextRegistrationUpdate) {
    Entity* entity = MakeEntity<>("E");
    EntitiesArchetype& withA = World().GetArchetype(Types<CA>(), Types<>());
    EntitiesArchetype& withAB = World().GetArchetype(Types<CA, CB>(), Types<>());
    EntitiesArchetype& withoutB = World().GetArchetype(Types<>(), Types<CB>());
    host.Step(); // the bare entity joins the archetype that only excludes
    Watch(withA, "A");
    Watch(withAB, "AB");
    Watch(withoutB, "NotB");

    // Enabling a component marks the entity and the world but moves nothing yet: the counts and
    // the journal stay as they were until the step.
    entity->EnableComponent<CA>();
    entity->EnableComponent<CB>();
    EXPECT_EQ(withA.SuitableEntities().Count(), 0);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(entity->NeedToUpdateRegistration());
    EXPECT_TRUE(World().NeedToUpdateEntitiesRegistration());
    host.Step();
    EXPECT_FALSE(entity->NeedToUpdateRegistration());
    EXPECT_FALSE(World().NeedToUpdateEntitiesRegistration());
    // One update handles both changes together, and the signals come in the order the archetypes
    // were created: A, AB, NotB.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Added E", "AB.Added E", "NotB.Removed E"}));
    EXPECT_TRUE(withAB.Contains(*entity));

    Journal().clear();
    entity->DisableComponent<CB>();
    host.Step();
    // Losing B ends the AB membership and lifts the exclusion. A is not named because the entity
    // still fits it, and a membership that stays as it is sends no signal.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"AB.Removed E", "NotB.Added E"}));
}

TEST_F(EntitiesArchetypeTest, MaskChangeBySubscriberReachesArchetypesCheckedBeforeIt) {
    Entity* entity = MakeEntity<>("E");
    EntitiesArchetype& withB = World().GetArchetype(Types<CB>(), Types<>()); // checked first
    EntitiesArchetype& withA = World().GetArchetype(Types<CA>(), Types<>());
    withA.OnEntityAdded().Subscribe([](Entity* const& joined) { joined->EnableComponent<CB>(); }).AddTo(_subscriptions);
    Watch(withB, "B");

    // In the first update withB is checked while the entity still lacks CB; then withA takes it in
    // and the subscriber enables CB, too late for withB. The entity has to stay marked so that the
    // second update can add it there.
    entity->EnableComponent<CA>();
    host.Step(); // joins A, whose subscriber enables B
    host.Step();

    EXPECT_TRUE(withB.Contains(*entity));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.Added E"}));
}

TEST_F(EntitiesArchetypeTest, MaskChangeBySubscriberReachesArchetypesCheckedAfterItInTheSameUpdate) {
    Entity* entity = MakeEntity<CC>("E");
    EntitiesArchetype& withA = World().GetArchetype(Types<CA>(), Types<>()); // checked first
    EntitiesArchetype& withB = World().GetArchetype(Types<CB>(), Types<>());
    EntitiesArchetype& withoutC = World().GetArchetype(Types<>(), Types<CC>());
    // Settles the entity's first registration before subscribing, so the later step handles just
    // the changes made below.
    host.Step();
    withA.OnEntityAdded()
        .Subscribe([](Entity* const& joined) {
            joined->EnableComponent<CB>();
            joined->DisableComponent<CC>();
        })
        .AddTo(_subscriptions);
    Watch(withB, "B");
    Watch(withoutC, "NotC");

    entity->EnableComponent<CA>();
    host.Step(); // joins A; B and not-C, checked later, see the subscriber's changes at once

    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.Added E", "NotC.Added E"}));
    // The mask changed during the entity's own update, so it stays marked although the archetypes
    // behind withA have already seen the new mask. The extra update costs a check and sends no
    // signal.
    EXPECT_TRUE(entity->NeedToUpdateRegistration());
    Journal().clear();
    host.Step(); // the next update finds nothing more to do
    EXPECT_TRUE(Journal().empty());
}

// One way of switching an entity off, or off and on again, from inside the walk, with the journal
// expected from that update and from the next one.
struct WalkDisableCase {
    const char* name;
    /// What a subscriber does to the entity while the registration update walks it.
    void (*act)(Entity& entity);
    /// Another entity registered after it, so that its re-registration lands further down the
    /// list than the walk has come.
    bool laterEntity;
    std::vector<std::string> firstUpdate;
    std::vector<std::string> secondUpdate;
    /// Labels of the archetypes that hold the entity afterwards.
    std::vector<std::string> members;
};

void PrintTo(const WalkDisableCase& c, std::ostream* out) {
    *out << c.name;
}

class DisabledDuringTheWalkTest : public EntitiesArchetypeTest,
                                  public ::testing::WithParamInterface<WalkDisableCase> {};

// The entity holds A and gains B; archetypes are walked in the order A, B, not-C, not-B, and
// B's subscriber acts on the entity when it joins (once). It leaves every archetype at once,
// forced. A disabled entity then joins none, not even those that only exclude components. One
// enabled again joins the archetypes still ahead in the walk with its mask as it is now, and
// those already passed when the walk over the registered entities reaches it again: in the same
// update when its new place is ahead of the walk, else at the next one.
TEST_P(DisabledDuringTheWalkTest, EntityLeavesAtOnceAndRejoinsWhereTheWalksReachIt) {
    const WalkDisableCase& c = GetParam();
    Entity* entity = MakeEntity<CA>("E");
    // E's place in the registered list decides when it is reached again. Alone, it leaves slot 0
    // and returns to slot 0, which the walk has already done, so it must wait for the next update.
    // With F behind it, the list goes from E, F to F and then F, E; the walk moves on to slot 1
    // and meets E in the same update.
    if (c.laterEntity) {
        MakeEntity<CA>("F");
    }
    // Creation order is walk order, and the code below relies on B standing at index 1.
    std::vector<std::pair<std::string, EntitiesArchetype*>> archetypes = {
        {"A", &World().GetArchetype(Types<CA>(), Types<>())},
        {"B", &World().GetArchetype(Types<CB>(), Types<>())},
        {"NotC", &World().GetArchetype(Types<>(), Types<CC>())},
        {"NotB", &World().GetArchetype(Types<>(), Types<CB>())},
    };
    // Lets the initial memberships settle before the watchers are attached, so those joins stay
    // out of the journal.
    host.Step();
    for (auto& [label, archetype] : archetypes) {
        Watch(*archetype, label);
    }
    bool acted = false;
    // Subscribed after Watch, so "B.Added E" is in the journal before the entries that the action
    // itself causes.
    archetypes[1]
        .second->OnEntityAdded()
        .Subscribe([&acted, act = c.act](Entity* const& joined) {
            // Acts on the first join only. An entity that is enabled again joins B a second time,
            // and without the flag it would be switched off and on again then.
            if (!std::exchange(acted, true)) {
                act(*joined);
            }
        })
        .AddTo(_subscriptions);

    entity->EnableComponent<CB>();
    host.Step();
    EXPECT_EQ(Journal(), c.firstUpdate);
    Journal().clear();
    host.Step();
    EXPECT_EQ(Journal(), c.secondUpdate);
    // Two updates must be enough in all cases; nothing may be left marked.
    EXPECT_FALSE(entity->NeedToUpdateRegistration());

    std::vector<std::string> members;
    for (auto& [label, archetype] : archetypes) {
        if (archetype->Contains(*entity)) {
            members.push_back(label);
        }
    }
    EXPECT_EQ(members, c.members);
}

// The entity held A, NotC and NotB and has just joined B, so it leaves all four, in creation
// order. NotB is among them because the walk had not yet reached it to remove the entity for its
// new component.
const std::vector<std::string> JOINED_B_AND_LEFT_EVERYTHING = {"B.Added E", "A.RemovedForced E", "B.RemovedForced E",
                                                               "NotC.RemovedForced E", "NotB.RemovedForced E"};
// A and B were behind the walk when the entity came back. NotC, still ahead, took it in at once,
// and NotB refuses it because it now has B.
const std::vector<std::string> REJOINED_THE_ARCHETYPES_PASSED = {"A.Added E", "B.Added E"};

// Takes the first list by value, so the shared constants passed in stay unchanged.
std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

void DisableEntity(Entity& entity) {
    entity.SetEnabled(false);
}
// Off and on within one call: the forced leave happens on the first line, and the second registers
// the entity again at the end of the list.
void DisableAndEnableEntity(Entity& entity) {
    entity.SetEnabled(false);
    entity.SetEnabled(true);
}
// Goes through the scene object instead of the entity component; its case expects the same journal
// as disabling and enabling the entity itself.
void DeactivateAndActivateObject(Entity& entity) {
    entity.GetSceneObject().SetActive(false);
    entity.GetSceneObject().SetActive(true);
}

// Without F the rejoining of A and B falls into the second update. With F it moves into the first,
// right after NotC, and the second update stays empty. Both ways end in A, B and NotC.
INSTANTIATE_TEST_SUITE_P(
    Cases, DisabledDuringTheWalkTest,
    ::testing::Values(WalkDisableCase{"EntityDisabled", &DisableEntity, false, JOINED_B_AND_LEFT_EVERYTHING, {}, {}},
                      WalkDisableCase{"EntityEnabledAgainInTheLastPlace",
                                      &DisableAndEnableEntity,
                                      false,
                                      Then(JOINED_B_AND_LEFT_EVERYTHING, {"NotC.Added E"}),
                                      REJOINED_THE_ARCHETYPES_PASSED,
                                      {"A", "B", "NotC"}},
                      WalkDisableCase{
                          "EntityEnabledAgainBeforeAnother",
                          &DisableAndEnableEntity,
                          true,
                          Then(JOINED_B_AND_LEFT_EVERYTHING, Then({"NotC.Added E"}, REJOINED_THE_ARCHETYPES_PASSED)),
                          {},
                          {"A", "B", "NotC"}},
                      WalkDisableCase{"ObjectActivatedAgain",
                                      &DeactivateAndActivateObject,
                                      false,
                                      Then(JOINED_B_AND_LEFT_EVERYTHING, {"NotC.Added E"}),
                                      REJOINED_THE_ARCHETYPES_PASSED,
                                      {"A", "B", "NotC"}}),
    [](const ::testing::TestParamInfo<WalkDisableCase>& param) { return std::string(param.param.name); });

TEST_F(EntitiesArchetypeTest, DisablingAnEntityRemovesItFromEveryArchetypeAtOnce) {
    Entity* entity = MakeEntity<CA>("E");
    EntitiesArchetype& withA = World().GetArchetype(Types<CA>(), Types<>());
    EntitiesArchetype& anything = World().GetArchetype(Types<>(), Types<>());
    Watch(withA, "A");
    Watch(anything, "Any");
    entity->GetSceneObject().SetActive(false);
    // No step has run since the object was switched off: removal is immediate and arrives as
    // RemovedForced, not as Removed.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.RemovedForced E", "Any.RemovedForced E"}));
    EXPECT_EQ(World().RegisteredEntities().Count(), 0);
    EXPECT_EQ(anything.SuitableEntities().Count(), 0);

    Journal().clear();
    entity->GetSceneObject().SetActive(true);
    // Coming back is not immediate; the entity rejoins its archetypes at the next registration
    // update, with ordinary Added signals.
    host.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Added E", "Any.Added E"}));
}

TEST_F(EntitiesArchetypeTest, ADestroyedEntityLeavesEvenArchetypesThatRequireNothing) {
    Entity* entity = MakeEntity<>("E");
    EntitiesArchetype& withoutB = World().GetArchetype(Types<>(), Types<CB>());
    ASSERT_TRUE(withoutB.Contains(*entity));
    Engine::Object::Destroy(&entity->GetSceneObject());
    // Checked before the step, so the entity must already be out while its memory is still valid.
    // An archetype with no required class needs this most, as an entity that has lost its
    // components would still fit it.
    EXPECT_EQ(withoutB.SuitableEntities().Count(), 0);
    host.Step(); // frees the entity; nothing may still point at it
    EXPECT_EQ(withoutB.SuitableEntities().Count(), 0);
}

TEST_F(EntitiesArchetypeTest, RegisteredEntityWithNoComponentsJoinsArchetypesThatRequireNothing) {
    // Here the archetype exists before the entity, so the entity has to be marked on registration
    // itself; no component change will ever do it.
    EntitiesArchetype& anything = World().GetArchetype(Types<>(), Types<>());
    Entity* entity = MakeEntity<>("E");
    host.Step();
    EXPECT_TRUE(anything.Contains(*entity));
}

// The number of entities that join, then the capacity expected of the member list and that of the
// pool.
struct CapacityCase {
    int members;
    int capacity;
    int pool;
};

void PrintTo(const CapacityCase& c, std::ostream* out) {
    *out << c.members << " members";
}

class ArchetypeCapacityTest : public EntitiesArchetypeTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(ArchetypeCapacityTest, MemberListAndPoolDoubleTogether) {
    const CapacityCase& c = GetParam();
    EntitiesArchetype& archetype = World().GetArchetype(Types<CA>(), Types<>());
    // The entities are made after the archetype, so they join during the step and its storage has
    // to grow as they arrive.
    for (int i = 0; i < c.members; ++i) {
        MakeEntity<CA>(Engine::Format("E{0}", i));
    }
    host.Step();
    EXPECT_EQ(archetype.SuitableEntities().Count(), c.members);
    EXPECT_EQ(archetype.CurrentCapacity(), c.capacity);
    EXPECT_EQ(archetype.SuitableEntities().Capacity(), c.capacity);
    EXPECT_EQ(archetype.PoolCapacity(), c.pool);
}

// Values around the limits: 256 members just fill the starting capacity, the 257th doubles it to
// 512, and the 513th doubles it again to 1024.
INSTANTIATE_TEST_SUITE_P(DefaultCacheSize, ArchetypeCapacityTest,
                         ::testing::Values(CapacityCase{256, 256, 256}, CapacityCase{257, 512, 512},
                                           CapacityCase{513, 1024, 1024}),
                         [](const ::testing::TestParamInfo<CapacityCase>& param) {
                             return std::to_string(param.param.members) + "Members";
                         });

TEST_F(EntitiesArchetypeTest, ArchetypesAreKeyedByTheListObjectsNotTheirContents) {
    ComponentTypesHandle required = Types<CA>();
    ComponentTypesHandle excluded = Types<>();
    EntitiesArchetype& first = World().GetArchetype(required, excluded);
    EXPECT_EQ(&World().GetArchetype(required, excluded), &first);
    // A fresh list with the same class in it is a different key, in either position.
    EXPECT_NE(&World().GetArchetype(Types<CA>(), excluded), &first);
    EXPECT_NE(&World().GetArchetype(required, Types<>()), &first);
}

TEST_F(EntitiesArchetypeTest, MembersLeaveWithSwapRemoval) {
    std::vector<Entity*> entities = {MakeEntity<CA>("One"), MakeEntity<CA>("Two"), MakeEntity<CA>("Three")};
    EntitiesArchetype& archetype = World().GetArchetype(Types<CA>(), Types<>());
    entities[0]->GetSceneObject().SetActive(false);
    ASSERT_EQ(archetype.SuitableEntities().Count(), 2);
    // The members were One, Two, Three. When One leaves slot 0, Three moves into it from the end
    // and Two keeps slot 1.
    EXPECT_EQ(archetype.SuitableEntities()[0], entities[2]);
    EXPECT_EQ(archetype.SuitableEntities()[1], entities[1]);
    // The moved member leaves from the slot it was moved to: its place was kept up to date.
    entities[2]->GetSceneObject().SetActive(false);
    ASSERT_EQ(archetype.SuitableEntities().Count(), 1);
    EXPECT_EQ(archetype.SuitableEntities()[0], entities[1]);
    EXPECT_FALSE(archetype.Contains(*entities[2]));
    EXPECT_TRUE(archetype.Contains(*entities[1]));
}

} // namespace
