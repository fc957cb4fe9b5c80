// What both colour scheme picture components share: the UI image and the sprite renderer on
// their scene object, found as the component is created. A component on an object with neither
// reports it and removes itself.
#pragma once

#include <string>

#include "engine/core/Logger.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include "framework/core/ecs/EntityComponent.h"
namespace Quillmoor::Components {

template <class T> class ColorSchemePicture : public Bramblekit::Core::ECS::EntityComponent<T> {
public:
    /// The UI image on the same object; none when it has none.
    Engine::Ref<Engine::Image> TargetImage;
    /// There is a UI image to change.
    bool ImageVariant = false;
    /// The sprite renderer on the same object; none when it has none.
    Engine::Ref<Engine::SpriteRenderer> TargetSpriteRenderer;
    /// There is a sprite renderer to change.
    bool SpriteRendererVariant = false;

protected:
    void OnComponentCreation() override {
        Engine::SceneObject& object = this->GetSceneObject();
        TargetImage = object.template GetComponent<Engine::Image>();
        TargetSpriteRenderer = object.template GetComponent<Engine::SpriteRenderer>();
        ImageVariant = static_cast<bool>(TargetImage);
        SpriteRendererVariant = static_cast<bool>(TargetSpriteRenderer);
        if (!ImageVariant && !SpriteRendererVariant) {
            Engine::Logger::Error("[" + Engine::TypeName::Short(Engine::TypeName::Full<T>()) + "]: " +
                                  object.GetName() + " contains neither an image nor a sprite renderer component.");
            Engine::Object::Destroy(this);
        }
    }
};

} // namespace Quillmoor::Components
