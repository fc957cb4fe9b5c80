// ForEach over growing lists and other sequences; GetRandomElement's picks and failures.
#include <set>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/extensions/IEnumerableExtension.h"

#include "tests/support/EngineHost.h"

namespace {

using Bramblekit::Core::Extensions::IEnumerableExtension;
using Bramblekit::Core::Extensions::KeyNotFoundError;

// A sequence that reports more elements than it yields, like a source that shrank between
// being counted and being walked.
class ShrinkingSequence {
public:
    // Claims 5 elements while the range below yields 2, so a pick of 2, 3 or 4 runs off the end.
    size_t size() const { return 5; }
    const int* begin() const { return _items; }
    const int* end() const { return _items + 2; }

private:
    int _items[2] = {1, 2};
};

// 1 appends 3, 2 appends 4 and 3 appends 5; from 4 on nothing is added, which ends the walk.
// Appending can move the vector's storage, so held iterators would become invalid where an index
// does not.
TEST(ForEachTest, ListIsWalkedByIndexSoAppendedElementsAreVisited) {
    std::vector<int> list{1, 2};
    std::vector<int> visited;

    // Takes the item by value, since a reference into the list could dangle after the push_back.
    IEnumerableExtension::ForEach(list, [&](int item) {
        visited.push_back(item);
        if (item < 4) {
            list.push_back(item + 2);
        }
    });

    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(ForEachTest, OtherSequencesAreWalkedOnceInOrder) {
    const std::set<int> set{3, 1, 2};
    const int array[] = {7, 8};
    std::vector<int> visited;

    IEnumerableExtension::ForEach(set, [&](int item) { visited.push_back(item); });
    IEnumerableExtension::ForEach(array, [&](int item) { visited.push_back(item); });

    // The set yields its elements sorted, whatever order they were written in; the array follows
    // in its own order.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 7, 8}));
}

TEST(ForEachTest, FailureOfTheActionReachesTheCaller) {
    std::vector<int> list{1, 2, 3};
    int visited = 0;

    EXPECT_THROW(IEnumerableExtension::ForEach(list,
                                               [&](int item) {
                                                   ++visited;
                                                   if (item == 2) {
                                                       throw std::runtime_error("stop");
                                                   }
                                               }),
                 std::runtime_error);
    // The action ran for 1 and 2 only: the failure ends the walk and 3 is never reached.
    EXPECT_EQ(visited, 2);
}

class GetRandomElementTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(GetRandomElementTest, OneElementIsAlwaysPicked) {
    const std::vector<int> one{42};
    // Repeated because a pick past the single element might show up only now and then.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(IEnumerableExtension::GetRandomElement(one), 42);
    }
}

// Uses a set, which has no index access, so the pick must walk to its element. With even odds, the
// chance that 200 picks miss one of the four letters is about 4 times 0.75 to the power of 200,
// which is negligible.
TEST_F(GetRandomElementTest, EveryElementCanBePicked) {
    const std::set<char> letters{'a', 'b', 'c', 'd'};
    std::set<char> picked;
    for (int i = 0; i < 200; ++i) {
        picked.insert(IEnumerableExtension::GetRandomElement(letters));
    }
    EXPECT_EQ(picked, letters);
}

TEST_F(GetRandomElementTest, EmptySequenceLogsAndFailsWithIndexOutOfRange) {
    const std::vector<int> empty;

    EXPECT_THROW(IEnumerableExtension::GetRandomElement(empty), std::out_of_range);
    EXPECT_EQ(host.Logs().CountExact("Couldn't get random element. Source IEnumerable is empty."), 1u);
    // The message above is the only error logged, not one of several.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 1u);
}

TEST_F(GetRandomElementTest, SequenceShorterThanItsCountLogsAndFailsWithKeyNotFound) {
    // Picks fall in 0..4; those past the two real elements find nothing.
    const ShrinkingSequence sequence;
    int failures = 0;
    // With even picks each try succeeds 2 times in 5, so 30 successes in a row, which would fail
    // the check below, practically never happen.
    for (int i = 0; i < 30; ++i) {
        try {
            const int item = IEnumerableExtension::GetRandomElement(sequence);
            EXPECT_TRUE(item == 1 || item == 2);
        } catch (const KeyNotFoundError&) {
            ++failures;
        }
    }

    EXPECT_GT(failures, 0);
    // Each failed pick logs its message exactly once, so the log count must match the exceptions
    // caught.
    EXPECT_EQ(host.Logs().CountExact("Couldn't get random element. Reason = unknown."), size_t(failures));
}

} // namespace
