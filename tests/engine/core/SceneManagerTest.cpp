#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include "tests/support/CallRecorder.h"
#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;
using Testing::Journal;

/// Creates a root object in its OnDisable and in its OnDestroy, noting the active scene then.
class TeardownSpawner final : public Engine::Component {
public:
    explicit TeardownSpawner(Journal& journal) : _journal(&journal) {}

protected:
    void OnDisable() override { Spawn("FromDisable"); }
    void OnDestroy() override { Spawn("FromDestroy"); }

private:
    void Spawn(const std::string& name) {
        SceneObject::Create(name);
        _journal->push_back(name + " in " + Engine::Runtime::Current().Scenes().GetActiveScene().GetName());
    }

    Journal* _journal;
};

std::vector<std::string> Names(const std::vector<SceneObject*>& objects) {
    std::vector<std::string> names;
    for (const SceneObject* object : objects) {
        names.push_back(object->GetName());
    }
    return names;
}

std::vector<std::string> LiveObjectNames(const Engine::Runtime& runtime) {
    std::vector<std::string> names;
    for (const auto& object : runtime.Objects()) {
        if (object->IsAlive()) {
            names.push_back(object->GetName());
        }
    }
    return names;
}

// Objects created while the old scene is torn down belong to the scene being loaded: they are
// among its roots, in the order they were made and before what its builder makes, and they go
// with it at the next load instead of living on in a scene nobody shows.
TEST(SceneManagerTest, ObjectsCreatedByTheOldScenesTeardownJoinTheNewScene) {
    Journal journal;
    Testing::EngineHost host;
    auto& scenes = host.Runtime().Scenes();
    scenes.RegisterScene("First", [&] { SceneObject::Create("Old")->AddComponent<TeardownSpawner>(journal); });
    scenes.RegisterScene("Second", [] { SceneObject::Create("Built"); });
    ASSERT_TRUE(scenes.LoadScene("First"));

    ASSERT_TRUE(scenes.LoadScene("Second"));
    EXPECT_EQ(journal, (Journal{"FromDisable in Second", "FromDestroy in Second"}));
    EXPECT_EQ(Names(scenes.GetActiveScene().GetRootObjects()),
              (std::vector<std::string>{"FromDisable", "FromDestroy", "Built"}));
    Engine::Ref<SceneObject> spawned(scenes.GetActiveScene().GetRootObjects().at(0));
    EXPECT_EQ(&spawned->GetScene(), &scenes.GetActiveScene());

    ASSERT_TRUE(scenes.LoadScene("First"));
    host.Step();
    EXPECT_FALSE(spawned);
    EXPECT_EQ(LiveObjectNames(host.Runtime()), (std::vector<std::string>{"Old"}));
}

} // namespace
