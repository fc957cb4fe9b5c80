// The background behind the scene. With a sky material set in RenderSettings it draws a
// gradient over the view directions: the top colour overhead, the horizon colour level with the
// eye and the bottom colour below. The material's "_TopColor", "_HorizonColor" and
// "_BottomColor" win over RenderSettings' sky colours, and its main colour, when it has one,
// tints the whole sky (colour schemes swap the material). Without a sky material the frame is
// cleared to the camera's clear colour. The frame's depth is cleared first and the sky drawn after
// the opaque scene, into every pixel that scene left at the far plane.
#pragma once

#include <epoxy/gl.h>

#include "engine/render/CameraView.h"
#include "engine/render/RenderSettings.h"

#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class SkyPass {
public:
    static constexpr const char* TOP_COLOR = "_TopColor";
    static constexpr const char* HORIZON_COLOR = "_HorizonColor";
    static constexpr const char* BOTTOM_COLOR = "_BottomColor";

    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    /// Clears depth to the far plane and, when no sky is drawn, colour to the camera's clear
    /// colour.
    void Clear(const Engine::CameraView& camera) const;
    /// Draws the sky, when RenderSettings has a sky material, where the depth is still clear.
    void Draw(const Engine::CameraView& camera);

private:
    ShaderProgram _program;
    GLuint _emptyVertexArray = 0;
};

} // namespace Backends::SdlGl
