// The sound manager on its two audio sources: every UI button click plays the click sound once
// while the stored sound setting is on and nothing while it is off (the sound source muted), the
// game-moment sounds play as plain clips, missing entries and clips are reported, music never
// starts by itself, and missing references abort the registration with a line for each.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/services/AudioService.h"
#include "engine/services/AudioSource.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/app_core/GameScenes.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MSound.h"
#include "game/configs/SoundsConfig.h"

#include "tests/support/EngineHost.h"
#include "tests/support/MemoryPreferences.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Engine::HeadlessAudioService;
using Quillmoor::AppManagers::MData;
using Quillmoor::AppManagers::MSound;
using Quillmoor::Configs::SoundsConfig;
using Quillmoor::Configs::SoundTypes;
using CallKind = HeadlessAudioService::CallKind;

// These are fields without the outer braces, handed to LoadConfigAsset next to the type name.
// RoundLose and PlaceHolder2 are left out on purpose: the test of missing sounds needs kinds with
// no clip. The two effects have different volumes, so a volume taken from the wrong entry would
// show up in Played().
constexpr const char* CONFIG =
    R"("name": "TestSounds", "Sounds": {"UIButtonClick": {"Clip": "../sounds/click.wav", "Volume": 0.5}},
    "Music": {"DefaultMusic": {"Clip": "../sounds/win.wav"}},
    "RoundWin": {"Clip": "../sounds/win.wav", "Volume": 0.9})";

class MSoundTest : public ::testing::Test {
protected:
    // Order matters here: the configuration must exist before the sound manager receives it, and
    // MData and the UI manager stand before it, since the tests drive the sound manager through
    // both of them.
    void SetUp() override {
        ::Testing::LoadRequiredConfigAssets();
        config = static_cast<SoundsConfig*>(::Testing::LoadConfigAsset(SoundsConfig::TYPE_NAME, CONFIG));
        Engine::SceneObject::Create("MData")->AddComponent<MData>();
        Quillmoor::AppCore::GameScenes::BuildUIManager();
        auto* object = Engine::SceneObject::Create("MSound");
        // The object stays inactive until both sources and the manager are on it, so the manager
        // goes active with its references complete.
        object->SetActive(false);
        music = object->AddComponent<Engine::AudioSource>();
        effects = object->AddComponent<Engine::AudioSource>();
        sound = object->AddComponent<MSound>(MSound::References{config, music, effects});
        object->SetActive(true);
        host.Step(3);
        ASSERT_EQ(MSound::Resolve(), sound);
        // Drops whatever the start-up recorded, so Played() and Calls().front() begin with the
        // test's own first call.
        Audio().Clear();
    }

    HeadlessAudioService& Audio() { return Engine::AudioService::Headless(); }
    /// The clips played once on the sound source since the last Clear.
    std::vector<std::string> Played() {
        std::vector<std::string> played;
        for (const auto& call : Audio().Calls()) {
            // Calls of other kinds and calls on the music source are skipped, so music can't be
            // counted as an effect.
            if (call.kind == CallKind::PlayOneShot && call.source == effects->GetSourceId()) {
                played.push_back(call.clip.name + "@" + std::to_string(call.volume));
            }
        }
        return played;
    }
    // Fires the UI manager's click event directly, without a button or a frame step, so a sound is
    // heard only if the sound manager listens to that event.
    void Click() {
        using Bramblekit::Core::UI::Manager::UIManager;
        Bramblekit::Core::ManagersCore::Managers::Resolve<UIManager>()->UiButtonClicked.Execute();
    }

    ::Testing::EngineHost host;
    // Member initialisers run before SetUp, so the in-memory store is in place before MData is
    // created and each test starts from its own preferences.
    Engine::MemoryPreferenceStore& store = ::Testing::UseMemoryPreferences();
    SoundsConfig* config = nullptr;
    Engine::AudioSource* music = nullptr;
    Engine::AudioSource* effects = nullptr;
    MSound* sound = nullptr;
};

// The clicks come with no frame between them, so the test also shows that click sounds are not
// rate-limited and that the setting takes effect without waiting for a frame.
TEST_F(MSoundTest, EveryClickPlaysTheClickSoundOnceWhileSoundIsOnAndNothingWhileOff) {
    EXPECT_TRUE(sound->SoundEnabled.Value());
    EXPECT_FALSE(effects->GetMute());
    Click();
    Click();
    EXPECT_EQ(Played(), (std::vector<std::string>{"click@" + std::to_string(0.5f), "click@" + std::to_string(0.5f)}));
    // The configured path "../sounds/click.wav" has to come out resolved to the assets folder.
    // front() is the first click only because SetUp cleared the calls.
    EXPECT_TRUE(Audio().Calls().front().clip.path.ends_with("assets/sounds/click.wav"))
        << Audio().Calls().front().clip.path;

    // Without this the two earlier clicks would still be in Played() and the check for silence
    // below would fail.
    Audio().Clear();
    MData::Resolve()->SoundEnabled.SetValue(false); // what the settings panel stores
    EXPECT_TRUE(effects->GetMute()) << "muted at once";
    Click();
    EXPECT_TRUE(Played().empty());
    MData::Resolve()->SoundEnabled.SetValue(true);
    Click();
    // Exactly one: the click made while muted is dropped, not kept and played once sound is back
    // on.
    EXPECT_EQ(Played().size(), 1u);
    EXPECT_FALSE(effects->GetMute());
}

TEST_F(MSoundTest, GameMomentSoundsPlayAsClipsAndMissingOnesAreReported) {
    sound->PlaySound(config->RoundWin);
    EXPECT_EQ(Played(), (std::vector<std::string>{"win@" + std::to_string(0.9f)}));
    // RoundLose has no entry in CONFIG, so its clip is empty. It must give the same line as the
    // null on the next call, which is why the count below is two.
    sound->PlaySound(config->RoundLose);
    sound->PlaySound(nullptr);
    EXPECT_EQ(host.Logs().CountExact("[SoundManager]: sound audio clip is missing"), 2u);
    // Asking by kind instead of by clip lets the report name the kind that has no entry.
    sound->PlaySound(SoundTypes::PlaceHolder2);
    EXPECT_EQ(host.Logs().CountExact("[SoundManager]: PlaceHolder2 sound is missing"), 1u);
    // The one sound is still RoundWin from the start of the test; none of the three failed
    // requests reached the source.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(MSoundTest, MusicTakesItsClipAndLoopsButNeverPlaysWhileMusicIsOff) {
    // Music is off at this point, yet the source still takes the clip and the loop flag; only the
    // playing is held back.
    sound->PlayMusic(Quillmoor::Configs::MusicTypes::DefaultMusic);
    EXPECT_EQ(music->GetClip().name, "win");
    EXPECT_TRUE(music->GetLoop());
    EXPECT_FALSE(music->IsPlaying());
    // The test asks for the music again after switching it on, so it does not show whether the
    // switch alone would start the clip.
    sound->MusicEnabled.SetValue(true);
    sound->PlayMusic(Quillmoor::Configs::MusicTypes::DefaultMusic);
    EXPECT_TRUE(music->IsPlaying());
    sound->PlayMusic(nullptr);
    EXPECT_EQ(host.Logs().CountExact("[SoundManager]: music audio clip is missing"), 1u);
}

// Uses no fixture, because each case needs a sound manager built with different references.
TEST(MSoundReferencesTest, EachMissingReferenceIsReportedAndTheRegistrationAborted) {
    // Each flag says whether that reference is given, and errors lists the expected lines in the
    // order configuration, music source, sound source. Several missing references must all be
    // reported, not just the first.
    const struct {
        bool config, music, effects;
        std::vector<std::string> errors;
    } cases[] = {
        {false, true, true, {"[SoundManager]: SoundConfig is not stated"}},
        {true,
         false,
         false,
         {"[SoundManager]: MusicSource is not stated", "[SoundManager]: SoundSource is not stated"}},
        {false,
         false,
         false,
         {"[SoundManager]: SoundConfig is not stated", "[SoundManager]: MusicSource is not stated",
          "[SoundManager]: SoundSource is not stated"}},
    };
    // A new host for each case keeps log lines and registered managers of one case out of the
    // next.
    for (const auto& c : cases) {
        ::Testing::EngineHost host;
        ::Testing::UseMemoryPreferences();
        auto* config = ::Testing::LoadConfigAsset(SoundsConfig::TYPE_NAME);
        auto* object = Engine::SceneObject::Create("MSound");
        object->SetActive(false);
        MSound::References references{c.config ? static_cast<SoundsConfig*>(config) : nullptr,
                                      c.music ? object->AddComponent<Engine::AudioSource>() : nullptr,
                                      c.effects ? object->AddComponent<Engine::AudioSource>() : nullptr};
        object->AddComponent<MSound>(references);
        object->SetActive(true);
        host.Step();
        std::vector<std::string> errors;
        for (const auto& entry : host.Logs().Entries()) {
            if (entry.level == Engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        std::vector<std::string> expected = c.errors;
        // The closing line follows the individual ones, so the last case expects four errors.
        // Comparing whole vectors checks the order and also fails on any extra error.
        expected.push_back("[SoundManager]: Couldn't initialize due to errors");
        EXPECT_EQ(errors, expected);
        EXPECT_EQ(MSound::Resolve(), nullptr);
    }
}

} // namespace
