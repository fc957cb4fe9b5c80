/*
 * Builds the canvas object that carries the input manager and, below it, the full-screen image
 * whose graphic the manager is given.
 */
#include "game/app_core/InputScene.h"

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PassThroughGraphic.h"

#include "framework/core/ui/manager/UIManager.h"

namespace Quillmoor::AppCore {

Bramblekit::Modules::Input::MInput* InputScene::Build() {
    auto* root = Engine::SceneObject::CreateUI(MANAGER);
    // Kept inactive until the end, so the root is switched on with its canvas, image and manager
    // all in place.
    root->SetActive(false);
    root->SetLayer(Bramblekit::Core::UI::Manager::UIManager::UI_LAYER);
    root->GetRectTransform()->StretchToParent();
    root->AddComponent<Engine::Canvas>();
    auto* image = Engine::SceneObject::CreateUI(INPUT_IMAGE, root);
    image->SetLayer(Bramblekit::Core::UI::Manager::UIManager::UI_LAYER);
    image->GetRectTransform()->StretchToParent();
    auto* graphic = image->AddComponent<Engine::PassThroughGraphic>();
    // The graphic is a constructor argument, so the image has to be built before the manager.
    auto* input = root->AddComponent<Bramblekit::Modules::Input::MInput>(Engine::Ref<Engine::Graphic>(graphic));
    root->SetActive(true);
    return input;
}

} // namespace Quillmoor::AppCore
