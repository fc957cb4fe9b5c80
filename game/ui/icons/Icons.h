// The game's icons, drawn in code on a 96-unit square with one stroke width and round caps: gear,
// coin, reset, undo and redo arrows, light bulb, speaker on and off, phone vibrating and still, and
// a star filled or outlined. Line icons are white so an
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
    static const std::shared_ptr<Engine::Sprite>& Undo();
    static const std::shared_ptr<Engine::Sprite>& Redo();
    static const std::shared_ptr<Engine::Sprite>& Bulb();
    static const std::shared_ptr<Engine::Sprite>& SpeakerOn();
    static const std::shared_ptr<Engine::Sprite>& SpeakerOff();
    static const std::shared_ptr<Engine::Sprite>& PhoneVibrating();
    static const std::shared_ptr<Engine::Sprite>& PhoneStill();
    static const std::shared_ptr<Engine::Sprite>& Star();
    /// The star's outline alone, white so an image's colour tints it: a star not earned.
    static const std::shared_ptr<Engine::Sprite>& StarOutline();
    /// A padlock: a shackle over a filled body.
    static const std::shared_ptr<Engine::Sprite>& Lock();
};

} // namespace Quillmoor::UI::Icons
