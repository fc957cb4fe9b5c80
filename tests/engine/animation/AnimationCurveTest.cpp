// Animation curves: the value at each time for the usual curve shapes, and the JSON form.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"
#include "engine/data/JsonSerializer.h"

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;

// As a tangent this marks a stepped segment. Either side is enough: the earlier key's outgoing
// tangent (+INF in stepOut) or the later key's arriving one (-INF in stepIn). The curve then holds
// the earlier value until the later key's time.
constexpr float INF = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EvaluatesEachShapeAndHoldsTheEndValuesOutsideItsKeys) {
    const AnimationCurve linear = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(1.f, 2.f, 3.f, 6.f);
    const AnimationCurve constant = AnimationCurve::Constant(0.f, 1.f, 7.f);
    // Leaves the first key with slope 1 over a 2-second segment: at the middle the tangent term
    // is 0.125 * 2 * 1, so an unscaled tangent would give 0.125.
    const AnimationCurve bump({{0.f, 0.f, 0.f, 1.f}, {2.f, 0.f, 0.f, 0.f}});
    // Keys given only a time and a value get flat tangents, so each segment eases in and out. At
    // time 2 the second segment is at u = 0.5, halfway from 1 down to 0, which gives 0.5.
    const AnimationCurve threeKeys({{0.f, 0.f}, {1.f, 1.f}, {3.f, 0.f}});
    const AnimationCurve stepOut({{0.f, 1.f, 0.f, INF}, {1.f, 3.f}});
    const AnimationCurve stepIn({{0.f, 1.f}, {1.f, 3.f, -INF, 0.f}});
    const AnimationCurve single({{5.f, 4.f}});
    const AnimationCurve empty;

    // Each row refers to one of the curves above. Times outside the keys take the nearest end
    // value, a curve with no keys gives 0, and a NaN time must still give a number, because
    // EXPECT_NEAR fails on NaN. For "ease quarter", u = (1.5 - 1) / 2 = 0.25, so the result is 2 +
    // 4 * 0.15625 = 2.625.
    const struct {
        const char* what;
        const AnimationCurve& curve;
        float time;
        float expected;
    } cases[] = {
        {"linear before", linear, -1.f, 0.f},
        {"linear at start", linear, 0.f, 0.f},
        {"linear quarter", linear, 0.5f, 2.5f},
        {"linear middle", linear, 1.f, 5.f},
        {"linear at end", linear, 2.f, 10.f},
        {"linear after", linear, 30.f, 10.f},
        {"ease before", ease, 0.f, 2.f},
        {"ease quarter", ease, 1.5f, 2.f + 4.f * 0.15625f}, // 3u²-2u³ at u = 0.25
        {"ease middle", ease, 2.f, 4.f},
        {"ease three quarters", ease, 2.5f, 2.f + 4.f * 0.84375f},
        {"ease after", ease, 4.f, 6.f},
        {"constant inside", constant, 0.5f, 7.f},
        {"constant outside", constant, -3.f, 7.f},
        {"tangent scaled by segment length", bump, 1.f, 0.25f},
        {"second segment", threeKeys, 2.f, 0.5f},
        {"on a middle key", threeKeys, 1.f, 1.f},
        {"step holds the earlier value", stepOut, 0.5f, 1.f},
        {"step just before the key", stepOut, 0.999f, 1.f},
        {"step at the key", stepOut, 1.f, 3.f},
        {"step on the arriving tangent", stepIn, 0.5f, 1.f},
        {"single key", single, -100.f, 4.f},
        {"no keys", empty, 1.f, 0.f},
        {"NaN time", linear, std::numeric_limits<float>::quiet_NaN(), 0.f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

// The constructor takes keys in any order and sorts them by time. Evaluating before the start
// shows it too: the result is 0, the value of the earliest key, not 20, the value of the key
// listed first.
TEST(AnimationCurveTest, KeysAreKeptInTimeOrder) {
    const AnimationCurve curve({{2.f, 20.f}, {0.f, 0.f}, {1.f, 10.f}});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.f);
    EXPECT_EQ(curve.Keys()[1].time, 1.f);
    EXPECT_EQ(curve.Keys()[2].time, 2.f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 15.f, 1e-5f); // halfway between the second and third keys
    EXPECT_EQ(curve.Evaluate(-1.f), 0.f);
}

// Both keys sit at time 1, so the slope would be (5 - 2) / 0. The tangent has to be 0 instead, as
// an infinite one means a step. Times before 1 give the first value and times after it the second.
TEST(AnimationCurveTest, LinearWithoutLengthIsFlat) {
    const AnimationCurve curve = AnimationCurve::Linear(1.f, 2.f, 1.f, 5.f);
    EXPECT_EQ(curve.Keys()[0].outTangent, 0.f);
    EXPECT_EQ(curve.Evaluate(0.f), 2.f);
    EXPECT_EQ(curve.Evaluate(2.f), 5.f);
}

// JSON has no number for infinity, so these tangents are written as strings. The comparison at the
// end is exact, and 1/3 is there because it has no short decimal form: text with too few digits
// would read back as a different float.
TEST(AnimationCurveTest, RoundTripsThroughJsonTextWithInfiniteTangents) {
    const AnimationCurve curve({{0.f, 1.f, 0.5f, INF}, {0.25f, -3.f, -INF, 1.f / 3.f}, {1.f, 2.f, 0.f, 0.f}});
    const std::string text = Engine::JsonSerializer::ToText(curve);
    EXPECT_NE(text.find("\"outTangent\":\"Infinity\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"inTangent\":\"-Infinity\""), std::string::npos) << text;

    std::string error;
    const std::optional<AnimationCurve> back = Engine::JsonSerializer::FromText<AnimationCurve>(text, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, curve);
}

TEST(AnimationCurveTest, ReadsAuthoredJsonAndNamesTheFaultyField) {
    std::string error;
    const auto authored = Engine::JsonSerializer::FromText<AnimationCurve>(
        R"({"keys": [{"time": 1, "value": 5}, {"time": 0, "value": 0, "outTangent": 2}]})", error);
    ASSERT_TRUE(authored) << error;
    // Tangents left out of the text read as 0, and the keys come back sorted by time although the
    // text lists the later one first.
    EXPECT_EQ(authored->Keys()[0], (Keyframe{0.f, 0.f, 0.f, 2.f}));
    EXPECT_EQ(authored->Keys()[1], (Keyframe{1.f, 5.f, 0.f, 0.f}));

    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({})", "field \"keys\": missing"},
        {R"({"keys": 3})", "field \"keys\": must be an array, not a number"},
        {R"({"keys": [{"time": 0, "value": 0}, {"value": 1}]})", "field \"keys[1].time\": missing"},
        {R"({"keys": [{"time": 0, "value": "high"}]})", "field \"keys[0].value\": type must be number, but is string"},
        {R"({"keys": [{"time": 0, "value": 0, "inTangent": "Inf"}]})",
         "field \"keys[0].inTangent\": must be a number, \"Infinity\" or \"-Infinity\""},
        {R"({"keys": [{"time": 0, "value": 0, "outTangent": null}]})",
         "field \"keys[0].outTangent\": type must be number, but is null"},
    };
    // The same error string serves all rows and is compared whole, so a failed read has to replace
    // the previous message rather than add to it.
    for (const auto& c : cases) {
        EXPECT_FALSE(Engine::JsonSerializer::FromText<AnimationCurve>(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
