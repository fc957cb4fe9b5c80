// What both colour scheme picture systems share: once enabled they hold the colour scheme
// manager, and every registered picture follows its current scheme for as long as the picture is
// enabled. A scheme the picture has no entry for is reported each time it becomes current and
// changes nothing.
#pragma once

#include <string>

#include "engine/async/AsyncTask.h"
#include "engine/core/Format.h"
#include "engine/core/Ref.h"

#include "framework/core/ecs/OnComponentSystem.h"
#include "framework/core/managers/Managers.h"

#include "game/app_managers/MColorSchemes.h"

namespace Quillmoor::Systems {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
template <class C> class ColorSchemePictureSystem : public Bramblekit::Core::ECS::OnComponentSystem<C> {
#pragma GCC diagnostic pop
protected:
    /// The picture's entry for `scheme` is shown; false when it has none.
    virtual bool Show(C& picture, const Configs::ColorScheme& scheme) = 0;
    /// The missing-entry line, with {0} the object's name and {1} the scheme.
    virtual const char* MissingEntryFormat() const = 0;

    Engine::AsyncTask<> OnSystemEnable() override {
        _colorSchemes = co_await Bramblekit::Core::ManagersCore::Managers::ResolveAsync<AppManagers::MColorSchemes>();
    }

    void OnComponentRegistered(C& picture) override {
        AppManagers::MColorSchemes* schemes = _colorSchemes.Get();
        if (schemes == nullptr) {
            return;
        }
        Engine::Ref<ColorSchemePictureSystem> self(this);
        Engine::Ref<C> ref(&picture);
        schemes->CurrentColorScheme()
            .Subscribe([self, ref](const Configs::ColorScheme* scheme) {
                if (self && ref && scheme != nullptr && !self->Show(*ref.Get(), *scheme)) {
                    self->LogError(Engine::Format(self->MissingEntryFormat(), ref->GetSceneObject().GetName(),
                                                  scheme->ToString()));
                }
            })
            .AddTo(picture.LifetimeDisposables());
    }

private:
    Engine::Ref<AppManagers::MColorSchemes> _colorSchemes;
};

} // namespace Quillmoor::Systems
