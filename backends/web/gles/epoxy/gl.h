// The desktop passes include libepoxy's header; in the browser the same calls are WebGL2's,
// declared by emscripten's OpenGL ES 3.0 header. This folder is on the web build's include path
// only, so the shared passes compile unchanged.
#pragma once

#include <GLES3/gl3.h>

// OpenGL ES names the depth clear by its float form only.
inline void glClearDepth(double depth) {
    glClearDepthf(static_cast<GLfloat>(depth));
}
