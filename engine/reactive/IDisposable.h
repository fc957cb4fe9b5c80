// Something that holds on to a resource until told to let go: a subscription, a running routine,
// a bag of other disposables. Disposing a second time does nothing.
#pragma once

namespace Engine {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace Engine
