// A small scene that shows what the renderer draws before the game's own level exists: rolling-
// cube-like pieces (rounded frames with path faces), a waypoint with its star, a character made
// of a capsule and a sphere, a looping sparkle, fog, sky, a light and labels, one of them hidden
// by its canvas group. `quillmoor --showcase` runs it; the renderer's end-to-end test checks it.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Color.h"

namespace Showcase {

class ShowcaseScene {
public:
    /// A point of the scene and the colour it was given there.
    struct Landmark {
        const char* what;
        glm::vec3 world;
        Engine::Color color;
    };

    struct Contents {
        Engine::Camera* camera = nullptr;
        std::vector<Landmark> landmarks;
    };

    /// Builds the scene into the active scene of the running runtime.
    static Contents Build();

    static constexpr const char* TITLE = "<b>Quill</b><color=#ffd23f>moor</color>";
    static constexpr const char* HIDDEN_TEXT = "<color=#ff00ff>hidden</color>";
    /// The labels span the screen's width: the title this far below the top edge, the hidden
    /// label this far above the bottom edge, both this tall (pixels).
    static constexpr float TITLE_MARGIN = 50.f;
    static constexpr float HIDDEN_MARGIN = 60.f;
    static constexpr float LABEL_HEIGHT = 90.f;
};

} // namespace Showcase
