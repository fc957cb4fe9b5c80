/*
 * Builds the main menu in two layers under one screen node: a blurred plate over the whole screen,
 * and the title, tagline and buttons inside the safe area. The window component is added once the
 * parts it takes exist, then told which panels accompany it. Its opening fade is created after it
 * and passed in last.
 */
#include "game/ui/templates/MainWindowTemplate.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiMaterials.h"

#include "game/ui/UIAFade.h"
#include "game/ui/UIPLevelIndicator.h"
#include "game/ui/UIPMoneyIndicator.h"
#include "game/ui/UIPSettings.h"
#include "game/ui/UIWMain.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

constexpr glm::vec2 PLAY_SIZE{640.f, 200.f};
constexpr float PLAY_HEIGHT_FRACTION = 0.26f;
constexpr glm::vec2 LEVELS_SIZE{520.f, 150.f};
// Measured between centres: 210 less half of each height, 100 and 75, leaves a gap of 35.
constexpr float LEVELS_BELOW_PLAY = 210.f;
constexpr float TITLE_HEIGHT_FRACTION = 0.76f;
constexpr float WINDOW_FADE_SECONDS = 0.25f;

} // namespace

Engine::Template MainWindowTemplate::Make(bool useBlur, const char* name) {
    return Engine::Template(
        name,
        [useBlur](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            // Over the whole screen, notch included: the level behind shows nowhere unblurred.
            UINode blur = screen.Child("_blurObject");
            Engine::Image* glass = UIWidgets::Plate(blur, UIStyle::BLUR_TINT, 0.f);
            glass->SetMaterial(Engine::UiMaterials::Blur(UIStyle::BLUR_SIZE));

            const UINode area = ScreenParts::SafeArea(screen);
            UINode title = area.Child("Title");
            title.PlaceAt({0.5f, TITLE_HEIGHT_FRACTION}, {1000.f, 180.f});
            ScreenParts::Text(title, TITLE, ScreenParts::TITLE_SIZE, Engine::Color::White());
            UINode tagline = area.Child("Tagline");
            // Hung from the title's own anchor so the two move together; 130 is half of 180 plus
            // half of 80, so their boxes just touch.
            tagline.PlaceAt({0.5f, TITLE_HEIGHT_FRACTION}, {1000.f, 80.f}, {0.f, -130.f});
            ScreenParts::Text(tagline, TAGLINE, ScreenParts::SMALL_SIZE, Engine::Color::White());

            UINode play = area.Child("_playButton");
            play.PlaceAt({0.5f, PLAY_HEIGHT_FRACTION}, PLAY_SIZE);
            auto* button = ScreenParts::Primary(play, "PLAY");
            UINode levels = area.Child("_levelsButton");
            levels.PlaceAt({0.5f, PLAY_HEIGHT_FRACTION}, LEVELS_SIZE, {0.f, -LEVELS_BELOW_PLAY});
            auto* levelsButton = ScreenParts::Secondary(levels, "LEVELS", ScreenParts::BUTTON_SIZE);

            // The blur plate is built whatever useBlur says; the window gets both the flag and the
            // object.
            auto* window = screen.Add<UIWMain>(useBlur, button, &blur.Object(), levelsButton);
            window->SetAccompanyingPanels<UIPSettings, UIPLevelIndicator, UIPMoneyIndicator>();
            // Fades the screen's own CanvasGroup from 0 to 1, so the window appears as a whole.
            // The group is looked up here, not added.
            auto* fade =
                screen.Add<UIAFade>(screen.Object().GetComponent<Engine::CanvasGroup>(), 0.f, 1.f, WINDOW_FADE_SECONDS);
            window->SetOpenAnimations({{Engine::Ref<Bramblekit::Core::UI::UIAnimation>(fade)}});
        },
        true);
}

} // namespace Quillmoor::UI::Templates
