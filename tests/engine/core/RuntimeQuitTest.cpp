#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

#include "tests/support/CallRecorder.h"
#include "tests/support/EngineHost.h"

namespace {

using Engine::SceneObject;
using Testing::CallRecorder;
using Testing::Journal;

std::string RootNames(const Engine::Scene& scene) {
    std::string names = scene.GetName() + ":";
    for (const SceneObject* root : scene.GetRootObjects()) {
        names += " " + root->GetName();
    }
    return names;
}

/// Runs an action in OnDisable or OnDestroy, then writes down its scene's roots as they stand.
class TeardownProbe final : public Engine::Component {
public:
    TeardownProbe(Journal& journal, std::function<void()> onDisable, std::function<void()> onDestroy)
        : _journal(&journal), _onDisable(std::move(onDisable)), _onDestroy(std::move(onDestroy)) {}

protected:
    void OnDisable() override { Run(_onDisable); }
    void OnDestroy() override { Run(_onDestroy); }

private:
    void Run(const std::function<void()>& action) {
        if (action) {
            action();
            _journal->push_back(RootNames(GetSceneObject().GetScene()));
        }
    }

    Journal* _journal;
    std::function<void()> _onDisable;
    std::function<void()> _onDestroy;
};

// The journal outlives the host.
class RuntimeQuitTest : public ::testing::Test {
protected:
    SceneObject* Recorded(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent);
        object->AddComponent<CallRecorder>(journal, name);
        return object;
    }

    Journal journal;
    Testing::EngineHost host;
};

// Roots go in the order they were created, whatever their place in the root list, each with
// its subtree; a root destroyed by another's handler goes at that moment and not again, and a
// root created by a handler is started at once and destroyed after the others. While a root's
// callbacks run, its scene lists every root not destroyed yet, itself included.
TEST_F(RuntimeQuitTest, DestroysRootsInCreationOrderWithTheirSubtrees) {
    auto nothing = [] {};
    SceneObject* a = Recorded("A");
    a->AddComponent<TeardownProbe>(journal, nullptr, nothing);
    Recorded("A1", a);
    SceneObject* keeper = Recorded("P");
    keeper->AddComponent<TeardownProbe>(journal, nullptr, nothing);
    keeper->DontDestroyOnLoad();
    SceneObject* b = Recorded("B");
    SceneObject* c = Recorded("C");
    b->AddComponent<TeardownProbe>(journal, nullptr, [c] { Engine::Object::Destroy(c); });
    Recorded("C1", c);
    SceneObject* d = Recorded("D");
    d->AddComponent<TeardownProbe>(
        journal, [this] { Recorded("Late"); }, nothing);
    SceneObject* e = Recorded("E");
    e->AddComponent<TeardownProbe>(journal, nullptr, nothing);
    e->SetSiblingIndex(0);
    Recorded("F", a)->SetParent(nullptr);
    ASSERT_EQ(RootNames(host.Runtime().Scenes().GetActiveScene()), "Untitled: E A B C D F");
    journal.clear();

    host.Quit();

    const Journal quit{"A.OnApplicationQuit", "A1.OnApplicationQuit", "P.OnApplicationQuit",
                       "B.OnApplicationQuit", "C.OnApplicationQuit",  "C1.OnApplicationQuit",
                       "D.OnApplicationQuit", "E.OnApplicationQuit",  "F.OnApplicationQuit"};
    const Journal rootA{"A.OnDisable", "A1.OnDisable", "A.OnDestroy", "Untitled: E A B C D F", "A1.OnDestroy"};
    const Journal rootP{"P.OnDisable", "P.OnDestroy", "DontDestroyOnLoad: P"};
    // B's handler destroys C there and then; D's creates Late, destroyed last.
    const Journal rootB{"B.OnDisable", "B.OnDestroy",  "C.OnDisable",      "C1.OnDisable",
                        "C.OnDestroy", "C1.OnDestroy", "Untitled: E B D F"};
    const Journal rootD{"D.OnDisable",          "Late.OnCreate", "Late.OnEnable",
                        "Untitled: E D F Late", "D.OnDestroy",   "Untitled: E D F Late"};
    const Journal rest{"E.OnDisable", "E.OnDestroy",    "Untitled: E F Late", "F.OnDisable",
                       "F.OnDestroy", "Late.OnDisable", "Late.OnDestroy"};
    Journal expected;
    for (const Journal* part : {&quit, &rootA, &rootP, &rootB, &rootD, &rest}) {
        expected.insert(expected.end(), part->begin(), part->end());
    }
    EXPECT_EQ(journal, expected);
    EXPECT_TRUE(host.Runtime().Objects().empty());
    EXPECT_EQ(RootNames(host.Runtime().Scenes().GetActiveScene()), "Untitled:");
    EXPECT_EQ(RootNames(host.Runtime().Scenes().GetPersistentScene()), "DontDestroyOnLoad:");
}

} // namespace
