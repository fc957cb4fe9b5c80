// The configuration manager: with every asset assigned it registers at once and hands them out;
// with any missing it names each missing one in order, says it could not start, and never
// registers, so a resolve of it runs into the time-out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"

#include "framework/core/managers/Managers.h"

#include "game/app_managers/MConfig.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using Quillmoor::AppManagers::MConfig;
using namespace Quillmoor::Configs;

// Every line of this manager starts with this markup. The tests compare whole messages, so the
// prefix must match to the character.
const std::string PREFIX = "<b>[MConfig]:</b> ";

// Leaves the creation of the manager to each test, so that a test can first remove references from
// a complete set.
class MConfigTest : public ::testing::Test {
protected:
    // The assets must be in the database before All looks them up; the references it returns come
    // from there.
    void SetUp() override { ::Testing::LoadRequiredConfigAssets(); }

    MConfig::References All() const {
        const auto& assets = Engine::AssetDatabase::Current();
        return {assets.FindFirst<DevConfig>(), assets.FindFirst<CoreConfig>(), assets.FindFirst<CameraConfig>(),
                assets.FindFirst<LevelsConfig>()};
    }
    // The references are handed over as the component is added, and the checks for missing ones
    // run within that same call: the tests read the log and resolve without a step in between.
    MConfig* Spawn(const MConfig::References& references) {
        return Engine::SceneObject::Create("MConfig")->AddComponent<MConfig>(references);
    }
    // Keeps the order of the log and leaves out other levels, so one comparison checks wording,
    // order and number of the errors together.
    std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const auto& entry : host.Logs().Entries()) {
            if (entry.level == Engine::LogLevel::Error) {
                lines.push_back(entry.message);
            }
        }
        return lines;
    }

    ::Testing::EngineHost host;
};

TEST_F(MConfigTest, WithEveryAssetItRegistersAtOnceAndHandsThemOut) {
    const MConfig::References all = All();
    MConfig* config = Spawn(all);
    // No step lies between Spawn and this resolve, which is what "at once" means here.
    EXPECT_EQ(Managers::Resolve<MConfig>(), config);
    EXPECT_EQ(config->Dev(), all.dev);
    EXPECT_EQ(config->Core(), all.core);
    EXPECT_EQ(config->Camera(), all.camera);
    EXPECT_EQ(config->Levels(), all.levels);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(MConfigTest, EachMissingAssetIsNamedInOrderAndRegistrationIsRefused) {
    // A false flag takes that asset away. Each expected list ends with the line about the failed
    // start, which comes once, after all the missing names.
    const struct {
        const char* what;
        bool dev, core, camera, levels;
        std::vector<std::string> errors;
    } cases[] = {
        {"core and levels",
         true,
         false,
         true,
         false,
         {"CoreConfig is not stated", "LevelsConfig is not stated", "Couldn't initialize due to errors"}},
        {"camera only (nothing reads it, still required)",
         true,
         true,
         false,
         true,
         {"CameraConfig is not stated", "Couldn't initialize due to errors"}},
        {"all four",
         false,
         false,
         false,
         false,
         {"DevConfig is not stated", "CoreConfig is not stated", "CameraConfig is not stated",
          "LevelsConfig is not stated", "Couldn't initialize due to errors"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The host is shared by the cases, so the errors of the one before must go first.
        host.Logs().Clear();
        MConfig::References references = All();
        references.dev = c.dev ? references.dev : nullptr;
        references.core = c.core ? references.core : nullptr;
        references.camera = c.camera ? references.camera : nullptr;
        references.levels = c.levels ? references.levels : nullptr;
        MConfig* config = Spawn(references);

        std::vector<std::string> expected;
        for (const std::string& error : c.errors) {
            expected.push_back(PREFIX + error);
        }
        // Comparing whole lists also fails on an extra line, for instance an asset reported
        // although it was given.
        EXPECT_EQ(ErrorLines(), expected);
        EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr);
        // Removes the refused manager immediately, so that the next case starts without it in the
        // scene.
        Engine::Object::DestroyImmediate(&config->GetSceneObject());
    }
}

TEST_F(MConfigTest, AResolveOfAnAbortedConfigurationTimesOutWithNothing) {
    MConfig::References references = All();
    references.levels = nullptr;
    Spawn(references);
    auto resolve = Managers::ResolveAsync<MConfig>();
    // The limit is 30 seconds of wall-clock time: 29.5 is still waiting, and the further 0.5
    // reaches it exactly. Each advance needs a step after it so that the pending resolve can look
    // at the clock.
    host.AdvanceWallClock(29.5);
    host.Step();
    EXPECT_FALSE(resolve.IsCompleted());
    host.AdvanceWallClock(0.5);
    host.Step();
    // The result may be read only once the resolve is completed, so the test stops here if it is
    // not.
    ASSERT_TRUE(resolve.IsCompleted());
    EXPECT_EQ(resolve.GetResult(), nullptr);
    EXPECT_EQ(
        host.Logs().CountExact("[ManagersContainer]: Awaiting for Quillmoor.AppManagers.MConfig Manager timed out!"),
        1u);
}

TEST_F(MConfigTest, AReenabledManagerChecksItsAssetsAgain) {
    MConfig::References references = All();
    references.camera = nullptr;
    MConfig* config = Spawn(references);
    config->SetEnabled(false);
    // Cleared after disabling, so the single line counted below can only come from the second
    // enabling.
    host.Logs().Clear();
    config->SetEnabled(true);
    EXPECT_EQ(host.Logs().CountExact(PREFIX + "CameraConfig is not stated"), 1u);
    EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr);
}

} // namespace
