// Loading configuration assets from a folder and finding them by class and name; every unusable
// file is reported once with its path and the reason, and the others still load.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetTypes.h"
#include "engine/data/JsonFields.h"

#include "tests/support/EngineHost.h"
#include "tests/support/TempDirectory.h"

namespace {

using Engine::AssetDatabase;
using Engine::LogLevel;

// Two fields are required and one is optional, so the tests can leave out either kind.
class TestTuning final : public Engine::Asset {
public:
    float speed = 0.f;
    int lives = 0;
    bool hard = false;

protected:
    void ReadFields(const Engine::JsonFields& fields) override {
        speed = fields.Get<float>("speed");
        lives = fields.Get<int>("lives");
        // A file without this field still loads and gets false.
        hard = fields.GetOr("hard", false);
    }
};

// Left open to inheritance so that searches by base class can be tested.
class TestPalette : public Engine::Asset {
public:
    std::vector<std::string> colours;

protected:
    void ReadFields(const Engine::JsonFields& fields) override {
        colours = fields.Get<std::vector<std::string>>("colours");
    }
};

class TestNightPalette final : public TestPalette {
public:
    float darkness = 0.f;

protected:
    void ReadFields(const Engine::JsonFields& fields) override {
        // The base reads its own fields first. Without this call "colours" would stay empty, and a
        // file lacking it would not be refused for that.
        TestPalette::ReadFields(fields);
        darkness = fields.Get<float>("darkness");
    }
};

class AssetDatabaseTest : public testing::Test {
protected:
    // Runs before each test, so the same registrations are repeated within one process; that works
    // because registering the same class again under its name succeeds.
    void SetUp() override {
        ASSERT_TRUE(Engine::AssetTypes::Register<TestTuning>("TestTuning"));
        ASSERT_TRUE(Engine::AssetTypes::Register<TestPalette>("TestPalette"));
        ASSERT_TRUE(Engine::AssetTypes::Register<TestNightPalette>("TestNightPalette"));
    }

    Testing::TempDirectory _folder;
    AssetDatabase _database;
    // Captures what is logged from before SetUp until the test ends, so the error counts include
    // everything in between.
    Engine::LogCapture _logs;
};

TEST_F(AssetDatabaseTest, LoadsEveryJsonFileUnderTheFolderAndFindsThemByClassAndName) {
    _folder.Write("config/tuning.json", R"({"type": "TestTuning", "name": "Main", "speed": 2.5, "lives": 3})");
    _folder.Write("config/palettes/day.json", R"({"type": "TestPalette", "colours": ["#fff", "#fc0"]})");
    _folder.Write("config/palettes/night.json",
                  R"({"type": "TestNightPalette", "name": "Night", "colours": ["#003"], "darkness": 0.8})");
    _folder.Write("config/notes.txt", "not an asset");

    // Subfolders are searched too. The text file is neither counted nor reported, as the error
    // count at the end shows.
    EXPECT_EQ(_database.LoadFolder(_folder.Path()), 3u);

    TestTuning* tuning = _database.Find<TestTuning>("Main");
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speed, 2.5f);
    EXPECT_EQ(tuning->lives, 3);
    // The file leaves this field out, so the default applies.
    EXPECT_FALSE(tuning->hard);
    EXPECT_EQ(tuning->GetAssetType(), "TestTuning");
    EXPECT_EQ(tuning->GetSourcePath(), (_folder / "config/tuning.json").string());

    TestPalette* day = _database.Find<TestPalette>("day"); // named after its file
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->colours, std::vector<std::string>({"#fff", "#fc0"}));
    auto* night = _database.Find<TestNightPalette>("Night");
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->darkness, 0.8f);

    EXPECT_EQ(_database.Find<TestPalette>("Night"), night); // a subclass is found as its base
    // The other direction fails: a plain palette is not found as the subclass, even under its
    // right name.
    EXPECT_EQ(_database.Find<TestNightPalette>("day"), nullptr);
    EXPECT_EQ(_database.Find<TestTuning>("day"), nullptr);
    // The vectors compare in order, so day must come before night, and FindFirst below must agree
    // with that order.
    EXPECT_EQ(_database.FindAll<TestPalette>(), (std::vector<TestPalette*>{day, night}));
    EXPECT_EQ(_database.FindAll<TestNightPalette>(), std::vector<TestNightPalette*>{night});
    EXPECT_EQ(_database.FindAll<Engine::Asset>().size(), 3u);
    EXPECT_EQ(_database.FindFirst<TestPalette>(), day);
    EXPECT_EQ(_database.FindFirst<TestNightPalette>(), night);
    // Night is still there, so the search has to step over the destroyed asset rather than come
    // back empty.
    Engine::Object::Destroy(day);
    EXPECT_EQ(_database.FindFirst<TestPalette>(), night) << "a destroyed asset is not found";
    EXPECT_EQ(_logs.Count(LogLevel::Error), 0u);
}

// Each case puts one good file beside one bad one, and expects a single error for the bad file and
// a single asset from the good one.
TEST_F(AssetDatabaseTest, AnUnusableFileIsReportedOnceWithItsPathAndTheOthersLoad) {
    // Shared by three cases: a top level that is no object, an object without a type, and a type
    // that is a number.
    const std::string NO_TYPE = "an asset file holds one JSON object with a \"type\" string naming its class";
    // The object is the first level, so the 64th bracket opens level 65. The text before the
    // brackets is 35 bytes long, which puts the error at byte 35 + 64 = 99.
    const std::string tooDeep = R"({"type": "TestPalette", "colours": )" + std::string(70, '[');
    // Byte positions count from 1, and a repeated key is reported at its closing quote, byte 42 in
    // the case here. The misspelt field stands for the optional "hard": were it ignored, the asset
    // would load with the default and the typo would go unnoticed. The last case holds 1048576
    // letters, so the text around them takes it past the cap.
    const struct {
        const char* what;
        std::string content;
        std::string error;
    } cases[] = {
        {"malformed", R"({"type": "TestTuning", "speed": ])",
         "malformed JSON at byte 33: parse error at line 1, "
         "column 33: syntax error while parsing value - "
         "unexpected ']'; expected '[', '{', or a literal"},
        {"too deep", tooDeep, "malformed JSON at byte 99: nesting deeper than 64 levels"},
        {"not an object", "[1, 2]", NO_TYPE},
        {"no type", R"({"name": "x"})", NO_TYPE},
        {"a type that is no string", R"({"type": 3})", NO_TYPE},
        {"unknown type", R"({"type": "NoSuchType"})", "unknown asset type \"NoSuchType\""},
        {"missing field", R"({"type": "TestTuning", "lives": 3})", "TestTuning: field \"speed\": missing"},
        {"mistyped field", R"({"type": "TestTuning", "speed": "fast", "lives": 3})",
         "TestTuning: field \"speed\": type must be number, but is string"},
        {"mistyped element", R"({"type": "TestPalette", "colours": ["red", 7]})",
         "TestPalette: field \"colours[1]\": type must be string, but is number"},
        {"mistyped name", R"({"type": "TestPalette", "name": 5, "colours": []})",
         "TestPalette: field \"name\": type must be string, but is number"},
        {"a base field of a subclass", R"({"type": "TestNightPalette", "darkness": 1})",
         "TestNightPalette: field \"colours\": missing"},
        {"a misspelt field", R"({"type": "TestTuning", "speed": 1, "lives": 3, "hrad": true})",
         "TestTuning: field \"hrad\": unknown"},
        {"a field given twice", R"({"type": "TestTuning", "speed": 1, "speed": 2, "lives": 3})",
         "malformed JSON at byte 42: duplicate key \"speed\""},
        {"more than the size cap", R"({"type": "TestPalette", "colours": [")" + std::string(1 << 20, 'x') + "\"]}",
         "the file is larger than 1048576 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder and database of its own for each case; otherwise the good asset of the case
        // before would be refused as a duplicate.
        Testing::TempDirectory folder;
        folder.Write("1-good.json", R"({"type": "TestTuning", "name": "Good", "speed": 1, "lives": 1})");
        const std::filesystem::path bad = folder.Write("2-bad.json", c.content);
        AssetDatabase database;
        // The capture belongs to the fixture and outlives the case, so it is emptied to make entry
        // 0 this case's error.
        _logs.Clear();

        EXPECT_EQ(database.LoadFolder(folder.Path()), 1u);

        ASSERT_EQ(_logs.Count(LogLevel::Error), 1u);
        EXPECT_EQ(_logs.Entries()[0].message, "[AssetDatabase]: " + bad.string() + ": " + c.error)
            << _logs.Entries()[0].message;
        EXPECT_NE(database.Find<TestTuning>("Good"), nullptr);
        // Nothing half-read from the bad file may stay behind in the database.
        EXPECT_EQ(database.FindAll<Engine::Asset>().size(), 1u);
    }
}

// A name must be unique within one exact class. The night palette "P" loads beside the palette "P"
// although it derives from it, so two of the three files count.
TEST_F(AssetDatabaseTest, ASecondAssetOfTheSameTypeAndNameIsRefused) {
    const auto first = _folder.Write("a.json", R"({"type": "TestPalette", "name": "P", "colours": ["first"]})");
    const auto second = _folder.Write("b.json", R"({"type": "TestPalette", "name": "P", "colours": ["second"]})");
    _folder.Write("c.json", R"({"type": "TestNightPalette", "name": "P", "colours": [], "darkness": 1})");

    EXPECT_EQ(_database.LoadFolder(_folder.Path()), 2u);

    EXPECT_EQ(_logs.CountExact("[AssetDatabase]: " + second.string() +
                               ": a TestPalette named \"P\" is already loaded from " + first.string()),
              1u);
    // The asset loaded first is kept unchanged. The night palette also fits this search, but its
    // colours are empty.
    EXPECT_EQ(_database.Find<TestPalette>("P")->colours, std::vector<std::string>{"first"});
}

TEST_F(AssetDatabaseTest, AMissingFolderIsReported) {
    // A missing folder gives a count of zero and an error, not an exception.
    EXPECT_EQ(_database.LoadFolder(_folder / "nowhere"), 0u);
    EXPECT_EQ(_logs.CountExact("[AssetDatabase]: " + (_folder / "nowhere").string() + ": no such asset folder"), 1u);
}

TEST_F(AssetDatabaseTest, ADestroyedAssetIsNoLongerFound) {
    // The second argument stands in for a file path: the asset takes its name from it, without the
    // extension.
    Engine::Asset* asset = _database.LoadText(R"({"type": "TestPalette", "colours": []})", "inline.json");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->GetName(), "inline");
    Engine::Object::Destroy(asset);
    EXPECT_EQ(_database.Find<TestPalette>("inline"), nullptr);
    EXPECT_TRUE(_database.FindAll<TestPalette>().empty());
}

TEST_F(AssetDatabaseTest, EachRuntimeStartsWithAnEmptyCurrentDatabase) {
    AssetDatabase::Current().LoadText(R"({"type": "TestPalette", "colours": []})", "left-over.json");
    // Makes sure there is something to clear, or the check at the end would pass on its own.
    ASSERT_EQ(AssetDatabase::Current().FindAll<TestPalette>().size(), 1u);

    // Must come after the load, since it is the creation of the host that is expected to empty the
    // current database.
    Testing::EngineHost host;

    EXPECT_TRUE(AssetDatabase::Current().FindAll<Engine::Asset>().empty());
}

// Registering the same class twice is harmless, while a different class under that name is refused
// and logged. The name is used in this test alone, so the fixture's registrations are not
// disturbed.
TEST(AssetTypesTest, ANameTakenByAnotherClassIsRefused) {
    Engine::LogCapture logs;
    EXPECT_TRUE(Engine::AssetTypes::Register<TestPalette>("TestTakenName"));
    EXPECT_TRUE(Engine::AssetTypes::Register<TestPalette>("TestTakenName"));
    EXPECT_FALSE(Engine::AssetTypes::Register<TestTuning>("TestTakenName"));

    ASSERT_EQ(logs.Count(LogLevel::Error), 1u);
    EXPECT_NE(logs.Entries()[0].message.find("TestTakenName"), std::string::npos);
    // The refusal leaves the name usable; an unknown name gives null.
    EXPECT_NE(Engine::AssetTypes::Create("TestTakenName").get(), nullptr);
    EXPECT_EQ(Engine::AssetTypes::Create("NeverRegistered"), nullptr);
}

} // namespace
