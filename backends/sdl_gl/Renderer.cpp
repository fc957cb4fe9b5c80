#include "backends/sdl_gl/Renderer.h"

#include "engine/frame/FrameScene.h"
#include "engine/render/CameraView.h"

namespace Backends::SdlGl {

Engine::Antialiasing Renderer::AntialiasingForContext() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return Engine::Antialiasing::ForRenderer(name ? name : "");
}

Renderer::Renderer(std::unique_ptr<FontAtlas> font) : Renderer(std::move(font), AntialiasingForContext()) {}

Renderer::Renderer(std::unique_ptr<FontAtlas> font, Engine::Antialiasing antialiasing)
    : _antialiasing(antialiasing), _target(antialiasing.samples), _labels(std::move(font)) {}

void Renderer::Render(Engine::Runtime& runtime, glm::ivec2 size) {
    _target.Begin(size);
    _frame.Refill(runtime);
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
    _labels.Draw(scene, size);
    PassDone("labels");
    Engine::UiFrame& ui = runtime.Module<Engine::UiFrame>();
    ui.Rebuild(runtime);
    _uiList.Build(ui);
    _ui.Draw(_uiList, _target, _labels);
    _labels.EndFrame();
    PassDone("ui");
    if (_overlay) {
        _overlay(size);
    }
    PassDone("overlay");
    if (_antialiasing.method == Engine::Antialiasing::Method::EdgeFilter) {
        _fxaa.Apply(_target);
    } else {
        _target.Resolve();
    }
    PassDone("resolve");
}

void Renderer::Finish() const {
    glFinish();
}

} // namespace Backends::SdlGl
