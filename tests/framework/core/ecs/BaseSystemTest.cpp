/*
 * Checks how entity systems gather their declarations, go through initialisation and keep their
 * component lists. The systems are components on scene objects, so the tests add, disable and
 * destroy them with the engine's ordinary calls. What happens to them is written to one shared
 * Journal, which the tests compare with the expected lines after stepping the host; refusals and
 * failures are looked up in the captured log instead. The declaration cases need no step, since a
 * system's declarations can be read as soon as it has been added.
 */
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Logger.h"

#include "tests/framework/core/ecs/EcsTestTypes.h"
#include "tests/support/EngineHost.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include "framework/core/ecs/OnComponentSystem.h"

namespace Bramblekit::Testing {

using Core::ECS::OnEntitiesWithComponents;
using Core::ECS::OnEntitiesWithoutComponents;
using Core::ECS::RequireAnotherSystems;
using Core::ECS::SystemDeclarations;
using Core::ECS::SystemExecutionOrder;
using Core::ECS::SystemTags;

// ESHelper and ESAbsent exist to be required by ESParent. They are separate classes so that a test
// can add one and leave the other missing.
class ESHelper final : public JournalingEntitySystem {};
class ESAbsent final : public JournalingEntitySystem {};

class ESParent : public JournalingEntitySystem {
public:
    using BaseSystem::CheckRequiredSystems;

protected:
    // Each kind of declaration appears once here, so the subclasses below can show for each kind
    // whether it is inherited, extended or replaced.
    void Declare(SystemDeclarations& declare) const override {
        declare.Add(SystemExecutionOrder{3})
            .Add(SystemTags{{"ui", "input"}})
            .Add(OnEntitiesWithComponents::Of<CA>())
            .Add(OnEntitiesWithoutComponents::Of<CC>())
            .Add(RequireAnotherSystems::Of<ESHelper, ESAbsent>());
    }
};

/// Declares nothing itself.
class ESChild : public ESParent {};

// Repeats part of what it inherits, to show how lists merge. Tags {ui, input} plus {input, fx}
// give {ui, input, fx}, components CA plus {CB, CA} give {CA, CB}, and ESHelper named twice still
// leaves two required systems. The execution order is a single value, so the later -2 replaces 3.
class ESGrandChild final : public ESChild {
protected:
    // This override hides the parent's, so the explicit call is what brings the inherited
    // declarations in. It has to come first, or the parent's order of 3 would be added after -2.
    void Declare(SystemDeclarations& declare) const override {
        ESChild::Declare(declare);
        declare.Add(SystemTags{{"input", "fx"}})
            .Add(SystemExecutionOrder{-2})
            .Add(OnEntitiesWithComponents::Of<CB, CA>())
            .Add(RequireAnotherSystems::Of<ESHelper>());
    }
};

class ESPlain final : public JournalingEntitySystem {};

// Stands for a system whose start-up fails.
class ESFailing final : public JournalingEntitySystem {
protected:
    // The unreachable co_return is what makes this function a coroutine. Without it the exception
    // would be thrown straight at the caller instead of ending up in the returned task.
    Engine::AsyncTask<> OnSystemEnable() override {
        throw std::runtime_error("no config");
        co_return;
    }
};

/// Journals the components it is handed and what AffectedComponents holds at that moment.
class CSWithB final : public Core::ECS::OnComponentSystem<CB> {
public:
    using OnComponentSystem::AffectedComponents;

protected:
    void OnComponentRegistered(CB& component) override { Record("Registered", component); }
    void OnComponentUnregistered(CB& component) override { Record("Unregistered", component); }

private:
    // The count is read inside the callback, so the journal shows whether the list changes before
    // or after the component is handed over.
    void Record(const char* what, CB& component) {
        Journal().push_back(std::string(what) + " " + component.GetSceneObject().GetName() +
                            " listed=" + std::to_string(AffectedComponents().Count()));
    }
};

} // namespace Bramblekit::Testing
#pragma GCC diagnostic pop

namespace {

using namespace Bramblekit::Testing;
using Bramblekit::Core::ECS::BaseSystem;
using Bramblekit::Core::ECS::ComponentTypes;
using Bramblekit::Core::ECS::ComponentTypesOf;
using Bramblekit::Core::ECS::EcsWorld;
using Bramblekit::Core::ECS::Entity;
using Bramblekit::Core::ECS::OnEntitySystem;
using Strings = std::vector<std::string>;

class BaseSystemTest : public ::testing::Test {
protected:
    // The journal is shared by all the tests in the process, so lines left by an earlier one would
    // break the exact comparisons.
    void SetUp() override { Journal().clear(); }

    template <class S> S* AddSystem(const std::string& object) {
        return Engine::SceneObject::Create(object)->AddComponent<S>();
    }

    ::Testing::EngineHost host;
};

// The system's class differs from case to case, so a case carries a function that adds it rather
// than the system itself.
struct DeclarationCase {
    const char* name;
    OnEntitySystem* (*add)();
    int executionOrder;
    Strings tags;
    ComponentTypes required;
    ComponentTypes excluded;
    size_t requiredSystems;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of its raw
// bytes.
void PrintTo(const DeclarationCase& c, std::ostream* out) {
    *out << c.name;
}

class DeclarationTest : public BaseSystemTest, public ::testing::WithParamInterface<DeclarationCase> {};

// Returns the base pointer whatever S is, so that all instantiations fit the one function pointer
// type in DeclarationCase.
template <class S> OnEntitySystem* Add() {
    return Engine::SceneObject::Create("Systems")->AddComponent<S>();
}

TEST_P(DeclarationTest, SystemsCollectTheirOwnAndInheritedDeclarations) {
    const DeclarationCase& c = GetParam();
    OnEntitySystem* system = c.add();
    EXPECT_EQ(system->ExecutionOrder(), c.executionOrder);
    EXPECT_EQ(system->Tags(), c.tags);
    EXPECT_EQ(system->RequiredComponents(), c.required);
    EXPECT_EQ(system->ExcludedComponents(), c.excluded);
    EXPECT_EQ(system->RequiredSystems().size(), c.requiredSystems);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Classes, DeclarationTest,
    ::testing::Values(
        DeclarationCase{"Plain", &Add<ESPlain>, 0, {}, {}, {}, 0},
        DeclarationCase{
            "Parent", &Add<ESParent>, 3, {"ui", "input"}, ComponentTypesOf<CA>(), ComponentTypesOf<CC>(), 2},
        DeclarationCase{
            "ChildInheritsAll", &Add<ESChild>, 3, {"ui", "input"}, ComponentTypesOf<CA>(), ComponentTypesOf<CC>(), 2},
        DeclarationCase{"GrandChildAddsAndReplacesOrder",
                        &Add<ESGrandChild>,
                        -2,
                        {"ui", "input", "fx"},
                        ComponentTypesOf<CA, CB>(),
                        ComponentTypesOf<CC>(),
                        2}),
    [](const ::testing::TestParamInfo<DeclarationCase>& param) { return std::string(param.param.name); });

// The merged filter asks for CA and CB but no CC: OnlyA lacks CB and ABC carries CC, which leaves
// AB. The first step updates the system before it hands over the entity.
TEST_F(BaseSystemTest, InheritedComponentDeclarationsDecideTheArchetype) {
    MakeEntity<CA>("OnlyA");
    MakeEntity<CA, CB>("AB");
    MakeEntity<CA, CB, CC>("ABC");
    AddSystem<ESGrandChild>("Systems");
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESGrandChild.Update", "ESGrandChild.Registered AB"}));
}

TEST_F(BaseSystemTest, MissingRequiredSystemsAreLoggedUnderTheSystemsPrefix) {
    AddSystem<ESHelper>("Helper");
    auto* system = AddSystem<ESParent>("Systems");
    // Drops whatever was logged while the systems were added, so the single entry below comes from
    // the explicit check.
    host.Logs().Clear();
    EXPECT_FALSE(system->CheckRequiredSystems());
    ASSERT_EQ(host.Logs().Entries().size(), 1u);
    EXPECT_EQ(host.Logs().Entries()[0].message, "<b>[ESParent]:</b> Missing required system: <b>ESAbsent</b>");
    EXPECT_EQ(host.Logs().Entries()[0].level, Engine::LogLevel::Error);
    AddSystem<ESAbsent>("Absent");
    // The answer is worked out anew on each call, so adding the missing system is enough to turn
    // it.
    EXPECT_TRUE(system->CheckRequiredSystems());
}

TEST_F(BaseSystemTest, SecondSystemOfAClassIsRefusedAndStaysOutOfTheFrame) {
    ESPlain* first = AddSystem<ESPlain>("First");
    ESPlain* second = AddSystem<ESPlain>("Second");
    EXPECT_EQ(host.Logs().CountExact("[SystemsContainer]: Couldn't add system to catalog Bramblekit.Testing.ESPlain -> "
                                     "Second! Another instance of this system is already added."),
              1u);
    host.Step();
    EXPECT_EQ(Journal(), (Strings{"ESPlain.Update"}));
    EXPECT_FALSE(second->IsInitialized());
    // Destroying the refused system must not take the first one's catalog entry with it, as both
    // share the same type id.
    Engine::Object::Destroy(second);
    EXPECT_TRUE(EcsWorld::Instance()->CheckIfSystemCataloged(Engine::TypeName::Id<ESPlain>()));
    Engine::Object::Destroy(first);
    EXPECT_FALSE(EcsWorld::Instance()->CheckIfSystemCataloged(Engine::TypeName::Id<ESPlain>()));
}

TEST_F(BaseSystemTest, FailedInitialisationKeepsTheSystemInactive) {
    MakeEntity<CA>("E");
    ESFailing* system = AddSystem<ESFailing>("Systems");
    // Two steps give the system time to show activity; it gets neither an update nor the waiting
    // entity.
    host.Step(2);
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(system->IsInitialized());
    EXPECT_EQ(host.Logs().CountExact("[AsyncTask]: Unhandled failure: no config"), 1u);
}

TEST_F(BaseSystemTest, InitializedTurnsTrueOnceAndStays) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Systems");
    // Inactive from the start, so the system is not yet initialised when the test subscribes.
    object->SetActive(false);
    ESPlain* system = object->AddComponent<ESPlain>();
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, which is the false at the front of seen;
    // activation then adds the true.
    auto subscription = system->Initialized().Subscribe([&](const bool& value) { seen.push_back(value); });
    object->SetActive(true);
    system->SetEnabled(false);
    system->SetEnabled(true);
    // Left disabled at the end, to show that being initialised and being enabled are separate
    // states.
    system->SetEnabled(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(EcsWorld::Instance()->CheckIfSystemEnabled(Engine::TypeName::Id<ESPlain>()));
}

TEST_F(BaseSystemTest, ComponentSystemListsComponentsAfterTheirRegistration) {
    Entity* first = MakeEntity<CB>("First");
    Entity* second = MakeEntity<CB>("Second");
    MakeEntity<CA>("NoB");
    auto* system = AddSystem<CSWithB>("Systems");
    host.Step();
    // A component joins the list only after its callback returns: First sees 0 entries and Second
    // sees 1, which is First alone.
    EXPECT_EQ(Journal(), (Strings{"Registered First listed=0", "Registered Second listed=1"}));
    ASSERT_EQ(system->AffectedComponents().Count(), 2);
    EXPECT_EQ(system->AffectedComponents()[0], first->EComponent<CB>());

    Journal().clear();
    second->DisableComponent<CB>();
    host.Step();
    // On the way out the order is reversed: Second has already left the list when its callback
    // runs, so 2 - 1 = 1 remains.
    EXPECT_EQ(Journal(), (Strings{"Unregistered Second listed=1"}));
    EXPECT_EQ(system->AffectedComponents()[0], first->EComponent<CB>());
}

TEST_F(BaseSystemTest, ComponentSystemDropsADestroyedComponentWithoutHandingItOver) {
    Entity* entity = MakeEntity<CB>("E");
    auto* system = AddSystem<CSWithB>("Systems");
    host.Step();
    Journal().clear();
    // Unlike disabling, destroying brings no Unregistered call, but the component still has to
    // leave the list.
    Engine::Object::Destroy(entity->EComponent<CB>());
    host.Step();
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(system->AffectedComponents().Count(), 0);
}

TEST_F(BaseSystemTest, ComponentSystemStartsEmptyAfterReEnabling) {
    MakeEntity<CB>("E");
    auto* system = AddSystem<CSWithB>("Systems");
    host.Step();
    system->SetEnabled(false);
    // The list is emptied by the disabling itself, with no step in between.
    EXPECT_EQ(system->AffectedComponents().Count(), 0);
    system->SetEnabled(true);
    host.Step();
    // Filled again by the step after enabling; a count of 1 also shows that the old entry was not
    // kept beside the new one.
    EXPECT_EQ(system->AffectedComponents().Count(), 1);
}

} // namespace
