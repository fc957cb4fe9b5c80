// The hidden component behind `Disposable::AddTo(sceneObject)`: it holds the handles tied to its
// scene object and disposes them when the object is destroyed.
#pragma once

#include "engine/core/Component.h"
#include "engine/reactive/DisposableBag.h"

namespace Engine {

class ObjectDisposables final : public Component {
public:
    /// The object's bag, added on first use.
    static ObjectDisposables& Of(SceneObject& object);

    ~ObjectDisposables() override { _bag.Dispose(); }

    void Add(Disposable disposable) { _bag.Add(std::move(disposable)); }

protected:
    void OnDestroy() override { _bag.Dispose(); }

private:
    // Objects that were never active get no OnDestroy; the destructor covers them when their
    // memory goes.
    DisposableBag _bag;
};

} // namespace Engine
