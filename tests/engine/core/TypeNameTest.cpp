/*
 * Checks that type names come out with dots between namespaces, either in full or cut to the last
 * part.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeName.h"

namespace Quillmoor::AppManagers {
struct MWorld {};
template <class T> struct Holder {};
} // namespace Quillmoor::AppManagers
struct GlobalThing {};

namespace {

TEST(TypeNameTest, DottedFullAndShortNames) {
    using namespace Quillmoor::AppManagers;
    EXPECT_EQ(Engine::TypeName::Full<MWorld>(), "Quillmoor.AppManagers.MWorld");
    EXPECT_EQ(Engine::TypeName::Short<MWorld>(), "MWorld");
    EXPECT_EQ(Engine::TypeName::Full<GlobalThing>(), "GlobalThing");
    EXPECT_EQ(Engine::TypeName::Short<GlobalThing>(), "GlobalThing");
    // Only the outer namespace goes; cutting at the last dot would leave "MWorld>".
    EXPECT_EQ(Engine::TypeName::Short<Holder<MWorld>>(), "Holder<Quillmoor.AppManagers.MWorld>");
}

} // namespace
