// What every preference store does the same way, run against each implementation.
#include <memory>

#include <gtest/gtest.h>

#include "engine/data/MemoryPreferenceStore.h"
#include "engine/data/SqlitePreferenceStore.h"

#include "tests/support/TempDirectory.h"

namespace {

using Engine::CachedPreferenceStore;

// Left without a general definition, so a store type added to the list below also needs its own
// specialization before the tests link. The folder is passed to both kinds to keep one signature.
template <class Store> std::unique_ptr<Store> MakeStore(const Testing::TempDirectory& folder);

template <> std::unique_ptr<Engine::MemoryPreferenceStore> MakeStore(const Testing::TempDirectory&) {
    return std::make_unique<Engine::MemoryPreferenceStore>();
}

template <> std::unique_ptr<Engine::SqlitePreferenceStore> MakeStore(const Testing::TempDirectory& folder) {
    return std::make_unique<Engine::SqlitePreferenceStore>(folder / Engine::SqlitePreferenceStore::FILE_NAME);
}

// A new fixture is built for each test and each store type, so no test sees keys or files left by
// another.
template <class Store> class PreferenceStoreTest : public testing::Test {
protected:
    // Must stay declared before the store: the store's initializer uses the folder, and members
    // are destroyed in reverse order, so the store is closed before its folder goes away.
    Testing::TempDirectory _folder;
    std::unique_ptr<Store> _store = MakeStore<Store>(_folder);
};

using Stores = testing::Types<Engine::MemoryPreferenceStore, Engine::SqlitePreferenceStore>;
TYPED_TEST_SUITE(PreferenceStoreTest, Stores);

TYPED_TEST(PreferenceStoreTest, AbsentKeysGiveTheFallback) {
    // The fixture is a template base here, so its members are found only through "this->".
    auto& store = *this->_store;
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetInt("missing", -7), -7);
    EXPECT_EQ(store.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("missing", "none"), "none");
    EXPECT_EQ(store.GetString("missing"), "");
}

// A read of the wrong kind does not convert. The fallbacks differ from what a conversion would
// give: the int -42 read as a float must return 1, not -42.
TYPED_TEST(PreferenceStoreTest, EachKindReadsBackAndOtherKindsGiveTheFallback) {
    auto& store = *this->_store;
    store.SetInt("int", -42);
    store.SetFloat("float", 0.25f);
    store.SetString("string", "hello");

    EXPECT_EQ(store.GetInt("int", 1), -42);
    EXPECT_EQ(store.GetFloat("float", 1.f), 0.25f);
    EXPECT_EQ(store.GetString("string", "x"), "hello");

    EXPECT_EQ(store.GetFloat("int", 1.f), 1.f);
    EXPECT_EQ(store.GetString("int", "x"), "x");
    EXPECT_EQ(store.GetInt("float", 1), 1);
    EXPECT_EQ(store.GetInt("string", 1), 1);
    EXPECT_TRUE(store.HasKey("int"));
}

// A key holds one value whatever its kind, so the int is gone once the string is set, and reading
// it gives the fallback -1.
TYPED_TEST(PreferenceStoreTest, SettingAnotherKindReplacesTheValue) {
    auto& store = *this->_store;
    store.SetInt("key", 5);
    store.SetString("key", "five");
    EXPECT_EQ(store.GetString("key"), "five");
    EXPECT_EQ(store.GetInt("key", -1), -1);
}

TYPED_TEST(PreferenceStoreTest, DeleteKeyAndDeleteAll) {
    auto& store = *this->_store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetString("c", "3");

    store.DeleteKey("a");
    // Deleting a key that was never set must be harmless and leave the others alone.
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.AllValues().empty());
}

// A change counts only if the stored kind or value differs afterwards. Setting 3 over 3 or
// deleting an absent key leaves nothing to save, whereas 3.f over the int 3 does, because the kind
// is part of the value.
TYPED_TEST(PreferenceStoreTest, OnlyRealChangesAreLeftForTheNextSave) {
    auto& store = *this->_store;
    EXPECT_FALSE(store.HasUnsavedChanges());
    store.SetInt("level", 3);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetInt("level", 3); // the value it already holds
    store.DeleteKey("absent");
    EXPECT_FALSE(store.HasUnsavedChanges());

    store.SetFloat("level", 3.f); // same number, another kind
    EXPECT_TRUE(store.HasUnsavedChanges());
}

TEST(MemoryPreferenceStoreTest, CountsEverySave) {
    Engine::MemoryPreferenceStore store;
    // Nothing has been set yet, but this call is counted too, which is why the total below is 2
    // although only one save had a change to keep.
    EXPECT_TRUE(store.Save());
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.SaveCount(), 2);
    EXPECT_EQ(store.GetInt("a"), 1);
}

} // namespace
