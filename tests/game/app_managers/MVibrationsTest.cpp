// The vibration manager against the haptics platform: it follows the stored setting, plays the
// predefined haptic where haptics are supported, otherwise a custom or the rate-limited default
// plain vibration, reports kinds it has no entry for, and refuses to register without its
// configuration.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/services/Haptics.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MVibrations.h"
#include "game/configs/VibrationsConfig.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Engine::HapticType;
using Engine::HeadlessHaptics;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MVibrations;
using Quillmoor::Configs::VibrationsConfig;
using Quillmoor::Configs::VibrationsTypes;
using Vibration = HeadlessHaptics::Vibration;

// UIButtonClick has only a predefined haptic, so without haptics it falls back to the default
// vibration. RoundWin has both a haptic and a custom vibration, which lets the tests see which one
// is chosen. RoundLose is absent on purpose, for the report of a missing kind.
constexpr const char* CONFIG = R"("Vibrations": {
    "UIButtonClick": {"HapticType": 4},
    "RoundWin": {"HapticType": 1, "UseCustom": true, "Duration": 120, "Strength": 180}})";

class MVibrationsTest : public ::testing::Test {
protected:
    /// MData and MVibrations; `fields` make the configuration, none when null.
    MVibrations* Spawn(const char* fields = CONFIG, bool enableLog = false) {
        const auto* config =
            fields ? static_cast<VibrationsConfig*>(::Testing::LoadConfigAsset(VibrationsConfig::TYPE_NAME, fields))
                   : nullptr;
        // MData comes first because the manager follows the setting stored there. The frame
        // stepped afterwards lets both start, so tests may call Resolve right away. The pointer is
        // returned even when the manager refuses to register.
        Engine::SceneObject::Create("MData")->AddComponent<MData>();
        auto* vibrations = Engine::SceneObject::Create("MVibrations")->AddComponent<MVibrations>(config, enableLog);
        host.Step();
        return vibrations;
    }
    /// Frames of `seconds` each.
    void Wait(float seconds, int frames = 1) { host.Step(frames, seconds); }
    HeadlessHaptics& Haptics() { return Engine::Haptics::Headless(); }

    ::Testing::EngineHost host;
    // Set up before any Spawn, so MData reads an empty in-memory store and a test starts as a new
    // player.
    Engine::MemoryPreferenceStore& store = ::Testing::UseMemoryPreferences();
};

TEST_F(MVibrationsTest, FollowsTheStoredSettingAtOnceAndSilentlySkipsWhileItIsOff) {
    // Logging is switched on so that the unchanged line count below proves the skip itself is
    // silent, and not merely that logging was off.
    MVibrations* vibrations = Spawn(CONFIG, true);
    ASSERT_EQ(MVibrations::Resolve(), vibrations);
    EXPECT_TRUE(vibrations->VibrationsEnabled.Value()) << "on for a new player";
    MData::Resolve()->VibrationEnabled.SetValue(false);
    EXPECT_FALSE(vibrations->VibrationsEnabled.Value());
    const size_t linesBefore = host.Logs().Entries().size();
    vibrations->PlayVibration(VibrationsTypes::RoundWin);
    vibrations->PlayVibration(VibrationsTypes::RoundLose); // even a missing kind says nothing
    EXPECT_TRUE(Haptics().Vibrations().empty());
    EXPECT_EQ(host.Logs().Entries().size(), linesBefore);
}

TEST_F(MVibrationsTest, WithoutHapticsTheDefaultVibrationIsRateLimitedAndEveryRequestMovesTheStamp) {
    MVibrations* vibrations = Spawn();
    // Moves the scaled time well away from its start, so the first request can't fall inside the
    // limit by accident.
    Wait(1.f);
    // The third request decides it: it comes 13 ms after the last vibration but only 8 ms after
    // the last request, and is still refused. The fourth comes 12 ms after the third and plays. So
    // the limit lies between 8 and 12 ms and is measured from the last request, even a refused
    // one.
    const struct {
        float secondsBefore; // scaled time stepped before the request
        size_t vibrationsAfter;
    } requests[] = {{0.f, 1u}, {0.005f, 1u}, {0.008f, 1u}, {0.012f, 2u}};
    for (const auto& request : requests) {
        if (request.secondsBefore > 0.f) {
            Wait(request.secondsBefore);
        }
        vibrations->PlayVibration(VibrationsTypes::UIButtonClick);
        EXPECT_EQ(Haptics().Vibrations().size(), request.vibrationsAfter) << request.secondsBefore;
    }
    // UIButtonClick sets no custom vibration, so the manager's default duration and strength are
    // used.
    EXPECT_EQ(Haptics().Vibrations()[0], (Vibration{MVibrations::DEFAULT_DURATION, MVibrations::DEFAULT_STRENGTH}));
    EXPECT_TRUE(Haptics().Haptics().empty());
}

TEST_F(MVibrationsTest, ACustomVibrationPlaysEveryTimeWithItsLengthAndStrength) {
    MVibrations* vibrations = Spawn();
    vibrations->PlayVibration(VibrationsTypes::RoundWin);
    // Repeated with no frame between, where the default vibration would be refused: custom
    // vibrations bypass the rate limit.
    vibrations->PlayVibration(VibrationsTypes::RoundWin);
    EXPECT_EQ(Haptics().Vibrations(), (std::vector<Vibration>{{120, 180}, {120, 180}}));
}

TEST_F(MVibrationsTest, WithHapticsThePredefinedHapticPlaysAndNoPlainVibration) {
    // The support is set before the manager is spawned, so it holds from the manager's first
    // frame.
    Haptics().SetSupportsHaptics(true);
    MVibrations* vibrations = Spawn(CONFIG, true);
    vibrations->PlayVibration(VibrationsTypes::RoundWin);
    vibrations->PlayVibration(VibrationsTypes::UIButtonClick);
    // RoundWin asks for a custom vibration in CONFIG, but where haptics are supported its
    // predefined haptic takes precedence.
    EXPECT_EQ(Haptics().Haptics(), (std::vector<HapticType>{HapticType::Success, HapticType::LightImpact}));
    EXPECT_TRUE(Haptics().Vibrations().empty());
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Info, "Played RoundWin vibration"), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Info, "Played UIButtonClick vibration"), 1u);
}

TEST_F(MVibrationsTest, AKindWithoutAnEntryIsReportedByName) {
    // Spawned with logging off: a missing kind is reported regardless of that flag, unlike while
    // the setting is off, when nothing is said.
    MVibrations* vibrations = Spawn();
    vibrations->PlayVibration(VibrationsTypes::RoundLose);
    EXPECT_EQ(host.Logs().CountExact("<b>[MVibrations]:</b> RoundLose vibration is missing"), 1u);
    EXPECT_TRUE(Haptics().Vibrations().empty());
}

TEST_F(MVibrationsTest, WithoutItsConfigurationItReportsTwiceAndDoesNotRegister) {
    // With null fields no asset is loaded and the manager gets a null configuration. One line
    // names the cause and a second says that the start was given up.
    Spawn(nullptr);
    EXPECT_EQ(MVibrations::Resolve(), nullptr);
    EXPECT_EQ(host.Logs().CountExact("<b>[MVibrations]:</b> VibrationsConfig is not stated"), 1u);
    EXPECT_EQ(host.Logs().CountExact("<b>[MVibrations]:</b> Couldn't initialize due to errors"), 1u);
}

TEST(VibrationsConfigTest, UnknownKindsAndHapticsOutOfRangeRefuseTheAsset) {
    ::Testing::EngineHost host;
    // The texts go straight to the asset database here, so the configuration types must be
    // registered first for "VibrationsConfig" to be known.
    Quillmoor::AppCore::ConfigAssets::RegisterTypes();
    // One mistake per text: an unknown kind, a haptic number out of range and a misspelt field
    // name. The misspelling is deliberate, so don't correct it.
    for (const char* text : {R"({"type": "VibrationsConfig", "Vibrations": {"Jump": {}}})",
                             R"({"type": "VibrationsConfig", "Vibrations": {"RoundWin": {"HapticType": 8}}})",
                             R"({"type": "VibrationsConfig", "Vibrations": {"RoundWin": {"Lenght": 8}}})"}) {
        // A single bad entry refuses the whole asset; no partly filled configuration is returned.
        EXPECT_EQ(Engine::AssetDatabase::Current().LoadText(text, "bad.json"), nullptr) << text;
    }
    // Each error must carry the path to the wrong value, down to the field where there is one, so
    // the entry can be found in the file.
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Vibrations.Jump"), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Vibrations.RoundWin.HapticType"), 1u);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Vibrations.RoundWin.Lenght"), 1u);
}

} // namespace
