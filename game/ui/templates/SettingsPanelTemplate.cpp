#include "game/ui/templates/SettingsPanelTemplate.h"

#include <string>

#include "game/ui/UIPSettings.h"
#include "game/ui/icons/Icons.h"
#include "game/ui/templates/UIStyle.h"
#include "game/ui/templates/UIWidgets.h"

namespace Quillmoor::UI::Templates {

namespace {

using Bramblekit::Utilities::PIButton;

/// One row of the opened part, `index` rows under its top: a wide light button with the icon at
/// its left and the word right of it.
PIButton* Row(const UINode& part, const char* name, int index, const char* word, Engine::Image*& icon,
              const std::shared_ptr<Engine::Sprite>& sprite) {
    UINode row = part.Child(name);
    const float top = float(index) * (UIStyle::TOUCH + SettingsPanelTemplate::ROW_GAP);
    row.Place(UINode::Anchor::TopLeft, {SettingsPanelTemplate::ROW_WIDTH, UIStyle::TOUCH}, {0.f, -top});
    PIButton* button = UIWidgets::SecondaryButton(row, UIStyle::TOUCH * 0.5f);
    const UINode content = UIWidgets::ContentOf(*button);
    UINode picture = content.Child(std::string(name) + "Icon");
    picture.Place(UINode::Anchor::TopLeft, {UIStyle::ICON, UIStyle::ICON}, {28.f, -14.f});
    icon = UIWidgets::Icon(picture, sprite, UIStyle::DARK_TEXT);
    UINode label = content.Child("Label");
    const float textLeft = 28.f + UIStyle::ICON + 16.f;
    label.Place(UINode::Anchor::TopLeft, {SettingsPanelTemplate::ROW_WIDTH - textLeft - 28.f, UIStyle::TOUCH - 18.f},
                {textLeft, 0.f});
    UIWidgets::Text(label, word, UIStyle::BODY_SIZE, false);
    return button;
}

} // namespace

Engine::Template SettingsPanelTemplate::Make(bool withSoundButton, const char* name) {
    return Engine::Template(
        name,
        [withSoundButton](Engine::SceneObject& root) {
            const UINode screen = UINode::Screen(root);
            UINode content = UIWidgets::SafeArea(screen).Child("Content");
            content.Place(UINode::Anchor::TopLeft, {UIStyle::TOUCH, UIStyle::TOUCH},
                          {UIStyle::SIDE_MARGIN, -UIStyle::TOP_BAR_TOP});
            SettingsParts parts;
            PIButton* gear = UIWidgets::SecondaryButton(content.Child("_settingsButton"), UIStyle::TOUCH * 0.5f);
            UINode gearIcon = UIWidgets::ContentOf(*gear).Child("GearIcon");
            gearIcon.Place(UINode::Anchor::Center, {UIStyle::ICON, UIStyle::ICON});
            UIWidgets::Icon(gearIcon, Icons::Icons::Gear(), UIStyle::DARK_TEXT);
            parts.settingsButton = Engine::Ref<Engine::Button>(gear);

            UINode part = content.Child("_openedPart");
            part.Place(UINode::Anchor::TopLeft, {ROW_WIDTH, 3.f * UIStyle::TOUCH + 2.f * ROW_GAP},
                       {0.f, -(UIStyle::TOUCH + ROW_GAP + 8.f)});
            parts.openedPart = Engine::Ref<Engine::SceneObject>(&part.Object());
            int row = 0;
            Engine::Image* icon = nullptr;
            if (withSoundButton) {
                parts.soundButton = Engine::Ref<Engine::Button>(
                    Row(part, "_soundButton", row++, "SOUND", icon, Icons::Icons::SpeakerOn()));
                parts.soundIcon = {Engine::Ref<Engine::Image>(icon), Icons::Icons::SpeakerOn(),
                                   Icons::Icons::SpeakerOff()};
            }
            parts.vibrationButton = Engine::Ref<Engine::Button>(
                Row(part, "_vibrationButton", row++, "VIBRATION", icon, Icons::Icons::PhoneVibrating()));
            parts.vibrationIcon = {Engine::Ref<Engine::Image>(icon), Icons::Icons::PhoneVibrating(),
                                   Icons::Icons::PhoneStill()};
            parts.rateUsButton =
                Engine::Ref<Engine::Button>(Row(part, "_rateUsButton", row++, "RATE US", icon, Icons::Icons::Star()));
            icon->SetColor(Engine::Color::White()); // the star keeps its own gold
            parts.enabledIconColor = UIStyle::DARK_TEXT;
            parts.disabledIconColor = UIStyle::ICON_OFF;

            auto* panel = screen.Add<UIPSettings>(std::move(parts));
            UIWidgets::OpenLikeAPanel(screen, *panel, content);
        },
        true);
}

} // namespace Quillmoor::UI::Templates
