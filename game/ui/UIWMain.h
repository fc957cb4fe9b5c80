// The main menu: the play button, the levels button and, optionally, a full-screen blur over the
// level standing behind the menu. Play takes one click per showing: the blur clears over 0.3 s
// (when a level is behind the menu) and the round flow launches a round, whose gameplay window
// replaces this one. The levels button opens the level list over the menu. The keyboard's focus
// starts on play; Esc asks whether to quit the game, where the platform lets a game quit.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiMaterials.h"

#include "framework/core/ui/UIWindow.h"

namespace Quillmoor::AppManagers {
class MGame;
}

namespace Quillmoor::UI {

class UIWMain final : public Bramblekit::Core::UI::UIWindow {
public:
    /// The blur material's strength property.
    static constexpr const char* Size = Engine::UiMaterials::BLUR_SIZE;
    /// Seconds the blur takes to clear when play is pressed.
    static constexpr float BLUR_FADE_DURATION = 0.3f;

    UIWMain(bool useBlur, Engine::Button* playButton, Engine::SceneObject* blurObject,
            Engine::Button* levelsButton = nullptr)
        : _useBlur(useBlur), _playButton(playButton), _blurObject(blurObject), _levelsButton(levelsButton) {}

    /// The window's own copy of the blur material; null without the blur.
    const std::shared_ptr<Engine::Material>& BlurMaterial() const { return _blurMaterial; }

    Engine::Button* DefaultFocus() const override { return _playButton.Get(); }
    bool OnBack() override;

protected:
    Engine::AsyncTask<> OnCreation() override;
    void OnShowBegin() override;
    void OnShowEnd() override;

private:
    Engine::AsyncTask<> LaunchRound();
    void OpenLevels();

    bool _useBlur;
    Engine::Ref<Engine::Button> _playButton;
    Engine::Ref<Engine::SceneObject> _blurObject;
    Engine::Ref<Engine::Button> _levelsButton;
    Engine::Ref<AppManagers::MGame> _game;
    std::shared_ptr<Engine::Material> _blurMaterial;
    float _bluredValue = 0.f;
};

} // namespace Quillmoor::UI
