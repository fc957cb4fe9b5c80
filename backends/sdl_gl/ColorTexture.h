// An RGBA8 texture for a frame-sized colour buffer that a later pass samples: linear filtering,
// clamped at the edges, no mipmaps.
#pragma once

#include <epoxy/gl.h>
#include <glm/vec2.hpp>

namespace Backends::SdlGl {

/// A new texture of `size` pixels with undefined contents; the caller deletes it.
GLuint MakeColorTexture(glm::ivec2 size);

} // namespace Backends::SdlGl
