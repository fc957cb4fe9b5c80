// The panel with the money balance: one label with the balance, following every change while
// the panel is shown.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIWindowDependentPanel.h"

namespace Quillmoor::AppManagers {
class MData;
}

namespace Quillmoor::UI {

class UIPMoneyIndicator final : public Bramblekit::Core::UI::UIWindowDependentPanel {
public:
    static constexpr const char* FORMAT = "{0}";

    explicit UIPMoneyIndicator(Engine::Label* currentMoneyText) : _currentMoneyText(currentMoneyText) {}

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;

private:
    Engine::Ref<Engine::Label> _currentMoneyText;
    Engine::Ref<AppManagers::MData> _data;
};

} // namespace Quillmoor::UI
