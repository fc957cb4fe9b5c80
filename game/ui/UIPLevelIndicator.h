// The panel with the player's level: one label reading "LEVEL {n}", n the level indicator plus
// one. The indicator lags the stored level after a win until the round-end screen has gone, so
// the label names the level just played until then.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIWindowDependentPanel.h"

namespace Quillmoor::AppManagers {
class MData;
}

namespace Quillmoor::UI {

class UIPLevelIndicator final : public Bramblekit::Core::UI::UIWindowDependentPanel {
public:
    static constexpr const char* FORMAT = "LEVEL {0}";

    explicit UIPLevelIndicator(Engine::Label* currentLevelText) : _currentLevelText(currentLevelText) {}

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;

private:
    Engine::Ref<Engine::Label> _currentLevelText;
    Engine::Ref<AppManagers::MData> _data;
};

} // namespace Quillmoor::UI
