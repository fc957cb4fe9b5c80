// Draws the world's sprite renderers after the meshes: each a textured, tinted quad in its
// object's local x-y plane, depth-tested against the scene but not writing depth, blended.
// Sprite textures are uploaded once and kept by the sprite's address.
#pragma once

#include <unordered_map>

#include <epoxy/gl.h>

#include "engine/core/Runtime.h"
#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

#include "backends/sdl_gl/ShaderProgram.h"

namespace Backends::SdlGl {

class SpritePass {
public:
    SpritePass();
    ~SpritePass();
    SpritePass(const SpritePass&) = delete;
    SpritePass& operator=(const SpritePass&) = delete;

    void Draw(Engine::Runtime& runtime, const Engine::CameraView& camera);

private:
    GLuint TextureOf(const Engine::Sprite* sprite);

    ShaderProgram _program;
    GLuint _vertexArray = 0;
    GLuint _whiteTexture = 0;
    std::unordered_map<const Engine::Sprite*, GLuint> _textures;
};

} // namespace Backends::SdlGl
