#include <gtest/gtest.h>

#include "engine/core/Format.h"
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
    EXPECT_EQ(Engine::TypeName::Short<Holder<MWorld>>(), "Holder<Quillmoor.AppManagers.MWorld>");
}

TEST(FormatTest, PositionalArguments) {
    EXPECT_EQ(Engine::Format("{0}{1}", "<b>[A]:</b> ", 42), "<b>[A]:</b> 42");
    EXPECT_EQ(Engine::Format("{1} -> {0}! {2}", "x", true, 1.5), "True -> x! 1.5");
    EXPECT_EQ(Engine::Format("keep {braces} and {9}", 1), "keep {braces} and {9}");
}

} // namespace
