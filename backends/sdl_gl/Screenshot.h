// Saves the frame in a render target as a PNG file (opaque RGB; the frame's alpha means nothing
// on screen) and names the ones taken with F12.
#pragma once

#include <cstdint>
#include <string>

#include "backends/sdl_gl/RenderTarget.h"

namespace Backends::SdlGl {

class Screenshot {
public:
    /// Reads the target's resolved frame and writes it to `path`; false, with `error` set, when
    /// the file cannot be written.
    static bool Save(const RenderTarget& target, const std::string& path, std::string& error);
    /// "quillmoor-YYYYMMDD-HHMMSS-fFRAME.png" in the working directory, from local time.
    static std::string NameForKey(int64_t frame);
};

} // namespace Backends::SdlGl
