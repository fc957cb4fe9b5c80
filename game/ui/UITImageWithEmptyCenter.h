// A transition by an image with an empty centre: the image grows until it covers the screen, a
// filler closes the centre while the windows change and the caller's task runs (for at least a
// minimum time), then the image shrinks back. Everything runs on scaled time.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include "framework/core/ui/UITransition.h"

namespace Quillmoor::UI {

class UITImageWithEmptyCenter final : public Bramblekit::Core::UI::UITransition {
public:
    struct Settings {
        float notFilledScale; // uniform scale at rest, centre open
        float filledScale;    // uniform scale at which the image covers the screen
        float oneWayDuration; // seconds of each scale animation
        float hiddenDuration; // minimum seconds the screen stays covered
    };

    UITImageWithEmptyCenter(Settings settings, Engine::SceneObject* scaledRT, Engine::SceneObject* filledO)
        : _notFilledScale(settings.notFilledScale), _filledScale(settings.filledScale),
          _oneWayDuration(settings.oneWayDuration), _hiddenDuration(settings.hiddenDuration), _scaledRT(scaledRT),
          _filledO(filledO) {}

protected:
    void BeforeStart() override;
    Engine::AsyncTask<> Transition(Bramblekit::Core::UI::UIWindow* currentWindow,
                                   Bramblekit::Core::UI::UIWindow* nextWindow,
                                   Bramblekit::Core::UI::TaskFactory taskToAwait) override;

private:
    Engine::AsyncTask<> ScaleBetween(float from, float to);
    void SetScale(float scale);

    float _notFilledScale;
    float _filledScale;
    float _oneWayDuration;
    float _hiddenDuration;
    Engine::Ref<Engine::SceneObject> _scaledRT;
    Engine::Ref<Engine::SceneObject> _filledO;
};

} // namespace Quillmoor::UI
