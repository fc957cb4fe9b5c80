/*
 * Checks the order in which a pool of reusable disposable bags hands them out, how it takes them
 * back and how it grows. Free bags wait in a first-in, first-out queue, reached either by
 * reference or by number. Bags are compared by address or number, since an empty bag carries
 * nothing else to tell it apart. Returning a bag disposes what it holds but leaves the bag itself
 * ready for its next user.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/reactive/Disposable.h"

#include "framework/utilities/DisposablesPool.h"

namespace {

using Bramblekit::Utilities::DisposablesPool;
using Engine::DisposableBag;

TEST(DisposablesPoolTest, HandsOutBagsOldestReturnedFirst) {
    DisposablesPool pool(3);
    DisposableBag* a = &pool.GetDisposable();
    DisposableBag* b = &pool.GetDisposable();
    DisposableBag* c = &pool.GetDisposable();
    // All three bags are out, so the return order b, a, c alone decides what comes next.
    pool.ReturnDisposable(*b);
    pool.ReturnDisposable(*a);
    pool.ReturnDisposable(*c);
    EXPECT_EQ(&pool.GetDisposable(), b);
    EXPECT_EQ(&pool.GetDisposable(), a);
    EXPECT_EQ(&pool.GetDisposable(), c);
}

TEST(DisposablesPoolTest, NeverReturnedBagsComeBeforeReturnedOnes) {
    DisposablesPool pool(2);
    DisposableBag* first = &pool.GetDisposable();
    pool.ReturnDisposable(*first);
    // The second of the two bags has waited in the queue since construction, so it stands ahead of
    // the one just returned.
    DisposableBag* second = &pool.GetDisposable();
    EXPECT_NE(second, first);
    EXPECT_EQ(&pool.GetDisposable(), first);
}

TEST(DisposablesPoolTest, NumberedBagsGoRoundTheFreeQueueInOrder) {
    DisposablesPool pool(3);
    // Three rounds of taking and returning carry the queue's head round its ring and past it.
    std::vector<int> taken;
    for (int round = 0; round < 3; ++round) {
        const int a = pool.TakeBag();
        const int b = pool.TakeBag();
        // Returning in reverse makes the order visible. Round one leaves the queue at 2, 1, 0;
        // round two takes 2 and 1 and leaves 0, 1, 2; round three takes 0 and 1 and leaves 2, 1,
        // 0, so bag 2 is next.
        pool.ReturnBag(b);
        pool.ReturnBag(a);
        taken.push_back(a);
        taken.push_back(b);
    }
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 1, 0, 1}));
    EXPECT_EQ(&pool.GetDisposable(), &pool.Bag(2));
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_EQ(pool.UsedCount(), 1);
}

TEST(DisposablesPoolTest, GrowsByDoublingWhenEmpty) {
    DisposablesPool pool(2);
    std::vector<DisposableBag*> bags;
    for (int i = 0; i < 3; ++i) {
        bags.push_back(&pool.GetDisposable());
    }
    // The third request found both bags in use, so capacity went from 2 to 4, leaving one free.
    EXPECT_EQ(pool.Capacity(), 4);
    EXPECT_EQ(pool.UsedCount(), 3);
    EXPECT_EQ(pool.FreeCount(), 1);
    pool.IncreaseCapacity();
    EXPECT_EQ(pool.Capacity(), 8);
    // Doubling 4 to 8 adds four free bags to the one already there.
    EXPECT_EQ(pool.FreeCount(), 5);
}

TEST(DisposablesPoolTest, ReturnDisposesTheContentsAndKeepsTheBagUsable) {
    DisposablesPool pool(1);
    DisposableBag& bag = pool.GetDisposable();
    int disposed = 0;
    bag.Add(Engine::Disposable::Create([&] { ++disposed; }));
    pool.ReturnDisposable(bag);
    EXPECT_EQ(disposed, 1);
    EXPECT_EQ(bag.Count(), 0u);
    EXPECT_FALSE(bag.IsDisposed());
    EXPECT_EQ(pool.FreeCount(), 1);
}

TEST(DisposablesPoolTest, BagsItDidNotHandOutAreLeftAlone) {
    DisposablesPool pool(2);
    DisposableBag& used = pool.GetDisposable();
    DisposableBag stranger;
    int disposed = 0;
    stranger.Add(Engine::Disposable::Create([&] { ++disposed; }));
    pool.ReturnDisposable(stranger);
    pool.ReturnDisposable(used);
    // A second return must not queue the bag again, or the free count would reach 3 in a pool of
    // two.
    pool.ReturnDisposable(used); // twice
    EXPECT_EQ(disposed, 0);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_EQ(pool.UsedCount(), 0);
}

TEST(DisposablesPoolTest, ADisposalThatReturnsItsOwnBagQueuesItOnce) {
    DisposablesPool pool(2);
    DisposableBag& bag = pool.GetDisposable();
    // The disposal runs inside the outer ReturnDisposable and calls it again for the same bag, so
    // the nested call must not add a second queue entry.
    bag.Add(Engine::Disposable::Create([&] { pool.ReturnDisposable(bag); }));
    pool.ReturnDisposable(bag);
    EXPECT_EQ(pool.FreeCount(), 2);
    EXPECT_NE(&pool.GetDisposable(), &pool.GetDisposable());
}

} // namespace
