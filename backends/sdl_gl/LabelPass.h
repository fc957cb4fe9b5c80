// Draws the frame's labels over the scene, in the walk's order: rich text laid out in the
// label's RectTransform world rect (centred, wrapped to its width), its size scaled with the UI
// ancestors' scale, faded by the canvas groups above it, with a soft drop shadow so white text
// reads on a pale sky (unless the label turns it off). Text without a colour tag takes the
// label's colour.
#pragma once

#include <memory>
#include <vector>

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

#include "engine/frame/FrameScene.h"
#include "engine/ui/TextBlockCache.h"
#include "engine/ui/TextLayout.h"

#include "backends/sdl_gl/FontAtlas.h"
#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class LabelPass {
public:
    explicit LabelPass(std::unique_ptr<FontAtlas> font);
    ~LabelPass();
    LabelPass(const LabelPass&) = delete;
    LabelPass& operator=(const LabelPass&) = delete;

    void Draw(const Engine::FrameScene& scene, glm::ivec2 screenSize) { Draw(scene.labels, screenSize); }
    /// Draws `labels` in order, each faded by its alpha.
    void Draw(const std::vector<Engine::FrameScene::LabelItem>& labels, glm::ivec2 screenSize);
    /// Forgets the layouts of labels not drawn this frame; call once after the frame's labels.
    void EndFrame() { _layouts.Sweep(); }

    static constexpr Engine::Color SHADOW_COLOR{0.f, 0.f, 0.f, 0.35f};
    static constexpr float SHADOW_OFFSET = 0.05f; // of the pixel size, down and to the right

private:
    struct TextVertex {
        glm::vec2 position;
        glm::vec2 uv;
        Engine::Color color;
    };

    void AddLabel(const Engine::FrameScene::LabelItem& item);
    void AddQuads(const Engine::TextBlock& block, glm::vec2 topLeft, float alpha, const Engine::Color* tint);

    std::unique_ptr<FontAtlas> _font;
    ShaderProgram _program;
    GLuint _texture = 0;
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    std::vector<TextVertex> _vertices;
    Engine::TextBlockCache _layouts;
};

} // namespace Backends::SdlGl
