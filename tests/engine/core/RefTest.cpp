// Ref handles: liveness, and equality as identity of the object they were made from, so a handle
// to a destroyed object is not the same as an empty one.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;

// Members are initialised in the order they are declared, so the host has to stand above the two
// objects created in it.
class RefTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
    SceneObject* first = SceneObject::Create("First");
    SceneObject* second = SceneObject::Create("Second");
};

TEST_F(RefTest, HandleTestsFalseOnceItsObjectIsDestroyed) {
    Ref<SceneObject> ref(first);
    ASSERT_TRUE(ref);
    Engine::Object::DestroyImmediate(first);
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    // Comparing with nullptr asks whether the object is gone, so a handle to a destroyed object
    // passes. Comparing it with an empty handle gives false, as the DestroyedAndEmpty case below
    // shows.
    EXPECT_TRUE(ref == nullptr);
}

// One pair of handles: what the right one names, which objects are destroyed before the
// comparison, and the result expected. The left handle is made from `first` in each case.
struct IdentityCase {
    const char* name;
    bool destroyFirst;
    bool destroySecond;
    bool rightIsFirst; // else the right-hand handle is to `second` (or empty, below)
    // Takes precedence: when set, `rightIsFirst` is not looked at.
    bool rightIsEmpty;
    bool equal;
};

class RefIdentityTest : public RefTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(RefIdentityTest, HandlesAreEqualExactlyWhenTheyNameOneObject) {
    const IdentityCase& c = GetParam();
    Ref<SceneObject> left(first);
    // Both handles are made while the objects live; destruction comes afterwards, so the
    // comparison has to rest on what the handles remember.
    Ref<SceneObject> right = c.rightIsEmpty ? Ref<SceneObject>() : Ref<SceneObject>(c.rightIsFirst ? first : second);
    if (c.destroyFirst) {
        Engine::Object::DestroyImmediate(first);
    }
    if (c.destroySecond) {
        Engine::Object::DestroyImmediate(second);
    }
    EXPECT_EQ(left == right, c.equal);
    EXPECT_EQ(right == left, c.equal);
}

// TwoDestroyedObjects and DestroyedAndEmpty are the telling cases: neither side has a live object
// any more, yet the handles differ. A comparison of what Get() returns would see null on both
// sides and call them equal.
INSTANTIATE_TEST_SUITE_P(Cases, RefIdentityTest,
                         ::testing::Values(IdentityCase{"SameLiveObject", false, false, true, false, true},
                                           IdentityCase{"SameDestroyedObject", true, false, true, false, true},
                                           IdentityCase{"TwoLiveObjects", false, false, false, false, false},
                                           IdentityCase{"TwoDestroyedObjects", true, true, false, false, false},
                                           IdentityCase{"LiveAndEmpty", false, false, false, true, false},
                                           IdentityCase{"DestroyedAndEmpty", true, false, false, true, false}),
                         [](const ::testing::TestParamInfo<IdentityCase>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
