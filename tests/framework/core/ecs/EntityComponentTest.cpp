/*
 * Pins how entity components keep three records in step while they are created, switched and
 * destroyed: the list their entity holds, that entity's bit mask and the class-wide list of
 * enabled components. Tests build an entity with MakeEntity or on a bare object, switch things
 * through the entity or the engine's own calls, then read the records back. A probe component
 * journals what it sees from inside its hooks, and the fixture empties that shared journal first.
 * The host is rebuilt for each test, so ids depend only on the order of requests within one test.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/Disposable.h"

#include "tests/framework/core/ecs/EcsTestTypes.h"
#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {

/// Journals its hooks together with what the entity's mask and its lifetime bag held then.
class CProbe final : public Core::ECS::EntityComponent<CProbe> {
protected:
    // Runs before the entity lists the component, so a lookup of its own class does not find it
    // yet and the entry reads listed=0.
    void OnComponentCreation() override { Journal().push_back("Creation listed=" + Listed()); }
    void OnComponentEnable() override {
        Journal().push_back("Enable bit=" + Bit());
        // A new handle goes into the bag on each enable, so every disable that follows an enable
        // adds one "lifetime disposed" to the journal.
        Engine::Disposable::Create([] { Journal().push_back("lifetime disposed"); }).AddTo(LifetimeDisposables());
    }
    void OnComponentDisable() override { Journal().push_back("Disable bit=" + Bit() + " active=" + Active()); }

private:
    // Goes through Entity() without a null check, so a probe may be switched only while its entity
    // exists.
    std::string Bit() const { return Entity()->ComponentsBitSet().IsBitSet(ID()) ? "1" : "0"; }
    std::string Listed() const { return Entity()->EComponent<CProbe>() == this ? "1" : "0"; }
    // Counts the enabled probes of the whole class, not those of this entity.
    std::string Active() const { return std::to_string(GetAllComponents().Count()); }
};

/// A subclass of a component class: a class of its own for the entity.
class CDerivedA final : public Core::ECS::EntityComponent<CDerivedA> {};

// Enough classes for an entity that lists more components than it holds in itself.
class CD final : public Core::ECS::EntityComponent<CD> {};
class CE final : public Core::ECS::EntityComponent<CE> {};
class CF final : public Core::ECS::EntityComponent<CF> {};

} // namespace Bramblekit::Testing

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ECS::EcsWorld;
using Bramblekit::Core::ECS::Entity;

class EntityComponentTest : public ::testing::Test {
protected:
    // The journal is shared between tests, and entries left from an earlier one would break the
    // exact comparisons.
    void SetUp() override { Journal().clear(); }
    ::Testing::EngineHost host;
};

// Ids count up from 0 in the order in which classes are first asked for: enabling CB takes 0, the
// bare CA::ID() call takes 1 before any CA exists, and CC takes 2.
TEST_F(EntityComponentTest, IdsFollowTheOrderOfFirstRequest) {
    Entity* entity = MakeEntity<>("E");
    entity->EnableComponent<CB>();
    EXPECT_EQ(CA::ID(), 1);
    entity->EnableComponent<CA>();
    EXPECT_EQ(CB::ID(), 0);
    EXPECT_EQ(CC::ID(), 2);
    EXPECT_EQ(EcsWorld::GetEntityComponentID<CB>(), 0);
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(0));
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(1));
    // Asking for CC's id reserved bit 2 but added no component, so the bit stays clear.
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(2));
}

TEST_F(EntityComponentTest, ANewRuntimeHandsOutIdsAfresh) {
    // The previous test gave CB id 0; this runtime's first request decides.
    EXPECT_EQ(CC::ID(), 0);
    // The order of these requests is the point: CC asked first and took 0, so CA gets 1.
    EXPECT_EQ(CA::ID(), 1);
    EXPECT_EQ(CA::GetAllComponents().Count(), 0);
}

// A component added through the engine, not through an entity, brings the Entity along; the second
// one must reuse it, or the object would end up with two.
TEST_F(EntityComponentTest, FirstComponentAddsTheEntityItBelongsTo) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Bare");
    CA* component = object->AddComponent<CA>();
    Entity* entity = object->GetComponent<Entity>();
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(component->Entity(), entity);
    EXPECT_EQ(entity->EComponent<CA>(), component);
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    EXPECT_EQ(object->AddComponent<CB>()->Entity(), entity);
    EXPECT_EQ(object->GetComponents<Entity>().size(), 1u);
}

// AddEComponent journals creation and enable, then one off and on follows. The enable hook runs
// before the bit is set. On disable the lifetime bag is emptied first, and by the time the disable
// hook runs the bit and the entry in the class list are already gone, hence bit=0 active=0.
TEST_F(EntityComponentTest, HooksSeeTheMaskBeforeItChangesAndTheBagClearedBeforeDisable) {
    Entity* entity = MakeEntity<>("E");
    CProbe* probe = entity->AddEComponent<CProbe>();
    probe->Disable();
    probe->Enable();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Creation listed=0", "Enable bit=0", "lifetime disposed",
                                                   "Disable bit=0 active=0", "Enable bit=0"}));
    // The last enable listed the probe again exactly once; a leftover from before the disable
    // would make this 2.
    EXPECT_EQ(CProbe::GetAllComponents().Count(), 1);
    EXPECT_EQ(CProbe::GetAllComponents()[0], probe);
}

// The first EnableComponent adds the missing component and enables it. The second finds it enabled
// and runs no hook, and the repeated disable is just as silent.
TEST_F(EntityComponentTest, EnableAndDisableRunTheHooksOnlyOnAChange) {
    Entity* entity = MakeEntity<>("E");
    entity->EnableComponent<CProbe>();
    entity->EnableComponent<CProbe>();
    entity->DisableComponent<CProbe>();
    entity->DisableComponent<CProbe>();
    EXPECT_EQ(Journal().size(), 4u); // creation, enable, lifetime disposed, disable
}

TEST_F(EntityComponentTest, LookupsFindExactlyTheClass) {
    Entity* entity = MakeEntity<CDerivedA>("E");
    EXPECT_EQ(entity->EComponent<CA>(), nullptr);
    EXPECT_NE(entity->EComponent<CDerivedA>(), nullptr);
    entity->DisableComponent<CB>(); // nothing to disable, nothing added
    EXPECT_EQ(entity->EComponent<CB>(), nullptr);
    // The two are the Entity and CDerivedA; a third would mean that DisableComponent had added a
    // CB just to switch it off.
    EXPECT_EQ(entity->GetSceneObject().GetAllComponents().size(), 2u);
}

TEST_F(EntityComponentTest, EveryEnabledComponentOfAClassIsInItsList) {
    CA* first = MakeEntity<CA>("One")->EComponent<CA>();
    CA* second = MakeEntity<CA>("Two")->EComponent<CA>();
    MakeEntity<CB>("Three");
    EXPECT_EQ(CA::GetAllComponents().Count(), 2);
    // Leaving the list takes no frame: the count drops right after the call.
    first->Disable();
    ASSERT_EQ(CA::GetAllComponents().Count(), 1);
    EXPECT_EQ(CA::GetAllComponents()[0], second);
    // Switching off the whole object must unlist the component just as disabling the component
    // itself does.
    second->GetSceneObject().SetActive(false);
    EXPECT_EQ(CA::GetAllComponents().Count(), 0);
}

// The refused component stays attached to the scene object but never enters the entity's list, its
// mask or the class list. Nothing done to it later may disturb the first one, which shares its id.
TEST_F(EntityComponentTest, SecondComponentOfAClassIsRefusedAndStaysInert) {
    Entity* entity = MakeEntity<CA>("E");
    CA* first = entity->EComponent<CA>();
    // The duplicate-key failure leaves the creation callback; the engine reports it.
    entity->GetSceneObject().AddComponent<CA>();
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "std.invalid_argument in E.OnCreate"), 1u);
    EXPECT_EQ(entity->EComponent<CA>(), first);
    EXPECT_EQ(CA::GetAllComponents().Count(), 1);
    // Switching the refused one off must not clear the first one's bit.
    CA* second = entity->GetSceneObject().GetComponents<CA>().at(1);
    second->Disable();
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    // Destroying the refused one must not remove the first one's entry, although both are of the
    // same class.
    Engine::Object::Destroy(second);
    EXPECT_EQ(entity->EComponent<CA>(), first);
}

TEST_F(EntityComponentTest, DisablingTheObjectEmptiesTheMaskAndEnablingRestoresIt) {
    Entity* entity = MakeEntity<CA, CB>("E");
    entity->GetSceneObject().SetActive(false);
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CB::ID()));
    entity->GetSceneObject().SetActive(true);
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CB::ID()));
}

// Only the Entity is switched here, CA is not. The mask must therefore be refilled from the
// components that are still enabled when the entity comes back.
TEST_F(EntityComponentTest, ReEnablingOnlyTheEntityRestoresItsEnabledComponents) {
    Entity* entity = MakeEntity<CA>("E");
    entity->SetEnabled(false);
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    entity->SetEnabled(true);
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
}

// The object is inactive during both calls, so the second has to find a component that has not
// been enabled yet instead of adding another, which would be refused as a duplicate on activation.
TEST_F(EntityComponentTest, AddingToAnInactiveObjectTwiceGivesOneComponent) {
    Entity* entity = MakeEntity<>("E");
    entity->GetSceneObject().SetActive(false);
    CA* first = entity->AddEComponent<CA>();
    EXPECT_EQ(entity->AddEComponent<CA>(), first);
    entity->GetSceneObject().SetActive(true);
    EXPECT_EQ(entity->EComponent<CA>(), first);
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
}

// No frame runs between Destroy and the checks, so the component must leave all three records
// within the call itself.
TEST_F(EntityComponentTest, DestroyedComponentIsUnlisted) {
    Entity* entity = MakeEntity<CA>("E");
    Engine::Object::Destroy(entity->EComponent<CA>());
    EXPECT_EQ(entity->EComponent<CA>(), nullptr);
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CA::ID()));
    EXPECT_EQ(CA::GetAllComponents().Count(), 0);
}

TEST_F(EntityComponentTest, ComponentsOutliveTheirDestroyedEntity) {
    Entity* entity = MakeEntity<CA>("E");
    CA* component = entity->EComponent<CA>();
    Engine::Object::Destroy(entity);
    // The step lets the destruction finish; from then on the component must answer null for its
    // entity.
    host.Step();
    EXPECT_EQ(component->Entity(), nullptr);
    component->Disable();
    component->Enable();
    // Without an entity there is no mask to update, but the class list still follows each switch.
    EXPECT_EQ(CA::GetAllComponents().Count(), 1);
    Engine::Object::Destroy(component);
    host.Step();
    EXPECT_EQ(CA::GetAllComponents().Count(), 0);
}

TEST_F(EntityComponentTest, ManyComponentsStayListedInOrderAsSomeGo) {
    Entity* entity = MakeEntity<CA, CB, CC, CD, CE, CF>("E");
    Engine::Object::Destroy(entity->EComponent<CB>());
    Engine::Object::Destroy(entity->EComponent<CE>());
    // The braced list is evaluated in full before the loop starts, so all four lookups see the
    // same state.
    for (const bool listed : {entity->EComponent<CA>() != nullptr, entity->EComponent<CC>() != nullptr,
                              entity->EComponent<CD>() != nullptr, entity->EComponent<CF>() != nullptr}) {
        EXPECT_TRUE(listed);
    }
    EXPECT_EQ(entity->EComponent<CB>(), nullptr);
    EXPECT_EQ(entity->EComponent<CE>(), nullptr);
    // The one that went is back as a new component; switching the last one reaches its bit.
    CE* again = entity->AddEComponent<CE>();
    EXPECT_EQ(entity->EComponent<CE>(), again);
    // CF was added last, behind both removed entries. Its bit must follow its id and not its place
    // in the list, so CE's new bit stays set and CB's stays clear.
    entity->DisableComponent<CF>();
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CF::ID()));
    EXPECT_TRUE(entity->ComponentsBitSet().IsBitSet(CE::ID()));
    EXPECT_FALSE(entity->ComponentsBitSet().IsBitSet(CB::ID()));
}

TEST_F(EntityComponentTest, ComponentsOfAnEntityFreedAtOnceNoLongerReachIt) {
    Entity* entity = MakeEntity<CA, CB>("E");
    CA* component = entity->EComponent<CA>();
    Engine::Object::DestroyImmediate(entity); // freed now: a switch must not touch it
    component->Disable();
    component->Enable();
    EXPECT_EQ(component->Entity(), nullptr);
    EXPECT_EQ(CA::GetAllComponents().Count(), 1);
    // A new entity on the object lists the components created from then on.
    CC* later = component->GetSceneObject().AddComponent<CC>();
    EXPECT_NE(later->Entity(), nullptr);
    EXPECT_EQ(later->Entity()->EComponent<CC>(), later);
    // CA sits on the same object but was created under the freed entity, and the new entity does
    // not adopt it.
    EXPECT_EQ(later->Entity()->EComponent<CA>(), nullptr);
}

TEST_F(EntityComponentTest, AfterQuitComponentsOnlyUpdateThemselves) {
    MakeEntity<CA>("E");
    host.Quit(); // the world shuts down first, then every object goes
    EXPECT_EQ(EcsWorld::Existing(), nullptr);
    // The components go after the world has, and must still take themselves off the class list.
    EXPECT_EQ(CA::GetAllComponents().Count(), 0);
}

} // namespace
