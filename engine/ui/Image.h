// A rectangle graphic: plain colour or a tinted sprite. A filled image shows only the part
// `fillAmount` of its rectangle along its fill direction (progress bars); a rounded image has
// anti-aliased corners whose radius, in reference units, comes from the UniformRadiusModifier on
// the same object (no modifier: square corners).
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    /// Which edge a filled image grows from.
    enum class FillMethod { Horizontal, Vertical };

    /// The texture; none draws the plain colour.
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

    /// Default Simple.
    Type GetType() const { return _type; }
    void SetType(Type type) { _type = type; }
    /// Default Horizontal (from the left edge); Vertical grows from the bottom edge.
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    /// The shown part of a filled image, clamped to 0..1; default 1.
    float GetFillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    /// Default false.
    bool IsRounded() const { return _rounded; }
    void SetRounded(bool rounded) { _rounded = rounded; }
    /// The corner radius in reference units: the modifier's radius on a rounded image, else 0.
    float GetCornerRadius() const;

    /// A filled image takes hits only on its shown part.
    bool ContainsScreenPoint(glm::vec2 screenPoint) const override;

private:
    std::shared_ptr<Sprite> _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1.f;
    bool _rounded = false;
};

} // namespace Engine
