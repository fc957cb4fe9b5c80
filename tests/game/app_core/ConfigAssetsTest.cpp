// The configuration assets as files: the game's own assets load cleanly and say what the game
// needs, absent fields take their defaults, and a field of the wrong shape is refused by name.
#include <filesystem>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"

#include "framework/core/ui/UIConfig.h"

#include "game/app_core/ConfigAssets.h"
#include "game/configs/CameraConfig.h"
#include "game/configs/CoreConfig.h"
#include "game/configs/CurvesConfig.h"
#include "game/configs/DevConfig.h"
#include "game/configs/DynamicDifficultyConfig.h"
#include "game/configs/LevelsConfig.h"
#include "game/configs/StoreConfig.h"
#include "game/data_containers/LevelFile.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using namespace Quillmoor::Configs;
using Bramblekit::Utilities::Int2;
using Engine::LogLevel;
using Quillmoor::AppCore::ConfigAssets;

class ConfigAssetsTest : public ::testing::Test {
protected:
    // The database is looked up at each call rather than kept as a member, because a test may
    // change the current one, as the interval cases do with SetCurrent.
    Engine::AssetDatabase& Assets() { return Engine::AssetDatabase::Current(); }
    ::Testing::EngineHost host;
};

TEST_F(ConfigAssetsTest, TheGamesAssetsLoadWithoutAComplaint) {
    // The total counts one asset more than the eight types checked below, so adding or removing a
    // shipped asset file means changing this number too.
    EXPECT_EQ(ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS), 9u);
    EXPECT_EQ(host.Logs().Count(LogLevel::Error) + host.Logs().Count(LogLevel::Warning), 0u);
    EXPECT_EQ(Assets().FindAll<DevConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<CoreConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<CameraConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<LevelsConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<CurvesConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<StoreConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<DynamicDifficultyConfig>().size(), 1u);
    EXPECT_EQ(Assets().FindAll<Bramblekit::Core::UI::UIConfig>().size(), 1u);
}

TEST_F(ConfigAssetsTest, EveryListedLevelFileExistsAndReads) {
    ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    const LevelsConfig* levels = Assets().FindFirst<LevelsConfig>();
    ASSERT_NE(levels, nullptr);
    // An empty list would let the loop below pass without opening a single file, so it ends the
    // test here.
    ASSERT_FALSE(levels->Levels.empty());
    for (const std::string& file : levels->Levels) {
        std::string error;
        EXPECT_TRUE(Quillmoor::DataContainers::LevelFile::Load(
            std::filesystem::path(QUILLMOOR_SOURCE_ASSETS) / "levels" / file, error))
            << error;
    }
    // Interval.y is an index into the list, so it must stay below the size: with three levels the
    // largest value that passes is 2. The cast keeps the comparison signed.
    EXPECT_LT(levels->Interval.y, int(levels->Levels.size()));
}

TEST_F(ConfigAssetsTest, TheShippedCurvesEaseAsTheirNamesSay) {
    ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    const CurvesConfig* curves = Assets().FindFirst<CurvesConfig>();
    ASSERT_NE(curves, nullptr);
    ASSERT_EQ(curves->CurvePresets.size(), 3u);
    const Engine::AnimationCurve& easeInOut = curves->CurvePresets.at(CurveType::EaseInOut);
    const Engine::AnimationCurve& slowIn = curves->CurvePresets.at(CurveType::SlowIn);
    const Engine::AnimationCurve& fastIn = curves->CurvePresets.at(CurveType::FastIn);
    for (const auto* curve : {&easeInOut, &slowIn, &fastIn}) {
        // Both ends are compared exactly, without a tolerance, so a preset has to start at
        // precisely 0 and finish at precisely 1.
        EXPECT_EQ(curve->Evaluate(0.f), 0.f);
        EXPECT_EQ(curve->Evaluate(1.f), 1.f);
        // Each sample is compared with the one 0.05 later, starting with 0 and 0.05. The summed
        // float steps are not exact, so the last pair can reach slightly past 1, where the curve
        // must not fall either.
        for (float t = 0.f; t < 1.f; t += 0.05f) {
            EXPECT_LE(curve->Evaluate(t), curve->Evaluate(t + 0.05f)) << "never moves back, at " << t;
        }
    }
    EXPECT_NEAR(easeInOut.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_LT(easeInOut.Evaluate(0.1f), 0.1f) << "starts slowly";
    EXPECT_GT(easeInOut.Evaluate(0.9f), 0.9f) << "ends slowly";
    // Only inner points are compared, because at 0 and 1 the curves meet the straight line and a
    // strict comparison would fail.
    for (float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_LT(slowIn.Evaluate(t), t) << "slow-in lags the straight line, at " << t;
        EXPECT_GT(fastIn.Evaluate(t), t) << "fast-in leads it, at " << t;
    }
}

TEST_F(ConfigAssetsTest, AbsentFieldsTakeTheirDefaults) {
    // The type named in the string and the type in the cast must agree: static_cast checks nothing
    // at run time, so a mismatch would read the wrong class's fields.
    const auto* dev = static_cast<DevConfig*>(::Testing::LoadConfigAsset("DevConfig"));
    const auto* core = static_cast<CoreConfig*>(::Testing::LoadConfigAsset("CoreConfig"));
    const auto* camera = static_cast<CameraConfig*>(::Testing::LoadConfigAsset("CameraConfig"));
    const auto* levels = static_cast<LevelsConfig*>(::Testing::LoadConfigAsset("LevelsConfig"));
    const auto* curves = static_cast<CurvesConfig*>(::Testing::LoadConfigAsset("CurvesConfig"));
    // One failed load stops the test here, before any of the five pointers is read.
    ASSERT_TRUE(dev && core && camera && levels && curves);
    EXPECT_FALSE(dev->EnableDevPanel || dev->SkipTutorial || dev->DisableAds);
    EXPECT_EQ(core->PlayerPrefab, "");
    EXPECT_EQ(core->TimePerTileRun, 0.2f);
    EXPECT_EQ(core->SelectionColor, Engine::Color::White());
    EXPECT_EQ(camera->DefaultCameraOffset, glm::vec3(0.f));
    // The glm constructor takes w first, so this is the identity rotation. An absent rotation
    // therefore means no turn, not four zeros.
    EXPECT_EQ(camera->FocusedCameraRotation, glm::quat(1.f, 0.f, 0.f, 0.f));
    EXPECT_EQ(levels->WhenAllLevelsCompletedChoose, LevelsConfig::OnAllCompletedChoose::RandomFromAll);
    EXPECT_EQ(levels->Interval, Int2(0, 0));
    EXPECT_EQ(levels->LevelSpawnPosition, glm::vec3(0.f));
    EXPECT_TRUE(levels->Levels.empty());
    EXPECT_EQ(levels->DefaultRoundReward, 50);
    EXPECT_EQ(levels->RoundRewardIncreasePerInterval, 10);
    EXPECT_EQ(levels->RoundRewardIncreaseInterval, 0);
    EXPECT_EQ(levels->MaxRoundReward, 500);
    EXPECT_TRUE(curves->CurvePresets.empty());
}

TEST_F(ConfigAssetsTest, GeneratedLevelsAreAChoiceAfterTheFourOthers) {
    using Choose = LevelsConfig::OnAllCompletedChoose;
    // The numbers are pinned, not just the names. A choice inserted before Generated would shift
    // the later values and fail here, while one added after it leaves these five as they are.
    EXPECT_EQ(int(Choose::RandomFromAll), 0);
    EXPECT_EQ(int(Choose::LoopAll), 1);
    EXPECT_EQ(int(Choose::RandomFromInterval), 2);
    EXPECT_EQ(int(Choose::LoopInterval), 3);
    EXPECT_EQ(int(Choose::Generated), 4);
    const auto* levels = static_cast<LevelsConfig*>(::Testing::LoadConfigAsset(
        "LevelsConfig", R"("WhenAllLevelsCompletedChoose": "Generated", "Levels": ["a.json"])"));
    ASSERT_TRUE(levels);
    EXPECT_EQ(levels->WhenAllLevelsCompletedChoose, Choose::Generated);
}

TEST_F(ConfigAssetsTest, FieldsAreReadInTheirWrittenForms) {
    const auto* core = static_cast<CoreConfig*>(::Testing::LoadConfigAsset(
        "CoreConfig", R"("PlayerPrefab": "Hero", "TimePerTileRun": 0.35, "SelectionColor": [1, 0.5, 0, 0.75])"));
    const auto* camera =
        static_cast<CameraConfig*>(::Testing::LoadConfigAsset("CameraConfig", R"("DefaultCameraOffset": [1, 2.5, -3],
           "DefaultCameraRotation": [0, 0, 0, 2], "FocusedCameraRotation": [1, 0, 0, 1])"));
    const auto* levels = static_cast<LevelsConfig*>(::Testing::LoadConfigAsset(
        "LevelsConfig", R"("WhenAllLevelsCompletedChoose": "LoopInterval", "Interval": [1, 2],
           "Levels": ["a.json", "b.json", "c.json"], "RoundRewardIncreaseInterval": 3)"));
    ASSERT_TRUE(core && camera && levels);
    EXPECT_EQ(core->PlayerPrefab, "Hero");
    EXPECT_EQ(core->TimePerTileRun, 0.35f);
    EXPECT_EQ(core->SelectionColor, Engine::Color(1.f, 0.5f, 0.f, 0.75f));
    EXPECT_EQ(camera->DefaultCameraOffset, glm::vec3(1.f, 2.5f, -3.f));
    // The file writes w last, while the glm constructor takes it first. The length of [0, 0, 0, 2]
    // is 2, so dividing by it leaves w = 1, the identity.
    EXPECT_EQ(camera->DefaultCameraRotation, glm::quat(1.f, 0.f, 0.f, 0.f)) << "normalised";
    // [x, y, z, w]: a quarter turn about x, normalised.
    EXPECT_NEAR(camera->FocusedCameraRotation.x, std::sqrt(0.5f), 1e-6f);
    // The length of [1, 0, 0, 1] is the square root of 2, so x and w each become about 0.7071,
    // which is the square root of 0.5. That value is rounded, hence the tolerance.
    EXPECT_NEAR(camera->FocusedCameraRotation.w, std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(levels->WhenAllLevelsCompletedChoose, LevelsConfig::OnAllCompletedChoose::LoopInterval);
    EXPECT_EQ(levels->Interval, Int2(1, 2));
    EXPECT_EQ(levels->Levels, (std::vector<std::string>{"a.json", "b.json", "c.json"}));
    EXPECT_EQ(levels->RoundRewardIncreaseInterval, 3);
}

TEST_F(ConfigAssetsTest, AnIntervalOutsideTheListIsPulledIntoItAsTheEditorWould) {
    // The kept pairs fit one rule: y is limited to the list's indices, and x lies between 0 and
    // the kept y. With three levels, [5, 9] gives y = 2 and then x = 2, while [2, 1] keeps y = 1
    // and pulls x down to 1. An empty list has no valid index and gives [0, 0].
    const struct {
        const char* interval;
        const char* levels;
        Int2 kept;
    } cases[] = {
        {"[5, 9]", R"(["a", "b", "c"])", {2, 2}},
        {"[2, 1]", R"(["a", "b", "c"])", {1, 1}},
        {"[-4, 1]", R"(["a", "b", "c"])", {0, 1}},
        {"[1, 0]", R"(["a", "b", "c"])", {0, 0}},
        {"[3, 3]", "[]", {0, 0}},
    };
    for (const auto& c : cases) {
        // The current database is unset before each case, so the LevelsConfig loaded by one case
        // does not stand in the way of the next.
        Engine::AssetDatabase::SetCurrent(nullptr);
        const auto* levels = static_cast<LevelsConfig*>(::Testing::LoadConfigAsset(
            "LevelsConfig", std::string("\"Interval\": ") + c.interval + ", \"Levels\": " + c.levels));
        ASSERT_NE(levels, nullptr);
        EXPECT_EQ(levels->Interval, c.kept) << c.interval << " with " << c.levels;
    }
}

TEST_F(ConfigAssetsTest, AFieldOfTheWrongShapeIsRefusedByName) {
    // Each error is the text after the file and type names. It gives the full path to the bad
    // value, with an index for an array element, as in Interval[0], and dots for nested fields, as
    // in CurvePresets.SlowIn.keys[0].value.
    const struct {
        const char* type;
        const char* fields;
        const char* error;
    } cases[] = {
        {"DevConfig", R"("EnableDevPanel": "yes")", "field \"EnableDevPanel\": type must be boolean, but is string"},
        {"CoreConfig", R"("TimePerTileRun": 0)", "field \"TimePerTileRun\": must be a positive number of seconds"},
        {"CoreConfig", R"("SelectionColor": [1, 1, 1])",
         "field \"SelectionColor\": must be an array of four numbers [r, g, b, a]"},
        {"CameraConfig", R"("DefaultCameraOffset": {"x": 1})",
         "field \"DefaultCameraOffset\": must be an array, not an object"},
        {"CameraConfig", R"("FocusedCameraRotation": [0, 0, 0, 0])",
         "field \"FocusedCameraRotation\": must be a rotation, not a zero-length quaternion"},
        {"LevelsConfig", R"("WhenAllLevelsCompletedChoose": "Sometimes")",
         "field \"WhenAllLevelsCompletedChoose\": must be RandomFromAll, LoopAll, RandomFromInterval, "
         "LoopInterval or Generated, not \"Sometimes\""},
        {"LevelsConfig", R"("Interval": [1.5, 2])", "field \"Interval[0]\": must be a whole number, not a number"},
        {"LevelsConfig", R"("Levels": "Level_01.json")", "field \"Levels\": must be an array, not a string"},
        {"CurvesConfig", R"("CurvePresets": {"Bouncy": {"keys": []}})",
         "field \"CurvePresets.Bouncy\": is no preset (EaseInOut, SlowIn or FastIn)"},
        {"CurvesConfig", R"("CurvePresets": {"SlowIn": {"keys": [{"time": 0}]}})",
         "field \"CurvePresets.SlowIn.keys[0].value\": missing"},
    };
    for (const auto& c : cases) {
        // Clearing the log makes the count of one below belong to this case alone, and keeps an
        // older message from being printed as the reason for a failure.
        host.Logs().Clear();
        // The first case becomes {"type": "DevConfig", "EnableDevPanel": "yes"}, so the text is
        // sound JSON and only the field's value is at fault.
        const std::string text = std::string("{\"type\": \"") + c.type + "\", " + c.fields + "}";
        // The text is given straight to the database instead of going through ConfigAssets::Load,
        // so the types are registered here first. This runs once per case, so repeating the
        // registration has to be harmless.
        ConfigAssets::RegisterTypes();
        EXPECT_EQ(Assets().LoadText(text, "bad.json"), nullptr) << text;
        // A refusal must give no asset and exactly one matching error line. If the count is wrong,
        // the last logged message is printed, or nothing when the log is empty, since back() needs
        // at least one entry.
        EXPECT_EQ(host.Logs().Count(LogLevel::Error, std::string("bad.json: ") + c.type + ": " + c.error), 1u)
            << text << "\n"
            << (host.Logs().Entries().empty() ? "" : host.Logs().Entries().back().message);
    }
}

} // namespace
