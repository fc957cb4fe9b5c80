/*
 * Runs two coroutines side by side from OnEnable: an endless one that cycles the label's text, and
 * one that goes from loading through waiting and fading to destruction. The screen stays up for as
 * long as AppCore's flag is false.
 */
#include "game/app_core/AppLoader.h"

#include "engine/animation/Tween.h"
#include "engine/async/Delay.h"
#include "engine/async/DelayFrame.h"
#include "engine/async/LoadSceneAsync.h"
#include "engine/async/WaitUntil.h"

#include "game/app_core/AppCore.h"

namespace Quillmoor::AppCore {

void AppLoader::OnEnable() {
    AnimateLoadingText();
    _cg = GetComponent<Engine::CanvasGroup>();
    LoadSequence();
}

Engine::AsyncTask<> AppLoader::AnimateLoadingText() {
    // A member coroutine: it stops for good once the loader is destroyed.
    static const char* const TEXTS[] = {"Loading.", "Loading..", "Loading..."};
    // The wait comes first, so the label keeps its initial text for 0.3 seconds; then i = 0, 1, 2,
    // 3 shows one, two, three and again one dot.
    for (int i = 0;; ++i) {
        co_await Engine::Delay(DOT_INTERVAL);
        if (_loadingText) {
            _loadingText->SetText(TEXTS[i % 3]);
        }
    }
}

Engine::AsyncTask<> AppLoader::LoadSequence() {
    co_await Engine::NextFrame();
    co_await Engine::LoadSceneAsync(MAIN_SCENE);
    co_await Engine::NextFrame();
    co_await Engine::WaitUntil([] { return AppCore::AppInitialized().Value(); });
    if (_cg) {
        Engine::Tween::Alpha(*_cg.Get(), 0.f, FADE_DURATION);
    }
    // The tween is not awaited, so this equal delay keeps the object alive until the fade is over.
    co_await Engine::Delay(FADE_DURATION);
    Engine::Object::Destroy(&GetSceneObject());
}

} // namespace Quillmoor::AppCore
