// Draws one frame of whatever presentation components the runtime holds: opaque mesh renderers,
// the sky (or the main camera's clear colour) behind them, transparent mesh renderers, sprite
// renderers, particles, labels outside canvases, then the canvases, into an offscreen target that
// the window shows and screenshots read, smoothed by multisampling or by an edge filter as the GL
// renderer suits. Behind a blur that covers the whole frame, such as the main menu's, the world
// is drawn at half the size and no edge filter runs: nothing of it shows unblurred. Needs a
// current OpenGL 3.3 core context.
#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Runtime.h"
#include "engine/frame/FrameScene.h"
#include "engine/render/Antialiasing.h"
#include "engine/ui/UiDrawList.h"

#include "backends/sdl_gl/FxaaPass.h"
#include "backends/sdl_gl/LabelPass.h"
#include "backends/sdl_gl/MeshCache.h"
#include "backends/sdl_gl/ParticlePass.h"
#include "backends/sdl_gl/RenderTarget.h"
#include "backends/sdl_gl/ScenePass.h"
#include "backends/sdl_gl/SkyPass.h"
#include "backends/sdl_gl/SpritePass.h"
#include "backends/sdl_gl/UiPass.h"

namespace Backends::SdlGl {

class Renderer {
public:
    /// Behind the labels when no camera is enabled (the loading screen, before a level).
    static constexpr Engine::Color NO_CAMERA_COLOR{0.11f, 0.12f, 0.16f};

    /// Antialiasing as the current context's GL renderer suits (Engine::Antialiasing).
    explicit Renderer(std::unique_ptr<FontAtlas> font);
    Renderer(std::unique_ptr<FontAtlas> font, Engine::Antialiasing antialiasing);

    /// Draws the runtime's scenes at `size` pixels.
    void Render(Engine::Runtime& runtime, glm::ivec2 size);
    /// Drawn last into every frame, over the UI, with the frame's size (the debug panel).
    void SetOverlay(std::function<void(glm::ivec2)> overlay) { _overlay = std::move(overlay); }
    /// Called after each pass of every frame with the pass's name ("opaque", "sky",
    /// "transparent", "sprites", "particles", "labels", "ui", "overlay", "resolve"), for timing
    /// the passes one by one.
    void SetPassProbe(std::function<void(const char*)> probe) { _probe = std::move(probe); }
    /// Waits until the GPU has carried out everything drawn so far, for timing the drawing.
    void Finish() const;
    const RenderTarget& Target() const { return _target; }
    const Engine::Antialiasing& Antialiasing() const { return _antialiasing; }
    /// The choice for the current context's GL renderer.
    static Engine::Antialiasing AntialiasingForContext();

private:
    /// The scene's passes and the labels outside canvases, into the bound target's viewport;
    /// `size` is the frame's, whatever the viewport's.
    void DrawWorld(Engine::Runtime& runtime, glm::ivec2 size);
    void PassDone(const char* name) const {
        if (_probe) {
            _probe(name);
        }
    }

    std::function<void(glm::ivec2)> _overlay;
    std::function<void(const char*)> _probe;
    Engine::Antialiasing _antialiasing;
    RenderTarget _target;
    FxaaPass _fxaa;
    Engine::FrameScene _frame;
    MeshCache _meshes;
    SkyPass _sky;
    ScenePass _scene;
    ParticlePass _particles;
    SpritePass _sprites;
    LabelPass _labels;
    UiPass _ui;
    Engine::UiDrawList _uiList;
};

} // namespace Backends::SdlGl
