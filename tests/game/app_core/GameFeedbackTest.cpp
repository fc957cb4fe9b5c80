// The game moments' feedback on the main scene's sound and vibration managers: a roll, a star, a
// win and a loss play their sounds, a win and a loss vibrate, a button click sounds and vibrates,
// and the stored switches silence each at once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/services/AudioService.h"
#include "engine/services/Haptics.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/GameScenes.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MSound.h"
#include "game/app_managers/MVibrations.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Quillmoor::Events;
using Quillmoor::AppManagers::MData;
using CallKind = Engine::HeadlessAudioService::CallKind;
using Vibration = Engine::HeadlessHaptics::Vibration;

class GameFeedbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Loaded first, so the scene's managers find these before the plain required ones.
        Testing::LoadConfigAsset("SoundsConfig", R"("name": "Moments",
            "Sounds": {"UIButtonClick": {"Clip": "../sounds/click.wav"}},
            "CubeRoll": {"Clip": "../sounds/roll.wav"}, "StarPickup": {"Clip": "../sounds/star.wav"},
            "RoundWin": {"Clip": "../sounds/win.wav"}, "RoundLose": {"Clip": "../sounds/lose.wav"})");
        Testing::LoadConfigAsset("VibrationsConfig", R"("name": "Moments", "Vibrations": {
            "UIButtonClick": {}, "RoundWin": {"UseCustom": true, "Duration": 120, "Strength": 180},
            "RoundLose": {"UseCustom": true, "Duration": 250, "Strength": 120}})");
        Testing::LoadRequiredConfigAssets();
        Engine::SceneObject::Create("MData")->AddComponent<MData>();
        Quillmoor::AppCore::GameScenes::BuildUIManager();
        Quillmoor::AppCore::GameScenes::BuildFeedbackAndLook();
        host.Step(3);
        ASSERT_NE(Quillmoor::AppManagers::MSound::Resolve(), nullptr);
        ASSERT_NE(Quillmoor::AppManagers::MVibrations::Resolve(), nullptr);
        host.Step(1, 1.f); // past the default vibration's interval
    }

    std::vector<std::string> Sounds() const {
        std::vector<std::string> sounds;
        for (const auto& call : Engine::AudioService::Headless().Calls()) {
            if (call.kind == CallKind::PlayOneShot) {
                sounds.push_back(call.clip.name);
            }
        }
        return sounds;
    }
    const std::vector<Vibration>& Vibrations() const { return Engine::Haptics::Headless().Vibrations(); }
    void Click() {
        using Bramblekit::Core::UI::Manager::UIManager;
        Bramblekit::Core::ManagersCore::Managers::Resolve<UIManager>()->UiButtonClicked.Execute();
    }

    Testing::EngineHost host;
    Engine::MemoryPreferenceStore& store = Testing::UseMemoryPreferences();
};

TEST_F(GameFeedbackTest, EachMomentPlaysItsSoundAndWinsLossesAndClicksVibrate) {
    Events::CubeMoved.Execute();
    Events::PlayerMoved.Execute(true); // a walk starting is no star
    Events::PlayerMoved.Execute(false);
    Events::RoundFinished.Execute(true);
    Events::RoundFinished.Execute(false);
    host.Step(); // the default click vibration waits out the interval since the loss's
    Click();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"roll", "star", "win", "lose", "click"}));
    EXPECT_EQ(Vibrations(), (std::vector<Vibration>{{120, 180}, {250, 120}, {10, 10}}));
}

TEST_F(GameFeedbackTest, TheStoredSwitchesSilenceSoundsAndVibrationsAtOnce) {
    MData::Resolve()->SoundEnabled.SetValue(false);
    MData::Resolve()->VibrationEnabled.SetValue(false);
    Events::CubeMoved.Execute();
    Events::RoundFinished.Execute(true);
    Click();
    EXPECT_TRUE(Sounds().empty());
    EXPECT_TRUE(Vibrations().empty());
}

} // namespace
