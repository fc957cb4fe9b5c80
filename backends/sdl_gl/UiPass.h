// Draws the UI's draw commands over the 3D scene, in order: rounded rectangles with
// anti-aliased edges (a signed distance to the rounded box per pixel), clipped to their visible
// part and optionally sprite-textured; labels through the label pass; blurs of the frame behind
// (BlurPass); the radial-wipe transition. Consecutive shapes with the same texture go out in one draw call.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/frame/FrameScene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiDrawList.h"

#include "backends/sdl_gl/BlurPass.h"
#include "backends/sdl_gl/LabelPass.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class UiPass {
public:
    UiPass();
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    /// Whether `list` opens with a blur that covers the whole frame of `size` squarely and is
    /// wide enough for a frame of half the size to blur as well. Nothing behind such a blur
    /// shows unblurred, so the renderer draws that at half size.
    static bool OpensWithCoveringBlur(const Engine::UiDrawList& list, glm::ivec2 size);

    /// Draws `list` into `target`, over the frame drawn so far. That frame fills the lower left
    /// `behind` pixels of the target: all of it, or less behind a covering blur (OpensWithCoveringBlur).
    void Draw(const Engine::UiDrawList& list, const RenderTarget& target, LabelPass& labels, glm::ivec2 behind);

private:
    enum Mode { PLAIN = 0, TEXTURED = 1, BLURRED = 2, TRANSITION = 3 };
    struct Vertex {
        glm::vec2 position;
        glm::vec2 local;    // pixels from the shape's centre
        glm::vec2 halfSize; // of the whole shape
        glm::vec2 uv;
        Engine::Color color;
        float radius;
        float mode;
        float amount;
    };

    void AddShape(const Engine::UiDrawCommand& command, Mode mode);
    /// Draws the shapes gathered so far with `texture` bound (0: none).
    void FlushShapes(glm::ivec2 size);
    void FlushLabels(LabelPass& labels, glm::ivec2 size);
    GLuint TextureOf(const Engine::Sprite& sprite);

    ShaderProgram _program;
    BlurPass _blur;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _whiteTexture = 0;
    GLuint _boundTexture = 0;
    std::vector<Vertex> _vertices;
    std::vector<Engine::FrameScene::LabelItem> _labels;
    std::unordered_map<const Engine::Sprite*, GLuint> _textures;
};

} // namespace Backends::SdlGl
