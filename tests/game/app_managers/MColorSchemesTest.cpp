// The colour scheme manager on the gameplay scene's shared materials, fog and sky: the three
// change logics across level loads and finished rounds, forced and single schemes, variants,
// restoring on disable, and the configurations that cannot work reported as they load.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSettings.h"

#include "game/Events.h"
#include "game/app_core/SceneLook.h"
#include "game/app_managers/MColorSchemes.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/configs/ColorSchemesConfig.h"

#include "tests/support/game/ConfigAssetsForTests.h"
#include "tests/support/game/GameplayHost.h"

namespace {

using Engine::Color;
using Quillmoor::Events;
using Quillmoor::AppManagers::MColorSchemes;
using Quillmoor::AppManagers::MData;
using Quillmoor::Configs::ColorScheme;
using Quillmoor::Configs::ColorSchemesConfig;

/// A scheme called `name` that paints the cubes' sides `side` and the fog `fog`.
void LoadScheme(const std::string& name, Color side, Color fog = {0.1f, 0.2f, 0.3f, 1.f}) {
    // Renders a colour as a JSON array. std::to_string writes six decimals, so 0.1f becomes
    // "0.100000"; the tenths that Grey makes lose nothing that matters, which lets SchemeOfSides
    // compare colours with ==.
    auto text = [](Color c) {
        return "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a) + "]";
    };
    // The name goes into the text as it is, without escaping, so it must hold no quotes or
    // backslashes. CubeSide has to stand in ColoredMaterialsList as well as in SchemeColors,
    // because a change for an unlisted material is dropped on load.
    Testing::LoadConfigAsset(ColorScheme::TYPE_NAME, R"("name": ")" + name +
                                                         R"(", "ChangeFogColor": true, "FogColor": )" + text(fog) +
                                                         R"(, "ColoredMaterialsList": ["CubeSide"],
                                 "SchemeColors": [{"TargetMaterial": "CubeSide", "MainColor": )" +
                                                         text(side) + "}]");
}

// One grey per scheme index, with steps of a tenth: Grey(0) is 0.1 and Grey(2) is 0.3. The values
// must stay distinct, since SchemeOfSides recognises a scheme by its grey alone.
Color Grey(int i) {
    return {0.1f * float(i + 1), 0.1f * float(i + 1), 0.1f * float(i + 1), 1.f};
}

// Plays the small level first and then adds the manager under test to the running scene. Tests
// compare two views of the same state: what the manager says is applied (Current) and what the
// shared material shows (SchemeOfSides).
class MColorSchemesTest : public ::testing::Test {
protected:
    /// `count` schemes S0, S1, … with distinct side colours, and the manager on `fields`.
    MColorSchemes* Start(int count, const std::string& fields) {
        // Builds the quoted list for the configuration while loading the schemes; a count of 3
        // gives "S0","S1","S2". The schemes must be loaded before the configuration that names
        // them, because an unknown name is reported as the configuration loads.
        std::string names;
        for (int i = 0; i < count; ++i) {
            LoadScheme("S" + std::to_string(i), Grey(i));
            names += (i ? ",\"S" : "\"S") + std::to_string(i) + "\"";
        }
        // The comma before the extra fields is added only when there are some, so empty fields
        // still leave valid JSON.
        auto* config = static_cast<ColorSchemesConfig*>(Testing::LoadConfigAsset(
            ColorSchemesConfig::TYPE_NAME,
            R"("name": "TestSchemes", "ColorSchemes": [)" + names + "]" + (fields.empty() ? "" : ", " + fields)));
        return StartWith(config);
    }
    // Keeps the component in `manager` even when it refuses to register, and returns what Resolve
    // finds after two steps. A null return therefore means "not registered", while `manager` can
    // still be used to reach its scene object.
    MColorSchemes* StartWith(const ColorSchemesConfig* config) {
        manager = Engine::SceneObject::Create("MColorSchemes")->AddComponent<MColorSchemes>(config);
        game.Host().Step(2);
        return MColorSchemes::Resolve();
    }
    /// The name of the applied scheme.
    std::string Current() const {
        // The value is null while no scheme is applied; that becomes an empty name, which matches
        // no scheme of these tests.
        const ColorScheme* scheme = manager->CurrentColorScheme().Value();
        return scheme ? scheme->GetName() : "";
    }
    // Works back from the material's real colour to the scheme that painted it, independent of
    // what the manager claims. It knows the first five greys, so a test that starts more than five
    // schemes would see "own" for the later ones.
    std::string SchemeOfSides() const {
        for (int i = 0; i < 5; ++i) {
            if (Side().GetMainColor() == Grey(i)) {
                return "S" + std::to_string(i);
            }
        }
        return "own";
    }
    // The shared material itself, looked up anew on each call, so a change made by a scheme shows
    // at once. The lookup is dereferenced unchecked: CubeSide must be in the library.
    static Engine::Material& Side() { return *Engine::MaterialLibrary::Find("CubeSide"); }
    /// Loads the level again, through the world's own reload.
    void NextLevel() {
        // The load is only started here and completes during the two steps. A failing ASSERT
        // leaves this helper but not the calling test, which goes on to its own checks.
        game.World().UnloadLevel();
        auto load = game.World().LoadLevel();
        game.Host().Step(2);
        ASSERT_TRUE(load.IsCompleted());
    }

    // Runs after the members below are initialised, so `ownSide` is read before the level plays
    // and before a manager exists.
    void SetUp() override { game.Play(Testing::GameplayHost::SMALL_LEVEL); }

    // Must stay the first member: `ownSide` reads the material library in its initialiser and
    // needs the host built by then. Being first, it is also destroyed last.
    Testing::GameplayHost game;
    MColorSchemes* manager = nullptr;
    // The sides' colour before any scheme touched them, the reference for the checks that
    // disabling or refusing leaves the material as it was.
    const Color ownSide = Side().GetMainColor();
};

TEST_F(MColorSchemesTest, RandomEveryLevelNeverShowsOneSchemeTwiceInARow) {
    ASSERT_NE(Start(3, R"("ChangeLogic": "RandomEveryLevel")"), nullptr);
    // The scheme applied at the start counts as seen too.
    std::set<std::string> seen{Current()};
    for (int level = 0; level < 30; ++level) {
        // Taken as a copy before the reload, since Current reads the manager's live state.
        const std::string before = Current();
        NextLevel();
        EXPECT_NE(Current(), before) << "level " << level;
        EXPECT_EQ(SchemeOfSides(), Current()) << "the sides wear the applied scheme";
        seen.insert(Current());
    }
    // With three schemes and no repeats, each change picks one of two. If both are equally likely,
    // missing the third for all thirty levels takes 29 picks in a row against it, about one chance
    // in 500 million, so the random choice needs no fixed seed.
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MColorSchemesTest, EveryXCompletedLevelsCountsOnlyWinsAndChangesAtTheNextLoad) {
    ASSERT_NE(Start(3, R"("ChangeLogic": "RandomEveryXCompletedLevels", "Interval": 2)"), nullptr);
    // The steps share one running count, so their order matters. With Interval 2: the first win
    // makes 1, the loss leaves it at 1, the second win makes 2 and the next load changes the
    // scheme; then counting starts again, and two more wins are needed.
    const struct {
        const char* step;
        std::optional<bool> round; // finished before the load; none: no round
        bool changes;
    } steps[] = {{"a load alone", std::nullopt, false},
                 {"after a win", true, false},
                 {"after a loss", false, false},
                 {"after the second win", true, true},
                 {"after one win of the next count", true, false},
                 {"after its second win", true, true}};
    for (const auto& step : steps) {
        const std::string before = Current();
        // Tests whether a round was played at all, not whether it was won; a loss is a present
        // value holding false and has to enter this branch.
        if (step.round) {
            Events::RoundFinished.Execute(*step.round);
            EXPECT_EQ(Current(), before) << step.step << ": nothing changes before the load";
        }
        NextLevel();
        // Comparing names is enough only because a change has to pick a scheme other than the
        // current one; a random pick that could repeat it would make this check fail by chance.
        EXPECT_EQ(Current() != before, step.changes) << step.step;
    }
}

TEST_F(MColorSchemesTest, ProgressionUsesOneSchemePerStretchOfLevelsAndWrapsAround) {
    // The expected scheme is the level divided by the interval, wrapped by the number of schemes:
    // level 11 gives 11 / 3 = 3, so S3, and level 12 gives 4, which wraps to S0.
    ASSERT_NE(Start(4, R"("ChangeLogic": "ChangeWithLevelProgression", "Interval": 3)"), nullptr);
    EXPECT_EQ(Current(), "S0") << "progress 0 at the start";
    // A negative stored level (a damaged store) is played as level 0, not read before the list.
    const struct {
        int level;
        const char* scheme;
    } cases[] = {{0, "S0"}, {2, "S0"}, {3, "S1"}, {5, "S1"}, {6, "S2"}, {11, "S3"}, {12, "S0"}, {14, "S0"}, {-4, "S0"}};
    for (const auto& c : cases) {
        // The stored level has to be set before the load, because the scheme is chosen as the
        // level loads. The cases sit on both sides of the borders: 2 and 3, 11 and 12.
        MData::Resolve()->Level.SetValue(c.level);
        NextLevel();
        EXPECT_EQ(Current(), c.scheme) << "progress " << c.level;
        EXPECT_EQ(SchemeOfSides(), c.scheme) << "progress " << c.level;
    }
}

TEST(MColorSchemesForcedTest, AForcedSchemeOrTheOnlyOneStaysWhateverHappens) {
    // An index past the end still lands on a listed scheme: 7 with two schemes gives S1. With a
    // single scheme, the random logic has no other one to move to and must keep S0.
    const struct {
        int count;
        const char* fields;
        const char* scheme;
    } cases[] = {{3, R"("ForceSpecificScheme": true, "ForcedSchemeIndex": 1)", "S1"},
                 {2, R"("ForceSpecificScheme": true, "ForcedSchemeIndex": 7)", "S1"},
                 {1, R"("ChangeLogic": "RandomEveryLevel")", "S0"}};
    for (const auto& c : cases) {
        // A fresh host per case, so that the schemes, manager and materials of one case do not
        // reach the next. This is why the test does not use the fixture, which holds one host for
        // the whole test.
        Testing::GameplayHost game;
        game.Play(Testing::GameplayHost::SMALL_LEVEL);
        std::string names;
        for (int i = 0; i < c.count; ++i) {
            LoadScheme("S" + std::to_string(i), Grey(i));
            names += (i ? ",\"S" : "\"S") + std::to_string(i) + "\"";
        }
        auto* config = static_cast<ColorSchemesConfig*>(Testing::LoadConfigAsset(
            ColorSchemesConfig::TYPE_NAME, R"("name": "Forced", "ColorSchemes": [)" + names + "], " + c.fields));
        auto* forced = Engine::SceneObject::Create("MColorSchemes")->AddComponent<MColorSchemes>(config);
        game.Host().Step(2);
        // Stops here if the manager did not register, before the loop dereferences its current
        // scheme.
        ASSERT_EQ(MColorSchemes::Resolve(), forced) << c.fields;
        // The scheme is checked first, then a win and a reload follow, which between them would
        // trigger any of the change logics.
        for (int level = 0; level < 4; ++level) {
            EXPECT_EQ(forced->CurrentColorScheme().Value()->GetName(), c.scheme) << c.fields;
            Events::RoundFinished.Execute(true);
            game.World().UnloadLevel();
            // The result of the load is dropped on purpose; the steps below carry it out, and the
            // next pass checks the scheme.
            game.World().LoadLevel().Forget();
            game.Host().Step(2);
        }
    }
}

TEST_F(MColorSchemesTest, FogAndSkyFollowTheSchemeAndDisablingPutsEverythingBack) {
    // Night paints the sides and the fog but names no sky, while Glass changes the sky and leaves
    // the fog. Moving from one to the other therefore shows both what is applied and what is put
    // back.
    LoadScheme("Night", {0.05f, 0.05f, 0.1f, 1.f}, {0.f, 0.f, 0.2f, 1.f});
    // Glass brings its own materials and uses them as variants: GlassSide replaces shader, colour
    // and a float of CubeSide. CubePath names itself as its variant, a case in which copying must
    // not damage the target.
    Testing::LoadConfigAsset(ColorScheme::TYPE_NAME, R"("name": "Glass",
        "Materials": [{"Name": "GlassSky", "Shader": "Skybox", "Colors": {"_TopColor": [0, 0, 1, 1]}},
                      {"Name": "GlassSide", "Shader": "Transparent", "Colors": {"_Color": [1, 1, 1, 0.3]},
                       "Floats": {"_Gloss": 0.8}}],
        "ChangeSkyboxMaterial": true, "SchemeSkyboxMaterial": "GlassSky",
        "ColoredMaterialsList": ["CubeSide", "CubePath"],
        "SchemeColors": [{"TargetMaterial": "CubeSide", "MaterialVariant": "GlassSide"},
                         {"TargetMaterial": "CubePath", "MaterialVariant": "CubePath"}])");
    // No Interval is given, and the checks below rely on a stretch of one level: level 0 takes the
    // first listed scheme, Glass, and level 1 takes Night.
    auto* config = static_cast<ColorSchemesConfig*>(Testing::LoadConfigAsset(
        ColorSchemesConfig::TYPE_NAME,
        R"("name": "Looks", "ChangeLogic": "ChangeWithLevelProgression", "ColorSchemes": ["Glass", "Night"])"));
    // A reference to the live settings, so later reads see what the manager changes; the fog and
    // sky beside it are copied now, before the manager starts.
    Engine::RenderSettings& look = Engine::RenderSettings::Active();
    const Color ownFog = look.fogColor;
    const auto ownSky = look.skybox;
    const Engine::Material& path = *Engine::MaterialLibrary::Find("CubePath");
    // A copy of the state next to a reference to the shared material: `path` follows changes,
    // `ownPath` keeps what was there before.
    const Engine::Material ownPath = path;
    ASSERT_NE(StartWith(config), nullptr);

    EXPECT_EQ(Current(), "Glass");
    EXPECT_EQ(Side().GetShaderName(), "Transparent") << "the variant's shader";
    EXPECT_EQ(Side().GetMainColor(), (Color{1.f, 1.f, 1.f, 0.3f}));
    EXPECT_FLOAT_EQ(Side().GetFloat("_Gloss"), 0.8f);
    EXPECT_EQ(path.GetShaderName(), ownPath.GetShaderName()) << "a variant that is its target changes nothing";
    EXPECT_EQ(path.GetMainColor(), ownPath.GetMainColor());
    EXPECT_EQ(look.skybox->GetName(), "GlassSky");
    EXPECT_EQ(look.fogColor, ownFog) << "this scheme leaves the fog";

    MData::Resolve()->Level.SetValue(1);
    NextLevel();
    EXPECT_EQ(Current(), "Night");
    EXPECT_EQ(Side().GetShaderName(), "Standard") << "the previous scheme was undone first";
    // The gloss came with the variant and was not on the material before, so undoing must remove
    // added properties too, not just set old values back.
    EXPECT_FALSE(Side().HasFloat("_Gloss"));
    EXPECT_EQ(Side().GetMainColor(), (Color{0.05f, 0.05f, 0.1f, 1.f}));
    // Night does not change the sky, so the sky it shows is the one put back when Glass was
    // undone.
    EXPECT_EQ(look.skybox, ownSky);
    EXPECT_EQ(look.fogColor, (Color{0.f, 0.f, 0.2f, 1.f}));

    // Disabling must undo the scheme because the materials and render settings are shared and
    // outlive it; otherwise Night's colours would stay on them.
    manager->SetEnabled(false);
    EXPECT_EQ(Side().GetMainColor(), ownSide);
    EXPECT_EQ(Side().GetShaderName(), "Standard");
    EXPECT_EQ(look.fogColor, ownFog);
    EXPECT_EQ(look.skybox, ownSky);
}

TEST_F(MColorSchemesTest, UnusableConfigurationsAreReportedAndNeverDivideByZero) {
    // Interval 0 is reported as the configuration loads and 1 is used.
    ASSERT_NE(Start(3, R"("ChangeLogic": "ChangeWithLevelProgression", "Interval": 0)"), nullptr);
    EXPECT_EQ(game.Host().Logs().Count(Engine::LogLevel::Error, "has Interval 0; it must be at least 1"), 1u);
    // With the interval raised to 1, level 2 gives 2 / 1 = 2, the third scheme. A different
    // replacement value would choose another one.
    MData::Resolve()->Level.SetValue(2);
    NextLevel();
    EXPECT_EQ(Current(), "S2");
}

TEST_F(MColorSchemesTest, AMaterialListedTwiceIsReportedAndRestoredToItsOwnState) {
    // Three flaws in one asset: a material listed twice, an empty name, and changes that are
    // repeated or aimed at a material outside the list.
    Testing::LoadConfigAsset(ColorScheme::TYPE_NAME, R"("name": "Twice",
        "ColoredMaterialsList": ["CubeSide", "", "CubeSide"],
        "SchemeColors": [{"TargetMaterial": "CubeSide", "MainColor": [1, 0, 0, 1]},
                         {"TargetMaterial": "CubeSide", "MainColor": [0, 1, 0, 1]},
                         {"TargetMaterial": "Elsewhere", "MainColor": [0, 0, 1, 1]}])");
    const auto* twice = Engine::AssetDatabase::Current().Find<ColorScheme>("Twice");
    ASSERT_NE(twice, nullptr);
    EXPECT_EQ(game.Host().Logs().Count(Engine::LogLevel::Error, "lists the material 'CubeSide' more than once"), 1u);
    EXPECT_EQ(twice->ColoredMaterialsList, (std::vector<std::string>{"CubeSide"}));
    // Of the three changes, the first for CubeSide stays, the second is a repeat, and Elsewhere is
    // dropped because it is not listed.
    ASSERT_EQ(twice->SchemeColors.size(), 1u) << "the first change per listed material only";
    EXPECT_EQ(twice->SchemeColors[0].MainColor, (Color{1.f, 0.f, 0.f, 1.f}));

    auto* config = static_cast<ColorSchemesConfig*>(
        Testing::LoadConfigAsset(ColorSchemesConfig::TYPE_NAME, R"("name": "One", "ColorSchemes": ["Twice"])"));
    ASSERT_NE(StartWith(config), nullptr);
    EXPECT_EQ(Side().GetMainColor(), (Color{1.f, 0.f, 0.f, 1.f}));
    // The restore is what a double listing endangers: a second record of the material, taken after
    // the first change, would hold red as its own colour and put red back.
    manager->SetEnabled(false);
    EXPECT_EQ(Side().GetMainColor(), ownSide);
}

TEST_F(MColorSchemesTest, ListedChangesGetAnEntryAndUnlistedOnesAreDropped) {
    // CubeSide is listed without a change, and Star has a change without being listed, so the list
    // and the changes disagree in both directions.
    Testing::LoadConfigAsset(ColorScheme::TYPE_NAME, R"("name": "Sparse",
        "ColoredMaterialsList": ["CubeSide", "CubeFrame"],
        "SchemeColors": [{"TargetMaterial": "Star"}, {"TargetMaterial": "CubeFrame", "MainColor": [0, 0, 0, 1]}])");
    const auto* sparse = Engine::AssetDatabase::Current().Find<ColorScheme>("Sparse");
    ASSERT_NE(sparse, nullptr);
    ASSERT_EQ(sparse->SchemeColors.size(), 2u);
    // Changes that are kept come first and the added ones follow, so CubeFrame stands before
    // CubeSide although the material list names them the other way round.
    EXPECT_EQ(sparse->SchemeColors[0].TargetMaterial, "CubeFrame");
    EXPECT_EQ(sparse->SchemeColors[1].TargetMaterial, "CubeSide");
    EXPECT_EQ(sparse->SchemeColors[1].MaterialVariant, "");
}

TEST_F(MColorSchemesTest, WithoutAConfigurationOrASchemeTheManagerDoesNotRegister) {
    // Null from StartWith means the manager did not register; the component itself still exists
    // and is used below.
    EXPECT_EQ(StartWith(nullptr), nullptr);
    EXPECT_EQ(game.Host().Logs().CountExact("[ColorSchemesManager]: color schemes config is not stated"), 1u);
    // Takes the first manager's object out of play before a second one is added.
    manager->GetSceneObject().SetActive(false);
    // The only name listed matches no asset, so the list ends up empty. Both facts are reported,
    // the unknown name and the empty list, each in one line.
    auto* empty = static_cast<ColorSchemesConfig*>(Testing::LoadConfigAsset(
        ColorSchemesConfig::TYPE_NAME, R"("name": "Empty", "ColorSchemes": ["NoSuchScheme"])"));
    EXPECT_EQ(StartWith(empty), nullptr);
    EXPECT_EQ(game.Host().Logs().Count(Engine::LogLevel::Error, "no color scheme asset is called 'NoSuchScheme'"), 1u);
    EXPECT_EQ(game.Host().Logs().Count(Engine::LogLevel::Error, "lists no color scheme that exists"), 1u);
    EXPECT_EQ(Side().GetMainColor(), ownSide);
}

} // namespace
