#include "game/ui/templates/UITemplates.h"

#include "engine/core/TemplateLibrary.h"

#include "game/ui/templates/CrossFadeTemplate.h"

namespace Quillmoor::UI::Templates {

void UITemplates::Register() {
    Engine::TemplateLibrary::Register(CrossFadeTemplate::Make());
}

} // namespace Quillmoor::UI::Templates
