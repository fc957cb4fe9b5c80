/*
 * Runs one frame from start to end: it collects the scene and the UI, draws the world, then the UI
 * and an optional overlay, and finally fills the target's resolved frame by edge filter or plain
 * resolve. All passes draw into the same target, so their order decides what covers what.
 */
#include "backends/sdl_gl/Renderer.h"

#include "engine/frame/FrameScene.h"
#include "engine/render/CameraView.h"

namespace Backends::SdlGl {

Engine::Antialiasing Renderer::AntialiasingForContext() {
    // Needs a current context; a null name is passed on as an empty string.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Engine::Antialiasing::ForRenderer(name ? name : "");
}

Renderer::Renderer(std::unique_ptr<FontAtlas> font) : Renderer(std::move(font), AntialiasingForContext()) {}

Renderer::Renderer(std::unique_ptr<FontAtlas> font, Engine::Antialiasing antialiasing)
    : _antialiasing(antialiasing), _target(antialiasing.samples), _labels(std::move(font)) {}

void Renderer::Render(Engine::Runtime& runtime, glm::ivec2 size) {
    _frame.Refill(runtime);
    Engine::UiFrame& ui = runtime.Module<Engine::UiFrame>();
    ui.Rebuild(runtime);
    _uiList.Build(ui);
    // Nothing behind a blur over the whole frame shows unblurred, so that world is drawn at half
    // the size, in the frame's lower left quarter, and the frame is the UI's alone, which
    // smooths its own edges.
    const bool covered = UiPass::OpensWithCoveringBlur(_uiList, size);
    const glm::ivec2 world = covered ? glm::max(size / 2, glm::ivec2(1)) : size;
    _target.Begin(size);
    glViewport(0, 0, world.x, world.y);
    // The viewport does not limit clears, but the scissor does.
    glScissor(0, 0, world.x, world.y);
    glEnable(GL_SCISSOR_TEST); // the clears too
    DrawWorld(runtime, size);
    glDisable(GL_SCISSOR_TEST);
    // Brings back the full-size viewport after the world's smaller one.
    _target.Bind();
    _ui.Draw(_uiList, _target, _labels, world);
    _labels.EndFrame();
    PassDone("ui");
    if (_overlay) {
        _overlay(size);
    }
    PassDone("overlay");
    if (_antialiasing.method == Engine::Antialiasing::Method::EdgeFilter && !covered) {
        _fxaa.Apply(_target);
    } else {
        _target.Resolve();
    }
    PassDone("resolve");
}

void Renderer::DrawWorld(Engine::Runtime& runtime, glm::ivec2 size) {
    const Engine::FrameScene& scene = _frame;
    if (const auto camera = Engine::CameraView::OfMainCamera()) {
        _sky.Clear(*camera);
        _scene.DrawOpaque(scene, *camera, _meshes);
        PassDone("opaque");
        _sky.Draw(*camera);
        PassDone("sky");
        _scene.DrawTransparent(_meshes);
        PassDone("transparent");
        _sprites.Draw(runtime, *camera);
        PassDone("sprites");
        _particles.Draw(scene, *camera);
        PassDone("particles");
    } else {
        glClearColor(NO_CAMERA_COLOR.r, NO_CAMERA_COLOR.g, NO_CAMERA_COLOR.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        PassDone("opaque");
    }
    // Takes the full size even when the world is halved: the projection spans the whole frame, and
    // the smaller viewport shrinks labels along with the scene.
    _labels.Draw(scene, size);
    PassDone("labels");
}

void Renderer::Finish() const {
    glFinish();
}

} // namespace Backends::SdlGl
