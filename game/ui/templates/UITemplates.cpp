#include "game/ui/templates/UITemplates.h"

#include "engine/core/TemplateLibrary.h"

#include "game/ui/templates/CrossFadeTemplate.h"
#include "game/ui/templates/TutorFingerTemplate.h"

namespace Quillmoor::UI::Templates {

void UITemplates::Register() {
    Engine::TemplateLibrary::Register(CrossFadeTemplate::Make());
    Engine::TemplateLibrary::Register(TutorFingerTemplate::Make());
}

} // namespace Quillmoor::UI::Templates
