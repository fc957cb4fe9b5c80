/*
 * Checks that a set of fixed-width word-array keys reports a key as new just on its first
 * insertion, and that flipping one bit in a word changes both hash and equality.
 */
#include <gtest/gtest.h>

#include "game/utilities/PackedStateSet.h"

namespace {

using Quillmoor::Utilities::PackedStateSet;

TEST(PackedStateSetTest, KeepsEveryKeyOnceThroughGrowth) {
    using Set = PackedStateSet<2>;
    Set set;
    // Keys that differ only in the second word, and zero, which is a valid key.
    for (uint64_t i = 0; i < 5000; ++i) {
        const Set::Key key{7, i * 0x10001};
        EXPECT_TRUE(set.Insert(key, Set::Hash(key))) << i;
    }
    // A false result for each repeated key shows that the entries made earlier can still be found
    // after all 5000 insertions.
    for (uint64_t i = 0; i < 5000; ++i) {
        const Set::Key key{7, i * 0x10001};
        EXPECT_FALSE(set.Insert(key, Set::Hash(key))) << i;
    }
    const Set::Key zero{0, 0};
    EXPECT_TRUE(set.Insert(zero, Set::Hash(zero)));
    EXPECT_EQ(set.Size(), 5001u);
}

TEST(PackedStateSetTest, HashesDependOnEveryWord) {
    using Set = PackedStateSet<4>;
    const Set::Key base{1, 2, 3, 4};
    for (size_t word = 0; word < 4; ++word) {
        Set::Key other = base;
        other[word] ^= 1;
        EXPECT_NE(Set::Hash(other), Set::Hash(base)) << word;
        EXPECT_FALSE(Set::Equal(other, base));
    }
}

} // namespace
