// Writes pictures as PNG files (opaque RGB; the frame's alpha means nothing on screen) and
// names the ones taken with F12.
#pragma once

#include <cstdint>
#include <string>

#include "backends/sdl_gl/RgbaImage.h"

namespace Backends::SdlGl {

class Screenshot {
public:
    /// False, with `error` set, when the file cannot be written.
    static bool WritePng(const RgbaImage& image, const std::string& path, std::string& error);
    /// "quillmoor-YYYYMMDD-HHMMSS-fFRAME.png" in the working directory, from local time.
    static std::string NameForKey(int64_t frame);
};

} // namespace Backends::SdlGl
