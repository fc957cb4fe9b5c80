#include "game/ui/templates/UIWidgets.h"

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "game/ui/UIAFade.h"
#include "game/ui/UIAScale.h"
#include "game/ui/UISafeArea.h"
#include "game/ui/templates/UIStyle.h"

namespace Quillmoor::UI::Templates {

using Bramblekit::Utilities::PIButton;

UINode UIWidgets::SafeArea(const UINode& screen) {
    UINode area = screen.Child("SafeArea");
    area.Add<UISafeArea>();
    return area;
}

Engine::Label* UIWidgets::Text(const UINode& node, std::string text, float size, bool onWorld) {
    auto* label = node.Add<Engine::Label>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetColor(onWorld ? Engine::Color::White() : UIStyle::DARK_TEXT);
    label->SetShadow(onWorld);
    return label;
}

Engine::Image* UIWidgets::Icon(const UINode& node, std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) {
    auto* image = node.Add<Engine::Image>();
    image->SetSprite(std::move(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

Engine::Image* UIWidgets::Plate(const UINode& node, Engine::Color color, float radius) {
    node.Add<Engine::UniformRadiusModifier>()->SetRadius(radius);
    auto* image = node.Add<Engine::Image>();
    image->SetRounded(true);
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

PIButton* UIWidgets::PrimaryButton(const UINode& node) {
    auto plate = [&node](const char* name) {
        const UINode part = node.Child(name);
        part.Add<Engine::UniformRadiusModifier>();
        auto* image = part.Add<Engine::Image>();
        image->SetRounded(true);
        return image;
    };
    Engine::Image* shadow = plate("Shadow");
    Engine::Image* main = plate("Main");
    auto* button = node.Add<PIButton>();
    button->ShadowPartPI = Engine::Ref<Engine::Image>(shadow);
    button->MainPartPI = Engine::Ref<Engine::Image>(main);
    button->UpdateView();
    return button;
}

PIButton* UIWidgets::SecondaryButton(const UINode& node, float roundness) {
    PIButton* button = PrimaryButton(node);
    button->SetButtonColor(UIStyle::SECONDARY_PLATE);
    button->SetShadowType(PIButton::TypeOfShadow::CustomColor);
    button->SetInteractableShadowColor(UIStyle::SECONDARY_SHADOW);
    button->SetButtonRoundness(roundness);
    return button;
}

UINode UIWidgets::ContentOf(const PIButton& button) {
    return UINode(button.MainPartPI->GetSceneObject());
}

void UIWidgets::OpenLikeAPanel(const UINode& screen, Bramblekit::Core::UI::UIEntity& entity, const UINode& content) {
    auto* scale = screen.Add<UIAScale>(&content.Object(), UIStyle::PANEL_SCALE_FROM, 1.f, UIStyle::PANEL_SCALE_SECONDS);
    auto* fade =
        screen.Add<UIAFade>(screen.Object().GetComponent<Engine::CanvasGroup>(), 0.f, 1.f, UIStyle::PANEL_FADE_SECONDS);
    entity.SetOpenAnimations({{Engine::Ref<Bramblekit::Core::UI::UIAnimation>(scale)},
                              {Engine::Ref<Bramblekit::Core::UI::UIAnimation>(fade)}});
}

} // namespace Quillmoor::UI::Templates
