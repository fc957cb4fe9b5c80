/*
 * Builds sprites from raw RGBA bytes or a PNG and reads single pixels back as float colours. Both
 * routes end in FromPixels, whose size check lets PixelAt index the buffer after only a bounds
 * test.
 */
#include "engine/render/Sprite.h"

#if QUILLMOOR_PNG_SPRITES
#include <stb/stb_image.h>
#endif

#include "engine/core/Logger.h"

namespace Engine {

Sprite::Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : _name(std::move(name)), _width(width), _height(height), _rgba(std::move(rgba)) {}

std::shared_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba) {
    // Widening to size_t before multiplying keeps large dimensions from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<Sprite>(new Sprite(std::move(name), width, height, std::move(rgba)));
}

std::shared_ptr<Sprite> Sprite::LoadPng(const std::string& path) {
#if QUILLMOOR_PNG_SPRITES
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 forces four channels whatever the file holds; `channels` only receives the
    // file's own count.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) {
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(data, data + size_t(width) * size_t(height) * 4);
    stbi_image_free(data);
    return FromPixels(path, width, height, std::move(rgba));
#else
    Logger::Error("[Sprite]: " + path + " cannot be read: this build has no PNG decoder (install libstb-dev)");
    return nullptr;
#endif
}

Color Sprite::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return Color::Clear();
    }
    // With width 10, x 3 and y 2 start at byte 92.
    const std::uint8_t* p = &_rgba[(size_t(y) * size_t(_width) + size_t(x)) * 4];
    return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

} // namespace Engine
