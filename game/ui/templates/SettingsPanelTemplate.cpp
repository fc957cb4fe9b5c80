/*
 * Builds the gear button and the part it opens inside one small content node at the safe area's
 * top left, then passes the wired buttons, icons and colours to UIPSettings. Each row is a
 * secondary button whose plate gets an icon and whose word is moved aside for it. Rows are
 * numbered as they are added, so leaving sound out moves the others up. The helper reports each
 * row's icon through a variable shared by all rows, which has to be read before the next row is
 * made.
 */
#include "game/ui/templates/SettingsPanelTemplate.h"

#include <string>

#include "game/ui/UIPSettings.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/ScreenParts.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

using Bramblekit::Utilities::PIButton;

constexpr float ICON_LEFT = 28.f;
// The main plate stands above the shadow strip: the icon is centred on what shows of it.
constexpr float PLATE_HEIGHT = UIStyle::TOUCH - 18.f;
// (122 - 96) / 2 = 13, so the icon has 13 above and below it on the visible plate.
constexpr float ICON_TOP = (PLATE_HEIGHT - UIStyle::ICON) * 0.5f;
constexpr float BACKDROP_PADDING = 24.f;
constexpr Engine::Color BACKDROP{30.f / 255.f, 42.f / 255.f, 58.f / 255.f, 0.9f};
// 28 + 96 + 16 = 140: the icon's left margin, the icon, then a gap of 16 before the word.
constexpr float TEXT_LEFT = ICON_LEFT + UIStyle::ICON + 16.f;

/// One row of the opened part, `index` rows under its top: a wide light button with the icon at
/// its left and the word right of it.
PIButton* Row(const UINode& part, const char* name, int index, const char* word, Engine::Image*& icon,
              const std::shared_ptr<Engine::Sprite>& sprite) {
    UINode row = part.Child(name);
    // Rows repeat every 140 + 24 = 164, so indexes 0, 1 and 2 start at 0, 164 and 328.
    const float top = float(index) * (UIStyle::TOUCH + SettingsPanelTemplate::ROW_GAP);
    row.Place(UINode::Anchor::TopLeft, {SettingsPanelTemplate::ROW_WIDTH, UIStyle::TOUCH}, {0.f, -top});
    PIButton* button = ScreenParts::Secondary(row, word, ScreenParts::BODY_SIZE);
    button->SetButtonRoundness(UIStyle::TOUCH * 0.5f);
    // The icon is added to the button's content, where the label already lies. The lookup below
    // depends on the child name "Label" that ScreenParts gives it, so renaming it there breaks
    // this row.
    const UINode content = UIWidgets::ContentOf(*button);
    UINode picture = content.Child(std::string(name) + "Icon");
    picture.Place(UINode::Anchor::TopLeft, {UIStyle::ICON, UIStyle::ICON}, {ICON_LEFT, -ICON_TOP});
    // Writes the caller's pointer, replacing the icon of the row before. The word's box then gets
    // 480 - 140 - 28 = 312, keeping the same margin at the right as the icon has at the left.
    icon = UIWidgets::Icon(picture, sprite, ScreenParts::DARK_TEXT);
    // The word sits right of the icon, clear of the plate's round end.
    UINode(*content.Object().FindChild("Label"))
        .Place(UINode::Anchor::TopLeft, {SettingsPanelTemplate::ROW_WIDTH - TEXT_LEFT - ICON_LEFT, PLATE_HEIGHT},
               {TEXT_LEFT, 0.f});
    return button;
}

} // namespace

// The flag is captured by value, so the builder does not depend on Make's arguments still being
// alive when it runs. `name` lets the two variants be told apart as templates.
Engine::Template SettingsPanelTemplate::Make(bool withSoundButton, const char* name) {
    return Engine::Template(
        name,
        [withSoundButton](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            UINode content = ScreenParts::SafeArea(screen).Child("Content");
            // Only as large as the gear. The opened part hangs out below it but is still its
            // child, so the opening scale covers both.
            content.Place(UINode::Anchor::TopLeft, {UIStyle::TOUCH, UIStyle::TOUCH},
                          {UIStyle::SIDE_MARGIN, -UIStyle::TOP_BAR_TOP});
            SettingsParts parts;
            PIButton* gear = ScreenParts::Secondary(content.Child("_settingsButton"), "", ScreenParts::SMALL_SIZE);
            gear->SetButtonRoundness(UIStyle::TOUCH * 0.5f);
            UINode gearIcon = UIWidgets::ContentOf(*gear).Child("GearIcon");
            gearIcon.Place(UINode::Anchor::Center, {UIStyle::ICON, UIStyle::ICON});
            UIWidgets::Icon(gearIcon, Icons::Icons::Gear(), ScreenParts::DARK_TEXT);
            parts.settingsButton = Engine::Ref<Engine::Button>(gear);

            UINode part = content.Child("_openedPart");
            // Three rows and two gaps give 3 * 140 + 2 * 24 = 468, exactly where the third row
            // ends. The extra 8 in the offset keeps the backdrop, which reaches 24 above the part,
            // from touching the gear: 172 - 24 = 148 against the gear's 140.
            part.Place(UINode::Anchor::TopLeft, {ROW_WIDTH, 3.f * UIStyle::TOUCH + 2.f * ROW_GAP},
                       {0.f, -(UIStyle::TOUCH + ROW_GAP + 8.f)});
            parts.openedPart = Engine::Ref<Engine::SceneObject>(&part.Object());
            // A dark rounded sheet under the rows, so what lies behind (the menu's title) does
            // not show between them; drawn first, it takes no taps.
            UINode backdrop = part.Child("Backdrop");
            backdrop.Place(UINode::Anchor::Center, {ROW_WIDTH + 2.f * BACKDROP_PADDING,
                                                    3.f * UIStyle::TOUCH + 2.f * ROW_GAP + 2.f * BACKDROP_PADDING});
            // The rows' radius of 70 plus the padding of 24 makes 94, so the sheet's corners run
            // parallel to the rows' round ends.
            UIWidgets::Plate(backdrop, BACKDROP, UIStyle::TOUCH * 0.5f + BACKDROP_PADDING);
            int row = 0;
            Engine::Image* icon = nullptr;
            // Without sound, its button and icon fields keep their defaults, and vibration takes
            // index 0.
            if (withSoundButton) {
                parts.soundButton = Engine::Ref<Engine::Button>(
                    Row(part, "_soundButton", row++, "SOUND", icon, Icons::Icons::SpeakerOn()));
                parts.soundIcon = {Engine::Ref<Engine::Image>(icon), Icons::Icons::SpeakerOn(),
                                   Icons::Icons::SpeakerOff()};
            }
            // The icon has to be stored right after this call, since the next Row overwrites the
            // variable.
            parts.vibrationButton = Engine::Ref<Engine::Button>(
                Row(part, "_vibrationButton", row++, "VIBRATION", icon, Icons::Icons::PhoneVibrating()));
            parts.vibrationIcon = {Engine::Ref<Engine::Image>(icon), Icons::Icons::PhoneVibrating(),
                                   Icons::Icons::PhoneStill()};
            parts.rateUsButton =
                Engine::Ref<Engine::Button>(Row(part, "_rateUsButton", row++, "RATE US", icon, Icons::Icons::Star()));
            // Here `icon` is the rate us row's, the last one made. White replaces the dark tint
            // that Row gives to each icon.
            icon->SetColor(Engine::Color::White()); // the star keeps its own gold
            parts.enabledIconColor = ScreenParts::DARK_TEXT;
            parts.disabledIconColor = UIStyle::ICON_OFF;

            auto* panel = screen.Add<UIPSettings>(std::move(parts));
            ScreenParts::PanelOpening(*panel, screen, content);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
