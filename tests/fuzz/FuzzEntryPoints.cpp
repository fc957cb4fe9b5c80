/*
 * Feeds arbitrary text to the asset loader and the curve serialiser and reports whether it was
 * accepted and whether a promise was broken. Refusing bad text is a normal outcome; a problem is
 * recorded when a refusal is badly explained or when an accepted result breaks its rules. Accepted
 * assets go through checks chosen by their class, and accepted curves are evaluated, written out
 * and read back. An empty problem text means that every check held.
 */
#include "tests/fuzz/FuzzEntryPoints.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/LogCapture.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonSerializer.h"

#include "game/app_core/ConfigAssets.h"
#include "game/configs/CameraConfig.h"
#include "game/configs/CurvesConfig.h"
#include "game/configs/LevelsConfig.h"

namespace Fuzzing {

namespace {

constexpr const char* ORIGIN = "fuzz.json";

/// Runs the curve over its keys and beyond; what matters is that nothing misbehaves.
void Exercise(const Engine::AnimationCurve& curve) {
    // Evaluates at each key and at the next larger float, which lands just inside the following
    // segment or just past the last key. NaN comes last because comparisons with it are false,
    // which can mislead a key search.
    for (const Engine::Keyframe& key : curve.Keys()) {
        (void)curve.Evaluate(key.time);
        (void)curve.Evaluate(std::nextafter(key.time, std::numeric_limits<float>::infinity()));
    }
    (void)curve.Evaluate(std::numeric_limits<float>::quiet_NaN());
}

// A rotation containing NaN fails as well, since its length compares false.
bool IsUnit(const glm::quat& rotation) {
    return std::abs(glm::length(rotation) - 1.f) < 1e-3f;
}

std::string CheckLevels(const Quillmoor::Configs::LevelsConfig& levels) {
    // The size is converted to int before subtracting, as an unsigned 0 - 1 would wrap round.
    // Three levels give a last index of 2; an empty list gives 0, so only the interval 0 to 0
    // passes.
    const int last = std::max(int(levels.Levels.size()) - 1, 0);
    if (levels.Interval.x < 0 || levels.Interval.x > levels.Interval.y || levels.Interval.y > last) {
        return "LevelsConfig kept an interval outside its level list";
    }
    // The largest int32 is included because a reward that grows with progress could overflow
    // before it is capped.
    for (int32_t progress : {0, 1, 7, std::numeric_limits<int32_t>::max()}) {
        if (levels.GetRoundReward(progress) > levels.MaxRoundReward) {
            return "GetRoundReward went past MaxRoundReward";
        }
    }
    return {};
}

/// The promises an accepted asset keeps, by class.
std::string CheckAsset(const Engine::Asset& asset) {
    // These two hold for any class of asset; classes without a branch below get no further check.
    if (asset.GetSourcePath() != ORIGIN || asset.GetAssetType().empty()) {
        return "the asset does not say where it came from or what it is";
    }
    if (const auto* levels = dynamic_cast<const Quillmoor::Configs::LevelsConfig*>(&asset)) {
        return CheckLevels(*levels);
    }
    if (const auto* camera = dynamic_cast<const Quillmoor::Configs::CameraConfig*>(&asset)) {
        return IsUnit(camera->DefaultCameraRotation) && IsUnit(camera->FocusedCameraRotation)
                   ? std::string()
                   : "CameraConfig kept a rotation that is not of unit length";
    }
    if (const auto* curves = dynamic_cast<const Quillmoor::Configs::CurvesConfig*>(&asset)) {
        for (const auto& [type, curve] : curves->CurvePresets) {
            Exercise(curve);
        }
    }
    return {};
}

} // namespace

FuzzOutcome FuzzEntryPoints::LoadAsset(std::string_view text) {
    // Types must be registered before the load, which looks up the class that the text names.
    Quillmoor::AppCore::ConfigAssets::RegisterTypes();
    // A fresh database for each input keeps one text from affecting the result of the next. It
    // must also outlive the checks on the asset pointer below.
    Engine::AssetDatabase database;
    // Has to exist before the load so that the lines written during it are counted.
    Engine::LogCapture logs;
    const Engine::Asset* asset = database.LoadText(text, ORIGIN);
    FuzzOutcome outcome;
    outcome.accepted = asset != nullptr;
    const size_t errors = logs.Count(Engine::LogLevel::Error);
    const size_t naming = logs.Count(Engine::LogLevel::Error, std::string("[AssetDatabase]: ") + ORIGIN + ": ");
    // Acceptance must come with no error lines, and refusal with exactly one, which names the
    // file. A silent refusal and a double report are both problems.
    if (asset) {
        outcome.problem = errors != 0 ? "an accepted asset was reported as unusable" : CheckAsset(*asset);
    } else if (errors != 1 || naming != 1) {
        outcome.problem = "a refused asset gave " + std::to_string(errors) + " error lines, " + std::to_string(naming) +
                          " of them naming the file";
    }
    return outcome;
}

FuzzOutcome FuzzEntryPoints::ReadSerialized(std::string_view text) {
    FuzzOutcome outcome;
    std::string error;
    const std::optional<Engine::AnimationCurve> curve =
        Engine::JsonSerializer::FromText<Engine::AnimationCurve>(text, error);
    outcome.accepted = curve.has_value();
    if (!curve) {
        outcome.problem = error.empty() ? "a refused text gave no reason" : "";
        return outcome;
    }
    const auto& keys = curve->Keys();
    // The comparison is strict, so keys that share the same time still count as sorted.
    if (!std::is_sorted(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; })) {
        outcome.problem = "the curve's keys are out of time order";
        return outcome;
    }
    Exercise(*curve);
    const std::optional<Engine::AnimationCurve> again =
        Engine::JsonSerializer::FromText<Engine::AnimationCurve>(Engine::JsonSerializer::ToText(*curve), error);
    // The second read is tested first, so that an empty result is not dereferenced. Equality then
    // requires the whole curve to come back unchanged.
    if (!again || !(*again == *curve)) {
        outcome.problem = "the curve did not survive being written and read again: " + error;
    }
    return outcome;
}

} // namespace Fuzzing
