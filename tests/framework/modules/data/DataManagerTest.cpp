// The data managers' encodings and bindings: booleans, date-times and serialised objects read back
// as the store holds them (including what older or damaged data holds), and a bound value is
// loaded once, then written on every change and saved only when asked to.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/JsonFields.h"

#include "framework/modules/data/DataManager.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"

namespace Bramblekit::Testing {

// The defaulted comparison covers both fields, so EXPECT_EQ on a whole Loadout notices a
// difference in either the name or the slots.
struct Loadout {
    std::string name;
    std::vector<int> slots;
    bool operator==(const Loadout&) const = default;
};

// nlohmann::json finds this function and from_json by argument-dependent lookup, so both have to
// stay in the namespace of Loadout.
void to_json(nlohmann::json& json, const Loadout& loadout) {
    json = {{"name", loadout.name}, {"slots", loadout.slots}};
}

// A field that is missing or of another type must make the read fail and not leave a default
// behind: the test with a missing "slots" and a numeric "name" expects the fallback object and a
// logged line.
void from_json(const nlohmann::json& json, Loadout& loadout) {
    const Engine::JsonFields fields(json);
    loadout.name = fields.Get<std::string>("name");
    loadout.slots = fields.Get<std::vector<int>>("slots");
}

/// Opens the protected operations to the tests.
class MTestData : public Modules::Data::DataManager<MTestData> {
public:
    using DataManager::BindBoolRP;
    using DataManager::BindDateTimeRP;
    using DataManager::BindFloatRP;
    using DataManager::BindIntRP;
    using DataManager::BindStringRP;
    using DataManager::GetBoolFromPrefs;
    using DataManager::GetDateTimeFromPrefs;
    using DataManager::GetSerializedFromPrefs;
    using DataManager::SetBoolToPrefs;
    using DataManager::SetDateTimeToPrefs;
    using DataManager::SetSerializableToPrefs;
};

} // namespace Bramblekit::Testing

namespace {

using Bramblekit::Testing::Loadout;
using Bramblekit::Testing::MTestData;
using Engine::DateTime;
using Engine::DateTimeKind;

class DataManagerTest : public ::testing::Test {
protected:
    // The memory store is put in place before the manager is created, so the manager never works
    // on another store. Each test gets a new host, store and manager.
    void SetUp() override {
        store = &::Testing::UseMemoryPreferences();
        data = Engine::SceneObject::Create("MTestData")->AddComponent<MTestData>();
    }
    // Matches the whole text of an entry and does not look at its level, despite the name.
    size_t ErrorLines(const std::string& line) { return host.Logs().CountExact(line); }

    ::Testing::EngineHost host;
    // Neither pointer owns what it points to; both are set in SetUp and must not be deleted by a
    // test.
    Engine::MemoryPreferenceStore* store = nullptr;
    MTestData* data = nullptr;
};

TEST_F(DataManagerTest, AStoredBooleanIsTrueForAnyIntegerButZero) {
    const struct {
        int32_t stored;
        bool reads;
    } cases[] = {{2, true}, {-1, true}, {1, true}, {0, false}};
    for (const auto& c : cases) {
        store->SetInt("flag", c.stored);
        // The default passed in is the opposite of the expected result, so a read that fell back
        // would fail. For the stored 2 the default is false and only a real read gives true.
        EXPECT_EQ(data->GetBoolFromPrefs("flag", !c.reads), c.reads) << c.stored;
    }
    // Running with both defaults separates a converted value from a fallback: "1" must give true
    // in both passes, while "yes" and the absent key must follow the default.
    for (bool fallback : {true, false}) {
        EXPECT_EQ(data->GetBoolFromPrefs("absent", fallback), fallback);
        store->SetString("text", "1");
        EXPECT_TRUE(data->GetBoolFromPrefs("text", fallback)) << "the text of an integer converts";
        store->SetString("text", "yes");
        EXPECT_EQ(data->GetBoolFromPrefs("text", fallback), fallback) << "other text does not";
    }
    // One line for "yes" in each of the two passes. The absent key and the text "1" are not
    // reported.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "couldn't read key \"text\" as a boolean"), 2u);
    data->SetBoolToPrefs("on", true);
    data->SetBoolToPrefs("off", false);
    // The default -5 is neither 0 nor 1, so a key that was never written cannot pass for a stored
    // false.
    EXPECT_EQ(store->GetInt("on", -5), 1);
    EXPECT_EQ(store->GetInt("off", -5), 0);
}

TEST_F(DataManagerTest, DateTimesAreStoredAsTheDecimalTextOfTheirBinaryForm) {
    const DateTime fallback = DateTime::FromCalendar(2000, 1, 1);
    // The kind is part of the binary form, so the same calendar time gives a different stored text
    // for different kinds; each one has to survive the round trip.
    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        const DateTime value = DateTime::FromCalendar(2024, 3, 9, 17, 45, 12, kind);
        data->SetDateTimeToPrefs("when", value);
        EXPECT_EQ(store->GetString("when"), std::to_string(value.ToBinary()));
        EXPECT_EQ(data->GetDateTimeFromPrefs("when", fallback), value);
    }
    // Written by hand: 2024-03-09 17:45:12 UTC is 638456031120000000 ticks, plus the UTC bit.
    store->SetString("when", "5250142049547387904");
    // The UTC bit is 2^62, or 4611686018427387904, and adding the ticks gives the text above. A
    // literal checks the decoding on its own, where the loop would miss an error that ToBinary and
    // the reader shared.
    EXPECT_EQ(data->GetDateTimeFromPrefs("when", fallback),
              DateTime::FromCalendar(2024, 3, 9, 17, 45, 12, DateTimeKind::Utc));
}

TEST_F(DataManagerTest, MinusOneAnAbsentKeyAndDamagedTextGiveTheDefault) {
    const DateTime fallback = DateTime::FromCalendar(1999, 12, 31, 23, 59, 59);
    const std::string damaged = "[DataManager]: couldn't get correct data for date-time from key \"when\"";
    EXPECT_EQ(data->GetDateTimeFromPrefs("when", fallback), fallback);
    // The text -1 stands for no value and is no damage: it gives the default silently, like an
    // absent key, which the error count of 0 confirms.
    store->SetString("when", "-1");
    EXPECT_EQ(data->GetDateTimeFromPrefs("when", fallback), fallback);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
    // Not a number, trailing text, beyond 64 bits, ticks past the year 9999.
    for (const char* text : {"yesterday", "12x", "99999999999999999999", "4611686018427387903"}) {
        store->SetString("when", text);
        EXPECT_EQ(data->GetDateTimeFromPrefs("when", fallback), fallback) << text;
    }
    EXPECT_EQ(ErrorLines(damaged), 4u);
}

TEST_F(DataManagerTest, ASerialisableObjectSurvivesTheStore) {
    const Loadout loadout{"scout", {3, 1, 4}};
    data->SetSerializableToPrefs("loadout", loadout);
    EXPECT_EQ(data->GetSerializedFromPrefs("loadout", Loadout{}), loadout);
    // An absent key is normal and logs nothing. The extra parentheses around the second Loadout
    // are needed because the preprocessor would split the macro's arguments at the comma inside
    // the braces.
    EXPECT_EQ(data->GetSerializedFromPrefs("absent", Loadout{"default", {}}), (Loadout{"default", {}}));
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u);
}

TEST_F(DataManagerTest, TextThatGivesNoObjectIsReportedAndGivesTheDefault) {
    // Both fields differ from those of a default-built Loadout, so a half-filled or empty object
    // cannot be mistaken for the fallback.
    const Loadout fallback{"default", {9}};
    const std::string line = "[DataManager]: couldn't get correct data for serializable from key \"loadout\"";
    const char* texts[] = {"", "{not json", "[1, 2]", R"({"name": "scout"})", R"({"name": 5, "slots": []})"};
    for (const char* text : texts) {
        // Clearing first makes the counts apply to one text at a time: exactly one entry in the
        // log, and that entry is the expected line.
        host.Logs().Clear();
        store->SetString("loadout", text);
        EXPECT_EQ(data->GetSerializedFromPrefs("loadout", fallback), fallback) << text;
        EXPECT_EQ(ErrorLines(line), 1u) << text;
        EXPECT_EQ(host.Logs().Entries().size(), 1u) << text;
    }
    host.Logs().Clear();
    // Replaces the text under the same key with an integer, so the failure now comes from the kind
    // of the value and not from parsing.
    store->SetInt("loadout", 4);
    EXPECT_EQ(data->GetSerializedFromPrefs("loadout", fallback), fallback) << "a key of another kind";
    EXPECT_EQ(ErrorLines(line), 1u);
}

TEST_F(DataManagerTest, ABindingLoadsOnceWritesEveryChangeAndSavesOnlyWhenAsked) {
    Engine::ObservableValue<int32_t> saved(0);
    Engine::ObservableValue<int32_t> unsaved(0);
    store->SetInt("saved", 41);
    // The stored 41 wins over the default 7. The key "unsaved" is absent, so that binding takes 7
    // and writes it to the store without saving.
    data->BindIntRP(saved, "saved", 7, true);
    data->BindIntRP(unsaved, "unsaved", 7, false);
    EXPECT_EQ(saved.Value(), 41);
    EXPECT_EQ(unsaved.Value(), 7);
    EXPECT_EQ(store->GetInt("unsaved"), 7) << "the default is written back when bound";
    EXPECT_EQ(store->SaveCount(), 1) << "only the saving binding saved";

    // The count goes from 1 to 2 for this change alone; the change to 8 reaches the store but
    // triggers no save.
    saved.SetValue(42);
    unsaved.SetValue(8);
    EXPECT_EQ(store->GetInt("saved"), 42);
    EXPECT_EQ(store->GetInt("unsaved"), 8);
    EXPECT_EQ(store->SaveCount(), 2);

    // Changes the store behind the binding's back. If setting 42 again were written, the 0 would
    // turn back into 42.
    store->SetInt("saved", 0);
    saved.SetValue(42); // unchanged: no notification, nothing written
    EXPECT_EQ(store->GetInt("saved"), 0);
    EXPECT_EQ(store->SaveCount(), 2);

    // Disabling the manager drops its bindings: the value still becomes 43, but the store keeps 0
    // and the save count stays at 2.
    data->SetEnabled(false);
    saved.SetValue(43);
    EXPECT_EQ(store->GetInt("saved"), 0) << "a disabled manager's bindings are gone";
    EXPECT_EQ(store->SaveCount(), 2);
}

TEST_F(DataManagerTest, EachBindingWritesInItsEncoding) {
    Engine::ObservableValue<float> volume(0.f);
    Engine::ObservableValue<bool> muted(false);
    Engine::ObservableValue<std::string> nickname;
    Engine::ObservableValue<DateTime> lastPlayed;
    const DateTime day = DateTime::FromCalendar(2024, 8, 1, 9, 0, 0, DateTimeKind::Utc);
    // Only "volume" and "muted" are stored beforehand; the other two bindings find no key and
    // write their defaults. 0.25 and 0.5 are exact in binary, so comparing the floats with
    // EXPECT_EQ is sound.
    store->SetFloat("volume", 0.25f);
    store->SetInt("muted", 2);
    data->BindFloatRP(volume, "volume", 1.f, false);
    data->BindBoolRP(muted, "muted", false, false);
    data->BindStringRP(nickname, "nickname", "player", false);
    data->BindDateTimeRP(lastPlayed, "lastPlayed", day, false);

    EXPECT_EQ(volume.Value(), 0.25f);
    EXPECT_TRUE(muted.Value());
    EXPECT_EQ(store->GetInt("muted"), 1) << "read as true, written back as 1";
    EXPECT_EQ(nickname.Value(), "player");
    EXPECT_EQ(store->GetString("nickname"), "player");
    EXPECT_EQ(lastPlayed.Value(), day);
    EXPECT_EQ(store->GetString("lastPlayed"), std::to_string(day.ToBinary()));

    volume.SetValue(0.5f);
    muted.SetValue(false);
    nickname.SetValue("Zoë");
    lastPlayed.SetValue(DateTime::FromCalendar(2025, 1, 2));
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_EQ(store->GetInt("muted", -5), 0);
    EXPECT_EQ(store->GetString("nickname"), "Zoë");
    EXPECT_EQ(store->GetString("lastPlayed"), std::to_string(DateTime::FromCalendar(2025, 1, 2).ToBinary()));
    // Four writes on binding and four on change, and none of them saves, because every binding was
    // made with false.
    EXPECT_EQ(store->SaveCount(), 0);
}

TEST_F(DataManagerTest, ResetDeletesTheWholeStoreAndSaveFlushesIt) {
    Engine::ObservableValue<int32_t> coins(0);
    data->BindIntRP(coins, "coins", 5, false);
    // A key the manager never bound. It disappears too, since ResetData clears the store as a
    // whole and not just the manager's own keys.
    store->SetString("someone else's", "x");
    data->ResetData();
    EXPECT_TRUE(store->AllValues().empty());
    // Resetting does not touch the observables. Nothing is notified, so no binding writes its
    // value back into the emptied store.
    EXPECT_EQ(coins.Value(), 5) << "bound values keep what they hold";
    // The deletion is itself a pending change and lasts only once SaveData has run; the save count
    // of 1 shows that ResetData did not save by itself.
    EXPECT_TRUE(store->HasUnsavedChanges());
    data->SaveData();
    EXPECT_FALSE(store->HasUnsavedChanges());
    EXPECT_EQ(store->SaveCount(), 1);
}

} // namespace
