/*
 * Copies a render target's pixels into a PNG without alpha, and builds file names from the clock
 * and frame number.
 */
#include "backends/sdl_gl/Screenshot.h"

#include <ctime>
#include <vector>

#include <stb/stb_image_write.h>

namespace Backends::SdlGl {

bool Screenshot::Save(const RenderTarget& target, const std::string& path, std::string& error) {
    const Engine::RgbaImage image = target.ReadPixels();
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(image.width) * size_t(image.height) * 3);
    // Copies three bytes of every four, so 10 20 30 255 becomes 10 20 30; the bound ignores an
    // incomplete last pixel.
    for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        rgb.insert(rgb.end(), {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 3, rgb.data(), image.width * 3)) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

std::string Screenshot::NameForKey(int64_t frame) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // The frame number keeps apart shots of different frames taken within one second.
    return "quillmoor-" + std::string(stamp) + "-f" + std::to_string(frame) + ".png";
}

} // namespace Backends::SdlGl
