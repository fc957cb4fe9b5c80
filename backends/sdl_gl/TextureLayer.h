// A colour texture and the framebuffer that draws into it: an image one pass renders for a later
// pass to sample (an RGBA8 texture, linear filtering, clamped at the edges).
#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace Backends::SdlGl {

class TextureLayer {
public:
    TextureLayer() = default;
    ~TextureLayer();
    TextureLayer(const TextureLayer&) = delete;
    TextureLayer& operator=(const TextureLayer&) = delete;

    /// Makes the layer anew at `size` pixels, with undefined contents.
    void Make(glm::ivec2 size);
    /// Deletes the texture and the framebuffer; the layer is empty (of size 0) until made again.
    void Drop();
    GLuint Framebuffer() const { return _framebuffer; }
    GLuint Texture() const { return _texture; }
    glm::ivec2 Size() const { return _size; }

private:
    GLuint _framebuffer = 0;
    GLuint _texture = 0;
    glm::ivec2 _size{0};
};

} // namespace Backends::SdlGl
