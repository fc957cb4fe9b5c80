#include <functional>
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

/// Records its callbacks and runs `next`, once, in its next OnUpdate.
class ActingRecorder final : public CallRecorder {
public:
    using CallRecorder::CallRecorder;

    std::function<void()> next;

protected:
    void OnUpdate() override {
        CallRecorder::OnUpdate();
        if (auto action = std::exchange(next, nullptr)) {
            action();
        }
    }
};

// Frames short enough that no physics step runs.
constexpr float FRAME = 0.005f;

// What the first component's OnUpdate does to the others during the pass: one it destroys is
// not called; one it switches off and on again goes to the end of each list, so it misses the
// rest of the update pass but not the late update; one it adds starts in the next frame. The
// next frame calls everyone left in the order they now stand.
TEST(RuntimePassTest, ChangesMadeDuringAPassFollowTheListOrder) {
    Journal journal;
    Testing::EngineHost host;
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    SceneObject* c = SceneObject::Create("C");
    auto* actor = a->AddComponent<ActingRecorder>(journal, "A");
    b->AddComponent<CallRecorder>(journal, "B");
    auto* switched = c->AddComponent<CallRecorder>(journal, "C");
    SceneObject::Create("D")->AddComponent<CallRecorder>(journal, "D");
    host.Step(1, FRAME);
    journal.clear();

    actor->next = [&] {
        Engine::Object::Destroy(b);
        switched->SetEnabled(false);
        switched->SetEnabled(true);
        a->AddComponent<CallRecorder>(journal, "E");
    };
    host.Step(1, FRAME);
    EXPECT_EQ(journal, (Journal{"A.OnUpdate", "B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnEnable", "E.OnCreate",
                                "E.OnEnable", "D.OnUpdate", "A.OnLateUpdate", "D.OnLateUpdate", "C.OnLateUpdate"}));
    journal.clear();
    host.Step(1, FRAME);
    EXPECT_EQ(journal, (Journal{"E.OnStart", "A.OnUpdate", "D.OnUpdate", "C.OnUpdate", "E.OnUpdate", "A.OnLateUpdate",
                                "D.OnLateUpdate", "C.OnLateUpdate", "E.OnLateUpdate"}));
}

} // namespace
