// The start scene's loading screen: animates its "Loading" label, loads the main scene, waits for
// the application to be initialised, fades its screen out and destroys itself.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Quillmoor::AppCore {

class AppLoader final : public Engine::Component {
public:
    explicit AppLoader(Engine::Label* loadingText) : _loadingText(loadingText) {}

    static constexpr const char* MAIN_SCENE = "MainScene";
    static constexpr float DOT_INTERVAL = 0.3f;
    static constexpr float FADE_DURATION = 0.5f;

protected:
    void OnEnable() override;

private:
    Engine::AsyncTask<> LoadSequence();
    Engine::AsyncTask<> AnimateLoadingText();

    Engine::Ref<Engine::Label> _loadingText;
    Engine::Ref<Engine::CanvasGroup> _cg;
};

} // namespace Quillmoor::AppCore
