// The easing presets: copied once from the first curves asset, so later changes of the assets do
// not reach them; a missing preset and a missing asset are each reported on every lookup, and a
// missing asset is searched for again each time.
#include <string>

#include <gtest/gtest.h>

#include "engine/data/AssetDatabase.h"

#include "game/configs/Curves.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Quillmoor::Configs::Curves;
using Quillmoor::Configs::CurvesConfig;
using Quillmoor::Configs::CurveType;

// Lines() counts exact matches only, so this has to equal the logged message in full, prefix
// included.
const std::string NO_ASSET = "[Curves]: Couldn't initialize values! No instance of CurvesConfig found in project.";

/// A straight line from 0 to `end` over 0..1.
std::string Line(float end) {
    // The keys are one time unit apart, so the slope between them equals `end`, and giving every
    // tangent that slope keeps the curve straight. Halfway it is worth half of `end`: 0.5 for
    // Line(1), 1 for Line(2).
    return R"({"keys": [{"time": 0, "value": 0, "inTangent": )" + std::to_string(end) + R"(, "outTangent": )" +
           std::to_string(end) + R"(}, {"time": 1, "value": )" + std::to_string(end) + R"(, "inTangent": )" +
           std::to_string(end) + R"(, "outTangent": )" + std::to_string(end) + "}]}";
}

class CurvesTest : public ::testing::Test {
protected:
    // `presets` is the inside of a JSON object: name and curve pairs joined by commas. The
    // returned pointer lets a test change or destroy the asset later.
    CurvesConfig* LoadCurves(const std::string& name, const std::string& presets) {
        return static_cast<CurvesConfig*>(::Testing::LoadConfigAsset(
            "CurvesConfig", "\"name\": \"" + name + "\", \"CurvePresets\": {" + presets + "}"));
    }
    size_t Lines(const std::string& line) { return host.Logs().CountExact(line); }

    ::Testing::EngineHost host;
};

TEST_F(CurvesTest, ThePresetsAreCopiedOnceFromTheFirstCurvesAsset) {
    CurvesConfig* config = LoadCurves("Main", "\"EaseInOut\": " + Line(1.f) + ", \"SlowIn\": " + Line(2.f));
    // This curve would give 2.5 at 0.5, so the 0.5 expected below can't come from here.
    LoadCurves("Other", "\"EaseInOut\": " + Line(5.f));
    ASSERT_NE(config, nullptr);
    // The first lookup triggers the copy, so both assets have to be loaded before it.
    const Engine::AnimationCurve* easeInOut = Curves::EaseInOut();
    ASSERT_NE(easeInOut, nullptr);
    EXPECT_FLOAT_EQ(easeInOut->Evaluate(0.5f), 0.5f) << "from the first asset loaded";
    ASSERT_NE(Curves::SlowIn(), nullptr);
    EXPECT_FLOAT_EQ(Curves::SlowIn()->Evaluate(0.5f), 1.f);

    config->CurvePresets[CurveType::EaseInOut] = Engine::AnimationCurve::Constant(0.f, 1.f, 9.f);
    Engine::Object::Destroy(config);
    // FastIn is in neither earlier asset, so a second fill from this one would make the lookup
    // below return a curve instead of null.
    LoadCurves("Later", "\"FastIn\": " + Line(3.f));

    EXPECT_EQ(Curves::EaseInOut(), easeInOut) << "no second fill";
    EXPECT_FLOAT_EQ(Curves::EaseInOut()->Evaluate(0.5f), 0.5f) << "a copy, untouched by the asset's change";
    EXPECT_EQ(Curves::FastIn(), nullptr) << "the later asset is never read";
    EXPECT_EQ(Lines("[Curves]: Preset FastIn is not stated in config."), 1u);
    EXPECT_EQ(Lines(NO_ASSET), 0u);
}

TEST_F(CurvesTest, APresetTheAssetLacksIsReportedOnEveryRequest) {
    LoadCurves("Main", "\"EaseInOut\": " + Line(1.f) + ", \"SlowIn\": " + Line(1.f));
    // The named accessor and GetPreset report alike: two lookups, two lines. The total error count
    // then shows that nothing else was logged as an error.
    EXPECT_EQ(Curves::FastIn(), nullptr);
    EXPECT_EQ(Curves::GetPreset(CurveType::FastIn), nullptr);
    EXPECT_NE(Curves::EaseInOut(), nullptr);
    EXPECT_EQ(Lines("[Curves]: Preset FastIn is not stated in config."), 2u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 2u);
}

TEST_F(CurvesTest, WithoutACurvesAssetEveryLookupReportsItAndSearchesAgain) {
    EXPECT_EQ(Curves::EaseInOut(), nullptr);
    EXPECT_EQ(Curves::SlowIn(), nullptr);
    EXPECT_EQ(Lines(NO_ASSET), 2u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 2u) << "the missing asset is the one complaint";

    // The failed lookups must not count as a finished fill, or this asset would go unnoticed.
    LoadCurves("Main", "\"SlowIn\": " + Line(1.f));
    EXPECT_NE(Curves::SlowIn(), nullptr) << "found on the next lookup";
    EXPECT_EQ(Lines(NO_ASSET), 2u);
}

TEST_F(CurvesTest, ThePresetsAreCopiedRightAfterTheFirstSceneLoad) {
    auto& scenes = host.Runtime().Scenes();
    scenes.RegisterScene("First", [] {});
    // Has to be set up before the load it waits for. No curve is looked up until the asset has
    // changed, so a copy made at the first lookup would evaluate to 9, not 0.5.
    Curves::FillAfterFirstSceneLoad(scenes);
    CurvesConfig* config = LoadCurves("Main", "\"EaseInOut\": " + Line(1.f));
    scenes.LoadScene("First");

    config->CurvePresets[CurveType::EaseInOut] = Engine::AnimationCurve::Constant(0.f, 1.f, 9.f);
    ASSERT_NE(Curves::EaseInOut(), nullptr);
    EXPECT_FLOAT_EQ(Curves::EaseInOut()->Evaluate(0.5f), 0.5f) << "copied at the load, before the change";
}

TEST_F(CurvesTest, AMissingAssetAtTheFirstSceneLoadIsReportedThen) {
    auto& scenes = host.Runtime().Scenes();
    scenes.RegisterScene("First", [] {});
    Curves::FillAfterFirstSceneLoad(scenes);
    // No curve is looked up in this test, so the line can only come from the load itself.
    scenes.LoadScene("First");
    EXPECT_EQ(Lines(NO_ASSET), 1u);
    scenes.LoadScene("First");
    EXPECT_EQ(Lines(NO_ASSET), 1u) << "only the first load fills";
}

} // namespace
