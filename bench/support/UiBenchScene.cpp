/*
 * Builds a fixed canvas of rows from constants alone, so every benchmark run lays out the same UI.
 * One helper places each element under its parent, and the caller then adds the components that
 * make it a plate, a bar or a label.
 */
#include "bench/support/UiBenchScene.h"

#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UniformRadiusModifier.h"

namespace Bench {

namespace {

// Both anchors and the pivot are zero, so a position is relative to the parent: a button's label
// at 20, 30 moves with its button.
Engine::SceneObject* Place(Engine::SceneObject* parent, float x, float y, float width, float height) {
    Engine::SceneObject* object = Engine::SceneObject::CreateUI("Element", parent);
    Engine::RectTransform& rect = *object->GetRectTransform();
    rect.SetAnchorMin(glm::vec2(0.f));
    rect.SetAnchorMax(glm::vec2(0.f));
    rect.SetPivot(glm::vec2(0.f));
    rect.SetAnchoredPosition({x, y});
    rect.SetSizeDelta({width, height});
    return object;
}

void AddLabel(Engine::SceneObject* parent, float x, float y, const std::string& text) {
    auto* label = Place(parent, x, y, 400.f, 80.f)->AddComponent<Engine::Label>();
    label->SetText(text);
}

} // namespace

void UiBenchScene::Build() {
    Engine::SceneObject* canvas = Engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    canvas->AddComponent<Engine::GraphicRaycaster>();
    // Each pass adds four elements (plate, its label, bar, its label), so ten passes make the 40
    // of ELEMENTS. Change them together: the UI frame benchmark stops with an error on a mismatch.
    for (int i = 0; i < 10; ++i) {
        const float y = 100.f + 170.f * float(i);
        Engine::SceneObject* button = Place(canvas, 60.f, y, 440.f, 140.f);
        // Half the plate's height of 140.
        button->AddComponent<Engine::UniformRadiusModifier>()->SetRadius(70.f);
        button->AddComponent<Engine::Image>()->SetRounded(true);
        button->AddComponent<Engine::Button>();
        AddLabel(button, 20.f, 30.f, "BUTTON " + std::to_string(i));

        auto* bar = Place(canvas, 560.f, y, 460.f, 60.f)->AddComponent<Engine::Image>();
        bar->SetType(Engine::Image::Type::Filled);
        bar->SetFillAmount(0.1f * float(i));
        AddLabel(canvas, 560.f, y + 70.f, "<b>" + std::to_string(i * 10) + "</b> %");
    }
}

} // namespace Bench
