// The tutorial finger's two pictures, drawn in code: a white pointing hand with a dark outline
// (readable over light and dark levels alike) and the press ring that marks where it touches.
// Both are made once at a size that stays crisp at the reference 1080 x 1920.
#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"

namespace Quillmoor::UI {

class FingerSprites {
public:
    /// Pixels of each square sprite.
    static constexpr int SIZE = 256;
    /// The touching tip of the index finger, as a fraction of the hand sprite from its lower-left.
    static constexpr glm::vec2 HAND_TIP{104.f / SIZE, 1.f - 30.f / SIZE};
    /// The outline of both pictures.
    static constexpr float STROKE = 10.f;

    static const std::shared_ptr<Engine::Sprite>& Hand();
    static const std::shared_ptr<Engine::Sprite>& PressRing();

private:
    /// A sprite of the shape `distance` describes (negative inside, in pixels), filled white with
    /// a dark outline of STROKE pixels; `crease` (negative inside) draws dark lines in the fill.
    template <class Distance, class Crease>
    static std::shared_ptr<Engine::Sprite> Draw(const char* name, Distance distance, Crease crease);
    static float HandDistance(glm::vec2 p);
    static float HandCreases(glm::vec2 p);
    static float RingDistance(glm::vec2 p);
};

} // namespace Quillmoor::UI
