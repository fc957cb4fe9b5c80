/*
 * Checks a growable bit set through its 32-bit words as well as its bits, because length and
 * leftover words matter as much as membership. Bit n sits in word n / 32 at position n % 32, so 70
 * is bit 6 of word 2. The With helper builds sets of a chosen minimum length, and WordsOf turns a
 * set into a list so that length and content are compared together. Two tables then cover pairs of
 * sets and the search for a single bit.
 */
#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/utilities/BitSet.h"

namespace {

using Bramblekit::Utilities::BitSet;

// A set grows only by setting bits: reach the wanted length by setting and clearing the last
// bit of its last word, then set `bits`.
BitSet With(const std::vector<int>& bits, int words = 1) {
    BitSet set;
    // The last bit of the last word, for example 95 for three words. Setting it forces the length,
    // and clearing it leaves only zero words behind. A listed bit beyond that length still makes
    // the set longer.
    const int last = words * 32 - 1;
    set.SetBit(last);
    set.ClearBit(last);
    for (int bit : bits) {
        set.SetBit(bit);
    }
    return set;
}

// A new set has one zero word. Bit 40 is bit 8 of word 1 and makes two words; bit 200 is 6 x 32 +
// 8 and makes seven, with no spare words.
TEST(BitSetTest, SetBitGrowsToExactlyTheWordThatHoldsIt) {
    BitSet set;
    EXPECT_EQ(set.WordCount(), 1);
    set.SetBit(40);
    EXPECT_EQ(set.WordCount(), 2);
    EXPECT_EQ(set.Word(0), 0u);
    EXPECT_EQ(set.Word(1), 1u << 8);
    set.SetBit(200);
    EXPECT_EQ(set.WordCount(), 7);
    EXPECT_TRUE(set.IsBitSet(200));
    EXPECT_FALSE(set.IsBitSet(199));
}

// Clearing a bit that lies beyond the last word must not make the set grow.
TEST(BitSetTest, ClearBitBeyondTheWordsDoesNothing) {
    BitSet set;
    set.SetBit(3);
    set.ClearBit(40);
    EXPECT_EQ(set.WordCount(), 1);
    EXPECT_EQ(set.Word(0), 1u << 3);
    set.ClearBit(3);
    EXPECT_EQ(set.Word(0), 0u);
}

TEST(BitSetTest, ClearAllKeepsTheLength) {
    BitSet set = With({1, 33, 70});
    set.ClearAll();
    EXPECT_EQ(set.WordCount(), 3);
    for (int word = 0; word < 3; ++word) {
        EXPECT_EQ(set.Word(word), 0u);
    }
}

// The result has the length of the longer set, and uniting with a shorter one neither shortens it
// nor clears its upper words.
TEST(BitSetTest, UniteWithTakesEveryBitAndTheLongerLength) {
    BitSet set = With({1, 33});
    set.UniteWith(With({2, 70}));
    EXPECT_EQ(set.WordCount(), 3);
    EXPECT_EQ(set.Word(0), (1u << 1) | (1u << 2));
    EXPECT_EQ(set.Word(1), 1u << 1);
    EXPECT_EQ(set.Word(2), 1u << 6);
    set.UniteWith(BitSet());
    EXPECT_EQ(set.WordCount(), 3);
    EXPECT_EQ(set.Word(0), (1u << 1) | (1u << 2));
}

// This replaces the target and does not unite with it: bits 5 and 70 vanish and the length drops
// from three words to two. The source keeps its length, with all its words zero.
TEST(BitSetTest, MoveBitsToLeavesTheTargetExactlyTheSourceAndTheSourceClear) {
    BitSet source = With({3, 40});
    BitSet target = With({5, 70});
    source.MoveBitsTo(target);
    EXPECT_EQ(target.WordCount(), 2);
    EXPECT_EQ(target.Word(0), 1u << 3);
    EXPECT_EQ(target.Word(1), 1u << 8);
    EXPECT_EQ(source.WordCount(), 2);
    EXPECT_EQ(source.Word(0), 0u);
    EXPECT_EQ(source.Word(1), 0u);

    // A shorter source shortens the target again, here from two words to one.
    BitSet small = With({1});
    small.MoveBitsTo(target);
    EXPECT_EQ(target.WordCount(), 1);
    EXPECT_EQ(target.Word(0), 1u << 1);
    EXPECT_EQ(small.Word(0), 0u);
}

// Reads only the words within the current length, so comparing two lists also compares the
// lengths.
std::vector<uint32_t> WordsOf(const BitSet& set) {
    std::vector<uint32_t> words;
    for (int word = 0; word < set.WordCount(); ++word) {
        words.push_back(set.Word(word));
    }
    return words;
}

TEST(BitSetTest, CopiesOwnTheirWordsAndMovesLeaveAnEmptySet) {
    BitSet original = With({1, 40, 70});
    BitSet copy = original;
    // Changing the original after the copy shows that the two share no storage: the copy must
    // still hold bit 70.
    original.ClearBit(70);
    EXPECT_EQ(WordsOf(copy), (std::vector<uint32_t>{1u << 1, 1u << 8, 1u << 6}));

    // Bit 100 needs four words, so this assignment has to shorten the set to three.
    BitSet longer = With({100});
    longer = copy; // takes the shorter length too
    EXPECT_EQ(WordsOf(longer), WordsOf(copy));
    // Assigning a set to itself through a second name must leave its words as they were.
    BitSet& same = longer;
    longer = same;
    EXPECT_EQ(WordsOf(longer), WordsOf(copy));

    BitSet moved = std::move(copy);
    EXPECT_EQ(WordsOf(moved), (std::vector<uint32_t>{1u << 1, 1u << 8, 1u << 6}));
    // A moved-from set reads as one zero word, just like a new one, so it can be filled again.
    EXPECT_EQ(WordsOf(copy), (std::vector<uint32_t>{0u})); // NOLINT(bugprone-use-after-move)
    copy.SetBit(33);                                       // a moved-from set is usable
    EXPECT_TRUE(copy.IsBitSet(33));
    // Move assignment drops the three words that moved held before and takes the two of the
    // source.
    moved = std::move(copy);
    EXPECT_EQ(WordsOf(moved), (std::vector<uint32_t>{0u, 1u << 1}));
}

// Words that come back into use after shrinking have to be zero. Bit 70 once set bit 6 of word 2;
// if that old word showed up again when bit 100 makes the set grow, the third entry of the last
// list would be 64 instead of 0.
TEST(BitSetTest, AShrunkSetGrowsAgainWithZeroWords) {
    BitSet set = With({70});
    BitSet(With({1})).MoveBitsTo(set); // set keeps one word, its storage stays
    set.SetBit(40);
    EXPECT_EQ(WordsOf(set), (std::vector<uint32_t>{1u << 1, 1u << 8}));
    set.SetBit(100);
    EXPECT_EQ(WordsOf(set), (std::vector<uint32_t>{1u << 1, 1u << 8, 0u, 1u << 4}));
}

// The word counts are passed to With, so a row can give a set extra zero words that its bits do
// not need.
struct PairCase {
    const char* name;
    std::vector<int> left;
    int leftWords;
    std::vector<int> right;
    int rightWords;
    bool subset;    // left.IsSubsetOf(right)
    bool intersect; // left.IsIntersectWith(right)
};

// GoogleTest finds this by the argument's type and prints the row's name when a test fails.
void PrintTo(const PairCase& pair, std::ostream* out) {
    *out << pair.name;
}

class BitSetPairTest : public ::testing::TestWithParam<PairCase> {};

// The lengths may differ. A bit beyond the shorter set still prevents a subset, as with {40}
// against a full first word, but extra zero words do not.
TEST_P(BitSetPairTest, SubsetAndIntersection) {
    const PairCase& c = GetParam();
    BitSet left = With(c.left, c.leftWords);
    BitSet right = With(c.right, c.rightWords);
    EXPECT_EQ(left.IsSubsetOf(right), c.subset);
    EXPECT_EQ(left.IsIntersectWith(right), c.intersect);
}

// The lambda turns the row names into test names, so they have to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitSetPairTest,
    ::testing::Values(PairCase{"EmptyOfEmpty", {}, 1, {}, 1, true, false},
                      PairCase{"EqualSets", {2, 5}, 1, {2, 5}, 1, true, true},
                      PairCase{"ProperSubset", {2}, 1, {2, 5}, 1, true, true},
                      PairCase{"Superset", {2, 5}, 1, {2}, 1, false, true},
                      PairCase{"Disjoint", {1}, 1, {2}, 1, false, false},
                      PairCase{"HighBitAgainstFullOneWordSet",
                               {40},
                               2,
                               {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31},
                               1,
                               false,
                               false},
                      PairCase{"EmptyTwoWordSetOfOneWordSet", {}, 2, {7}, 1, true, false},
                      PairCase{"ShortSubsetOfLongSet", {3}, 1, {3, 40}, 2, true, true},
                      PairCase{"IntersectionOnlyBeyondShorterIsIgnored", {3, 40}, 2, {40}, 2, false, true},
                      PairCase{"WordsBeyondTheShorterAreNotCompared", {40}, 2, {3}, 1, false, false}),
    [](const ::testing::TestParamInfo<PairCase>& param) { return std::string(param.param.name); });

} // namespace

struct SingleBitCase {
    const char* name;
    std::vector<int> bits;
    int words;
    // The index of the one set bit, or -1 if there are none or several.
    int only; // OnlyBit()
};

void PrintTo(const SingleBitCase& c, std::ostream* out) {
    *out << c.name;
}

class BitSetSingleBitTest : public ::testing::TestWithParam<SingleBitCase> {};

// The set is const here, so both queries must work without changing it.
TEST_P(BitSetSingleBitTest, OnlyBitAndEmptiness) {
    const SingleBitCase& c = GetParam();
    const BitSet set = With(c.bits, c.words);
    EXPECT_EQ(set.OnlyBit(), c.only);
    EXPECT_EQ(set.IsEmpty(), c.bits.empty());
}

// Several bits must be noticed within one word, as with 33 and 40 (bits 1 and 8 of word 1), and
// also across words, as with 5 and 40. Zero words before or after a single bit must not affect its
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, BitSetSingleBitTest,
    ::testing::Values(SingleBitCase{"Empty", {}, 1, -1}, SingleBitCase{"EmptyThreeWords", {}, 3, -1},
                      SingleBitCase{"BitZero", {0}, 1, 0}, SingleBitCase{"TopBitOfFirstWord", {31}, 1, 31},
                      SingleBitCase{"TwoBits", {3, 9}, 1, -1}, SingleBitCase{"FirstWordBitInLongSet", {5}, 3, 5},
                      SingleBitCase{"LaterWordBit", {70}, 3, 70},
                      SingleBitCase{"OneBitInEachOfTwoWords", {5, 40}, 2, -1},
                      SingleBitCase{"TwoBitsInALaterWord", {33, 40}, 2, -1}),
    [](const ::testing::TestParamInfo<SingleBitCase>& param) { return std::string(param.param.name); });
