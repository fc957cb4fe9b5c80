// The game's icons, drawn in code on a 96-unit square with one stroke width and round caps: gear,
// coin, reset arrow, speaker on and off, phone vibrating and still, and a star. Line icons are white so an
// image's colour tints them; the coin and the star keep their own colours. Each is painted once.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace Quillmoor::UI::Icons {

class Icons {
public:
    /// Width of every icon line, in icon units (reference pixels at the icon's own size).
    static constexpr float STROKE = 10.f;

    static const std::shared_ptr<Engine::Sprite>& Gear();
    static const std::shared_ptr<Engine::Sprite>& Coin();
    static const std::shared_ptr<Engine::Sprite>& Reset();
    static const std::shared_ptr<Engine::Sprite>& SpeakerOn();
    static const std::shared_ptr<Engine::Sprite>& SpeakerOff();
    static const std::shared_ptr<Engine::Sprite>& PhoneVibrating();
    static const std::shared_ptr<Engine::Sprite>& PhoneStill();
    static const std::shared_ptr<Engine::Sprite>& Star();
};

} // namespace Quillmoor::UI::Icons
