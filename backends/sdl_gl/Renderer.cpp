#include "backends/sdl_gl/Renderer.h"

#include "engine/frame/FrameScene.h"
#include "engine/render/CameraView.h"

namespace Backends::SdlGl {

Renderer::Renderer(std::unique_ptr<FontAtlas> font) : _labels(std::move(font)) {}

void Renderer::Render(Engine::Runtime& runtime, glm::ivec2 size) {
    _target.Begin(size);
    const Engine::FrameScene scene = Engine::FrameScene::Collect(runtime);
    if (const auto camera = Engine::CameraView::OfMainCamera()) {
        _sky.Draw(*camera);
        _scene.Draw(scene, *camera, _meshes);
        _sprites.Draw(runtime, *camera);
        _particles.Draw(scene, *camera);
    } else {
        glClearColor(NO_CAMERA_COLOR.r, NO_CAMERA_COLOR.g, NO_CAMERA_COLOR.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    _labels.Draw(scene, size);
    Engine::UiFrame& ui = runtime.Module<Engine::UiFrame>();
    ui.Rebuild(runtime);
    _uiList.Build(ui);
    _ui.Draw(_uiList, _target, _labels);
    _labels.EndFrame();
    if (_overlay) {
        _overlay(size);
    }
    _target.Resolve();
}

void Renderer::Finish() const {
    glFinish();
}

} // namespace Backends::SdlGl
