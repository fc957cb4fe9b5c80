#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SlotList.h"

namespace {

/// An item that keeps its slot, and runs `onFree` when it is destroyed.
struct Node {
    explicit Node(int number) : id(number) {}
    ~Node() {
        if (onFree) {
            onFree();
        }
    }
    int id;
    std::function<void()> onFree;
    mutable size_t slot = Engine::NO_SLOT;
};

class NodeList final : public Engine::SlotList<Node*, NodeList> {
private:
    friend class Engine::SlotList<Node*, NodeList>;
    static size_t& SlotOf(const Node& node) { return node.slot; }
};

class OwnedNodeList final : public Engine::SlotList<std::unique_ptr<Node>, OwnedNodeList> {
private:
    friend class Engine::SlotList<std::unique_ptr<Node>, OwnedNodeList>;
    static size_t& SlotOf(const Node& node) { return node.slot; }
};

/// The ids a walk by slot finds, 0 standing for a hole.
template <class List> std::vector<int> BySlot(const List& list) {
    std::vector<int> ids;
    for (size_t slot = 0; slot < list.SlotCount(); ++slot) {
        ids.push_back(list.At(slot) ? list.At(slot)->id : 0);
    }
    return ids;
}

/// The ids of the listed entries, and whether each item's slot is its place in the list.
std::vector<int> Listed(const NodeList& list) {
    std::vector<int> ids;
    for (Node* node : list) {
        ids.push_back(node->id);
        EXPECT_EQ(list.At(node->slot), node) << "node " << node->id;
    }
    return ids;
}

class SlotListTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (Node& node : nodes) {
            list.Add(&node);
        }
    }

    Node nodes[5]{Node(1), Node(2), Node(3), Node(4), Node(5)};
    NodeList list;
};

// Removing leaves holes in place until the list is compacted; a walk over the list passes over
// them, and compacting keeps the order and gives each item its new slot.
TEST_F(SlotListTest, RemovalLeavesHolesThatCompactingClosesInOrder) {
    EXPECT_EQ(list.Remove(nodes[1]), &nodes[1]);
    EXPECT_EQ(list.Remove(nodes[3]), &nodes[3]);
    EXPECT_EQ(nodes[1].slot, Engine::NO_SLOT);
    EXPECT_EQ(BySlot(list), (std::vector<int>{1, 0, 3, 0, 5}));
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Listed(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.Compacted(), (std::vector<Node*>{&nodes[0], &nodes[2], &nodes[4]}));
    EXPECT_EQ(BySlot(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(Listed(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(nodes[4].slot, 2u);
}

// An item not listed, or listed no longer, is left alone; added again, it goes last.
TEST_F(SlotListTest, RemovingAnItemNotListedChangesNothing) {
    Node stranger(9);
    EXPECT_EQ(list.Remove(stranger), nullptr);
    list.Remove(nodes[0]);
    EXPECT_EQ(list.Remove(nodes[0]), nullptr);
    EXPECT_EQ(list.IndexOf(nodes[0]), 4u);
    EXPECT_EQ(list.size(), 4u);
    list.Add(&nodes[0]);
    EXPECT_EQ(Listed(list), (std::vector<int>{2, 3, 4, 5, 1}));
    EXPECT_EQ(list.IndexOf(nodes[0]), 4u);
}

struct MoveCase {
    const char* name;
    size_t item;
    size_t index;
    std::vector<int> expected;
};

class SlotListMoveTest : public SlotListTest, public ::testing::WithParamInterface<MoveCase> {};

// A move closes the holes first, then shifts only the items between the two places.
TEST_P(SlotListMoveTest, MovesOneItemAndRenumbersTheRest) {
    list.Remove(nodes[2]);
    list.Move(nodes[GetParam().item], GetParam().index);
    EXPECT_EQ(Listed(list), GetParam().expected);
    EXPECT_EQ(BySlot(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SlotListMoveTest,
    ::testing::Values(MoveCase{"ToFront", 4, 0, {5, 1, 2, 4}}, MoveCase{"Backwards", 3, 1, {1, 4, 2, 5}},
                      MoveCase{"Forwards", 0, 2, {2, 4, 1, 5}}, MoveCase{"BeyondTheEndGoesLast", 1, 99, {1, 4, 5, 2}},
                      MoveCase{"InPlace", 3, 2, {1, 2, 4, 5}}, MoveCase{"NotListedStays", 2, 0, {1, 2, 4, 5}}),
    [](const auto& test) { return std::string(test.param.name); });

// A list that owns its items hands a removed one back, so it is freed after its slot is a hole:
// its teardown finds the list in order. Clearing frees what is left.
TEST(OwningSlotListTest, ARemovedItemIsFreedOnceItsSlotIsAHole) {
    OwnedNodeList list;
    std::vector<std::string> journal;
    for (int id = 1; id <= 3; ++id) {
        auto node = std::make_unique<Node>(id);
        node->onFree = [&list, &journal, id] {
            journal.push_back(std::to_string(id) + " freed, " + std::to_string(list.size()) + " listed");
        };
        list.Add(std::move(node));
    }
    Node* second = list.At(1);
    list.Remove(*second);
    EXPECT_EQ(journal, (std::vector<std::string>{"2 freed, 2 listed"}));
    EXPECT_EQ(BySlot(list), (std::vector<int>{1, 0, 3}));
    list.Compact();
    EXPECT_EQ(BySlot(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(list.At(1)->slot, 1u);
    list.Clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.SlotCount(), 0u);
    EXPECT_EQ(journal.size(), 3u);
}

} // namespace
