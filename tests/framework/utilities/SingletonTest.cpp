/*
 * Checks the life of a singleton component: creation on first access, discovery of one placed by
 * hand, and shutdown once an instance is destroyed or the application quits. After shutdown,
 * Instance returns null and logs a warning until a new runtime starts. A static counter records
 * initialisations, so each test can tell a reused instance from a fresh one. The last test covers
 * the separate component that carries an object's root across scene loads.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"

#include "framework/utilities/DontDestroyOnSceneLoad.h"
#include "framework/utilities/Singleton.h"

#include "tests/support/EngineHost.h"

namespace Bramblekit::Testing {
class Registry final : public Utilities::Singleton<Registry> {
public:
    static inline int initializations = 0;

protected:
    void Initialization() override { ++initializations; }
};
} // namespace Bramblekit::Testing

namespace {

using Bramblekit::Testing::Registry;

class SingletonTest : public ::testing::Test {
protected:
    // The counter is static and outlives each test's host, so it has to be cleared before every
    // test.
    void SetUp() override { Registry::initializations = 0; }
    Testing::EngineHost host;
};

// The class is named in full, with dots between the namespaces.
const char* WARNING = "[Singleton] Instance 'Bramblekit.Testing.Registry' already destroyed. Returning null.";

TEST_F(SingletonTest, FirstAccessCreatesPersistentInstanceOnce) {
    host.Runtime().Scenes().RegisterScene("Next", [] {});
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSceneObject().GetName(), "Registry");
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(Registry::initializations, 1);
    host.Runtime().Scenes().LoadScene("Next");
    host.Step();
    EXPECT_TRUE(first->IsAlive());
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(Registry::initializations, 1);
}

TEST_F(SingletonTest, PlacedInstanceInitialisesOnCreationAndIsFound) {
    Registry* placed = Engine::SceneObject::Create("Placed")->AddComponent<Registry>();
    // Initialisation already ran while the component was being added; the lookup below must not
    // run it again.
    EXPECT_EQ(Registry::initializations, 1);
    EXPECT_EQ(Registry::Instance(), placed);
    EXPECT_EQ(Registry::initializations, 1);
    // Only an instance created by first access is moved out of the scene's reach; a placed one
    // stays in its own scene.
    EXPECT_FALSE(placed->GetSceneObject().GetScene().IsPersistent());
}

TEST_F(SingletonTest, DestroyingAnyInstanceShutsTheClassDownForGood) {
    Registry* main = Registry::Instance();
    Registry* stray = Engine::SceneObject::Create("Stray")->AddComponent<Registry>();
    Engine::Object::Destroy(stray);
    // Null is returned at once, before the destroyed object is cleaned up at the end of the frame,
    // even though the first instance is still alive.
    EXPECT_EQ(Registry::Instance(), nullptr);
    host.Step();
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_TRUE(main->IsAlive());
    // Each refused access logs its own line, so two calls give two warnings.
    EXPECT_EQ(host.Logs().CountExact(WARNING), 2u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Warning, "already destroyed"), 2u);
}

TEST_F(SingletonTest, QuitShutsTheClassDown) {
    Registry::Instance();
    host.Quit();
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(host.Logs().CountExact(WARNING), 1u);
}

TEST_F(SingletonTest, NewRuntimeStartsUninitialised) {
    // The previous test's runtime shut the class down; this one must not see it.
    EXPECT_NE(Registry::Instance(), nullptr);
    EXPECT_EQ(Registry::initializations, 1);
}

TEST_F(SingletonTest, DontDestroyOnSceneLoadKeepsItsRoot) {
    host.Runtime().Scenes().RegisterScene("Next", [] {});
    auto* root = Engine::SceneObject::Create("Root");
    // The component sits on the child, yet what must survive is the root, since a child lives and
    // dies with its parent.
    Engine::SceneObject::Create("Child", root)->AddComponent<Bramblekit::Utilities::DontDestroyOnSceneLoad>();
    auto* loose = Engine::SceneObject::Create("Loose");
    // A raw pointer could not be tested once the object is gone, whereas the Ref turns false.
    Engine::Ref<Engine::SceneObject> looseRef(loose);
    host.Runtime().Scenes().LoadScene("Next");
    EXPECT_TRUE(root->IsAlive());
    EXPECT_FALSE(looseRef);
}

} // namespace
