// The mark of the keyboard's (or a controller's) focus: a ring around the focused button, drawn
// just behind its plates so it follows the button's shape, its press scaling and its screen's
// fade. It shows only a focus the event system marks as visible (a pointer's selection shows
// none), and only while the button could be pressed. The ring is a thin dark band with a light
// gap inside it, so it reads on light cards and on the world alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace Engine {

class FocusRing final : public Component {
public:
    struct Style {
        Color ring{30.f / 255.f, 42.f / 255.f, 58.f / 255.f}; // the band; default the dark text colour
        Color gap = Color::White();                           // between band and button; default white
        float width = 10.f;                                   // the band, reference units; default 10
        float gapWidth = 8.f;                                 // the gap, reference units; default 8
    };

    FocusRing() = default;
    explicit FocusRing(Style style) : _style(style) {}

    /// The object of the button the ring is around now; null while it shows nowhere.
    SceneObject* Target() const { return _target.Get(); }

protected:
    void OnLateUpdate() override;
    void OnDisable() override { Park(); }
    void OnDestroy() override;

private:
    /// The focused button's object when the ring should show on it.
    static SceneObject* WantedTarget();
    void Attach(SceneObject& target);
    /// Takes the ring off its button and hides it.
    void Park();
    void Build();
    Image* Band(const char* name, float outset, Color color);

    Style _style;
    Ref<SceneObject> _ring;
    Ref<Image> _band;
    Ref<Image> _gap;
    Ref<SceneObject> _target;
};

} // namespace Engine
