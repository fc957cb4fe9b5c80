// Class relations through declared bases.
#include <stdexcept>

#include <gtest/gtest.h>

#include "framework/core/extensions/TypeExtension.h"

namespace {

using Bramblekit::Core::Extensions::TypeExtension;

struct Root {
    virtual ~Root() = default;
};
struct Middle : Root {};
struct Leaf : Middle {};
struct Stranger {};
// Derives from Root in C++ but gets no DeclareBase call, so it separates language inheritance from
// the declared relation.
struct Undeclared : Root {};

class TypeExtensionTest : public ::testing::Test {
protected:
    // Runs before each test, so the same two pairs are declared repeatedly; this works only
    // because repeating an identical declaration does not throw.
    void SetUp() override {
        TypeExtension::DeclareBase<Middle, Root>();
        TypeExtension::DeclareBase<Leaf, Middle>();
    }
};

TEST_F(TypeExtensionTest, RelationFollowsDeclaredBasesAtAnyDepth) {
    EXPECT_TRUE((TypeExtension::IsSameOrSubclassOf<Leaf, Root>()));
    EXPECT_TRUE((TypeExtension::IsSameOrSubclassOf<Leaf, Middle>()));
    EXPECT_TRUE((TypeExtension::IsSameOrSubclassOf<Leaf, Leaf>()));
    // The run-time overload takes the derived type first and the base second, in the same order as
    // the template arguments.
    EXPECT_TRUE(TypeExtension::IsSameOrSubclassOf(typeid(Middle), typeid(Root)));
}

TEST_F(TypeExtensionTest, BasesAreNotSubclassesAndStrangersAreUnrelated) {
    EXPECT_FALSE((TypeExtension::IsSameOrSubclassOf<Root, Leaf>()));
    EXPECT_FALSE((TypeExtension::IsSameOrSubclassOf<Stranger, Root>()));
    EXPECT_FALSE((TypeExtension::IsSameOrSubclassOf<Leaf, Stranger>()));
    // Only declared bases count: the registry knows nothing of this one.
    EXPECT_FALSE((TypeExtension::IsSameOrSubclassOf<Undeclared, Root>()));
}

TEST_F(TypeExtensionTest, SecondDifferentBaseIsRefused) {
    EXPECT_NO_THROW((TypeExtension::DeclareBase<Leaf, Middle>()));
    // Root is a real ancestor of Leaf, but Leaf already has Middle as its declared base, and a
    // different second one throws.
    EXPECT_THROW((TypeExtension::DeclareBase<Leaf, Root>()), std::logic_error);
}

} // namespace
