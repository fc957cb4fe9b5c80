// Click streams of UI buttons: throttled clicks, and the first click only.
#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Unit.h"
#include "engine/ui/Button.h"

namespace Bramblekit::Core::Extensions {

class IObservableExtension {
public:
    /// The button's clicks; after a click passes, further clicks in the next `throttleTime`
    /// seconds are dropped. Measured in unscaled time, so buttons keep working while the game is
    /// paused (time scale 0).
    static Engine::Observable<Engine::Unit> OnThrottledClickAsObservable(const Engine::Button& button,
                                                                         float throttleTime);
    /// The button's first click, then the end of the stream.
    static Engine::Observable<Engine::Unit> OnFirstClickAsObservable(const Engine::Button& button);
};

} // namespace Bramblekit::Core::Extensions
