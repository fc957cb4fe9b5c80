// An image asset for UI images and sprite renderers: RGBA pixels, 8 bits a channel, rows from the
// top. A sprite comes from a PNG file or from pixels made in code (a shape drawn procedurally).
// The backend uploads it as a texture once and keys it by the sprite's address.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

class Sprite {
public:
    /// `rgba` holds width x height x 4 bytes; a sprite of any other size is refused (null).
    static std::shared_ptr<Sprite> FromPixels(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    /// The PNG at `path`; null when it cannot be read or decoded, or when the build has no PNG
    /// decoder (one error line says so).
    static std::shared_ptr<Sprite> LoadPng(const std::string& path);

    const std::string& GetName() const { return _name; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<std::uint8_t>& Pixels() const { return _rgba; }
    /// The pixel at column `x`, row `y` from the top; transparent black outside the sprite.
    Color PixelAt(int x, int y) const;

private:
    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _rgba;
};

} // namespace Engine
