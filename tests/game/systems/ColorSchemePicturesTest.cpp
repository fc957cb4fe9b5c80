// The colour scheme pictures on the engine host: an image or a sprite renderer takes its colour
// or sprite for every scheme the colour scheme manager applies, a scheme without an entry is
// reported and changes nothing, and a picture on an object with neither removes itself.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include "framework/core/ecs/Entity.h"

#include "game/app_managers/MColorSchemes.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MWorld.h"
#include "game/components/CColorSchemePictureColor.h"
#include "game/components/CColorSchemePictureSprite.h"
#include "game/configs/ColorSchemesConfig.h"
#include "game/systems/CSColorSchemePictureColor.h"
#include "game/systems/CSColorSchemePictureSprite.h"

#include "tests/support/game/ConfigAssetsForTests.h"
#include "tests/support/game/GameplayHost.h"

namespace {

using Engine::Color;
using Engine::SceneObject;
using Quillmoor::AppManagers::MColorSchemes;
using Quillmoor::AppManagers::MData;
using Quillmoor::Components::CColorSchemePictureColor;
using Quillmoor::Components::CColorSchemePictureSprite;
using Quillmoor::Components::ColorSchemes;
using Quillmoor::Configs::ColorSchemesConfig;

constexpr Color RED{1.f, 0.f, 0.f, 1.f};
constexpr Color BLUE{0.f, 0.f, 1.f, 1.f};

// The level is already playing when the schemes, their manager and the two picture systems are
// added, so a test only has to spawn a picture and switch schemes.
class ColorSchemePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Play(Testing::GameplayHost::SMALL_LEVEL);
        for (const char* scheme : {R"("name": "First", "AssociatedSchemeInEnum": "ColorScheme1")",
                                   R"("name": "Second", "AssociatedSchemeInEnum": "ColorScheme2")",
                                   R"("name": "Third", "AssociatedSchemeInEnum": "ColorScheme3")"}) {
            Testing::LoadConfigAsset("ColorScheme", scheme);
        }
        // A scheme's place in this list is its index: progress 1 picks "Second", whose enum value
        // ColorScheme2 is the key the pictures look up. The names are those of the scheme assets
        // loaded just above.
        auto* config = static_cast<ColorSchemesConfig*>(Testing::LoadConfigAsset(
            ColorSchemesConfig::TYPE_NAME, R"("name": "Pictures", "ChangeLogic": "ChangeWithLevelProgression",
                "ColorSchemes": ["First", "Second", "Third"])"));
        SceneObject::Create("MColorSchemes")->AddComponent<MColorSchemes>(config);
        auto* systems = SceneObject::Create("Systems");
        systems->AddComponent<Quillmoor::Systems::CSColorSchemePictureColor>();
        systems->AddComponent<Quillmoor::Systems::CSColorSchemePictureSprite>();
        game.Host().Step(2);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the manager.
        ASSERT_NE(MColorSchemes::Resolve(), nullptr);
    }

    /// An entity called `name` with the pieces `build` adds, registered with the systems.
    template <class Picture> Picture* Spawn(const std::string& name, const std::function<void(SceneObject&)>& build) {
        SceneObject* object = SceneObject::CreateUI(name);
        // The object stays inactive until the entity, the pieces from `build` and the picture are
        // attached, so the picture doesn't start up before the image or renderer it looks for is
        // there.
        object->SetActive(false);
        object->AddComponent<Bramblekit::Core::ECS::Entity>();
        build(*object);
        auto* picture = object->AddComponent<Picture>();
        object->SetActive(true);
        game.Host().Step();
        // `build` has to add an image or a sprite renderer: a picture with neither is gone after
        // the step above, and this pointer would lead to a removed component.
        return picture;
    }
    /// Loads the level again at progress `level`, which picks the scheme of that index.
    void ShowScheme(int level) {
        // Progress is set before the reload, because the new scheme is picked from it when the
        // level comes up again.
        MData::Resolve()->Level.SetValue(level);
        game.World().UnloadLevel();
        // The load isn't awaited; the two frames after it let the load and the scheme change reach
        // the picture before the caller checks it.
        game.World().LoadLevel().Forget();
        game.Host().Step(2);
    }

    Testing::GameplayHost game;
};

TEST_F(ColorSchemePicturesTest, AnImageTakesItsColourPerSchemeAndAMissingEntryIsReported) {
    Engine::Image* image = nullptr;
    auto* picture =
        Spawn<CColorSchemePictureColor>("Badge", [&image](SceneObject& o) { image = o.AddComponent<Engine::Image>(); });
    EXPECT_TRUE(picture->ImageVariant);
    EXPECT_FALSE(picture->SpriteRendererVariant);
    // The table is filled after the picture was registered, so these checks also need the system
    // to read it at the switch and not keep an earlier copy. The third scheme is left out on
    // purpose.
    picture->SchemesColors = {{ColorSchemes::ColorScheme1, RED}, {ColorSchemes::ColorScheme2, BLUE}};
    // Going 1, 0, 2 makes both entries show as a real change, to blue and then to red, and leaves
    // red as the colour the third scheme must not touch.
    ShowScheme(1);
    EXPECT_EQ(image->GetColor(), BLUE);
    ShowScheme(0);
    EXPECT_EQ(image->GetColor(), RED);
    ShowScheme(2);
    EXPECT_EQ(image->GetColor(), RED) << "no entry for the third: unchanged";
    // The message names the scheme by its config name, "Third", not by its enum value, and must
    // appear once for the one switch to it.
    EXPECT_EQ(game.Host().Logs().CountExact(
                  "<b>[CSColorSchemePictureColor]:</b> Badge doesn't have color entry for 'Third' color scheme."),
              1u);
}

TEST_F(ColorSchemePicturesTest, ASpriteRendererTakesItsSpritePerScheme) {
    Engine::SpriteRenderer* renderer = nullptr;
    auto* picture = Spawn<CColorSchemePictureSprite>(
        "Leaf", [&renderer](SceneObject& o) { renderer = o.AddComponent<Engine::SpriteRenderer>(); });
    auto green = Engine::Sprite::FromPixels("green", 1, 1, {0, 255, 0, 255});
    // Only the second scheme has a sprite, so the later switch to the third has to leave this one
    // in place.
    picture->SchemesSprites = {{ColorSchemes::ColorScheme2, green}};
    ShowScheme(1);
    EXPECT_EQ(renderer->sprite, green);
    ShowScheme(2);
    EXPECT_EQ(renderer->sprite, green);
    // The whole text is compared, including the two spaces after the closing tag.
    EXPECT_EQ(game.Host().Logs().CountExact(
                  "<b>[CSColorSchemePictureSprite]:</b>  Leaf doesn't have sprite entry for 'Third' color scheme."),
              1u);
}

TEST_F(ColorSchemePicturesTest, APictureWithNothingToChangeReportsAndRemovesItself) {
    // Built by hand instead of with Spawn, since the picture is expected to be gone after one
    // frame; it is looked up again below because a kept pointer would no longer be valid.
    SceneObject* object = SceneObject::Create("Bare");
    object->AddComponent<Bramblekit::Core::ECS::Entity>();
    object->AddComponent<CColorSchemePictureColor>();
    game.Host().Step();
    EXPECT_EQ(object->GetComponent<CColorSchemePictureColor>(), nullptr);
    EXPECT_EQ(game.Host().Logs().CountExact(
                  "[CColorSchemePictureColor]: Bare contains neither an image nor a sprite renderer component."),
              1u);
}

} // namespace
