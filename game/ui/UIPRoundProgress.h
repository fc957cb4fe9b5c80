// The round-progress panel of the gameplay screen: the number of the level being played and of
// the next one around a fill bar, with an optional percentage text. The numbers are set at each
// showing; the bar and the percentage keep their authored look.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include "framework/core/ui/UIWindowDependentPanel.h"

namespace Quillmoor::AppManagers {
class MData;
}

namespace Quillmoor::UI {

class UIPRoundProgress final : public Bramblekit::Core::UI::UIWindowDependentPanel {
public:
    /// The bar and labels the template wires.
    struct Parts {
        bool withText = true;
        Engine::Ref<Engine::Image> fillImage;
        Engine::Ref<Engine::Label> currentLevelText;
        Engine::Ref<Engine::Label> nextLevelText;
        Engine::Ref<Engine::Label> progressText;
    };

    explicit UIPRoundProgress(Parts parts) : _parts(std::move(parts)) {}

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;

private:
    Parts _parts;
    Engine::Ref<AppManagers::MData> _data;
};

} // namespace Quillmoor::UI
