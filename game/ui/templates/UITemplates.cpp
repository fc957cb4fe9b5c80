/*
 * Builds the game's UI templates in code and passes each one straight to the engine's template
 * library. Nothing is kept on this side, so later lookups go through the library and not through
 * this class.
 */
#include "game/ui/templates/UITemplates.h"

#include "engine/core/TemplateLibrary.h"

#include "game/ui/templates/CrossFadeTemplate.h"
#include "game/ui/templates/GameplayTemplate.h"
#include "game/ui/templates/LevelIndicatorTemplate.h"
#include "game/ui/templates/LevelSelectTemplate.h"
#include "game/ui/templates/MainWindowTemplate.h"
#include "game/ui/templates/MoneyIndicatorTemplate.h"
#include "game/ui/templates/PauseTemplate.h"
#include "game/ui/templates/QuitTemplate.h"
#include "game/ui/templates/RoundEndTemplate.h"
#include "game/ui/templates/RoundProgressTemplate.h"
#include "game/ui/templates/SettingsPanelTemplate.h"
#include "game/ui/templates/TutorFingerTemplate.h"

namespace Quillmoor::UI::Templates {

// Each Make runs just before its own Register call, in the order written, and no line uses the
// result of another. A new template needs its header included above and a line here, because
// nothing in this function discovers templates by itself.
void UITemplates::Register() {
    Engine::TemplateLibrary::Register(CrossFadeTemplate::Make());
    Engine::TemplateLibrary::Register(MainWindowTemplate::Make());
    Engine::TemplateLibrary::Register(SettingsPanelTemplate::Make());
    Engine::TemplateLibrary::Register(LevelIndicatorTemplate::Make());
    Engine::TemplateLibrary::Register(MoneyIndicatorTemplate::Make());
    Engine::TemplateLibrary::Register(GameplayTemplate::Make());
    Engine::TemplateLibrary::Register(RoundProgressTemplate::Make());
    Engine::TemplateLibrary::Register(RoundEndTemplate::Make());
    Engine::TemplateLibrary::Register(TutorFingerTemplate::Make());
    Engine::TemplateLibrary::Register(PauseTemplate::Make());
    Engine::TemplateLibrary::Register(LevelSelectTemplate::Make());
    Engine::TemplateLibrary::Register(QuitTemplate::Make());
}

} // namespace Quillmoor::UI::Templates
