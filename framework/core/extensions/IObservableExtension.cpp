/*
 * Narrows a button's click event to a reactive stream with a single operator, keeping no state
 * here.
 */
#include "framework/core/extensions/IObservableExtension.h"

namespace Bramblekit::Core::Extensions {

Engine::Observable<Engine::Unit> IObservableExtension::OnThrottledClickAsObservable(const Engine::Button& button,
                                                                                    float throttleTime) {
    // With 0.5, clicks at 0, 0.3 and 0.6 s let through those at 0 and 0.6.
    return button.OnClick().AsObservable().ThrottleFirst(throttleTime, Engine::TimeScaleType::UNSCALED);
}

Engine::Observable<Engine::Unit> IObservableExtension::OnFirstClickAsObservable(const Engine::Button& button) {
    return button.OnClick().AsObservable().First();
}

} // namespace Bramblekit::Core::Extensions
