/*
 * Rasterises a stack of distance functions into a 192 x 192 RGBA sprite. Paint takes four samples
 * in each pixel, runs through the layers from first to last at each sample, and averages the
 * results. Layer order decides the picture: an erasing layer cuts only what was painted before it.
 */
#include "game/ui/icons/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Quillmoor::UI::Icons {

namespace {

/// How much of a sample pixel a shape covers whose distance at the sample is `d` pixels.
float Coverage(float d) {
    // The ramp is one pixel wide and centred on the edge: d = 0 gives 0.5, d = -0.25 gives 0.75,
    // and 0.5 or more gives 0.
    return std::clamp(0.5f - d, 0.f, 1.f);
}

/// Straight-alpha "over": `color` at `alpha` onto `below`.
Engine::Color Over(Engine::Color below, Engine::Color color, float alpha) {
    const float out = alpha + below.a * (1.f - alpha);
    // Nothing above or below; the division by out must not be reached.
    if (out <= 0.f) {
        return Engine::Color::Clear();
    }
    // White at 0.5 over black of alpha 0.5: out is 0.75 and each channel 0.5 / 0.75, about 0.67.
    const auto mix = [&](float top, float bottom) { return (top * alpha + bottom * below.a * (1.f - alpha)) / out; };
    return {mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), out};
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

} // namespace

std::shared_ptr<Engine::Sprite> IconPainter::Paint(std::string name, const std::vector<Layer>& layers) {
    constexpr int size = static_cast<int>(UNITS) * PIXELS_PER_UNIT;
    constexpr float SAMPLES[] = {0.25f, 0.75f};
    std::vector<std::uint8_t> rgba(size_t(size) * size * 4, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
            for (float sx : SAMPLES) {
                for (float sy : SAMPLES) {
                    const glm::vec2 unit = glm::vec2(float(x) + sx, float(y) + sy) / float(PIXELS_PER_UNIT);
                    Engine::Color sample = Engine::Color::Clear();
                    for (const Layer& layer : layers) {
                        // Layers measure in icon units and Coverage in pixels, hence the scaling.
                        const float covered = Coverage(layer.distance(unit) * PIXELS_PER_UNIT);
                        if (layer.erase) {
                            // Only alpha shrinks; the colour left behind counts for less through
                            // the weighting below.
                            sample.a *= 1.f - covered;
                        } else if (covered > 0.f) {
                            sample = Over(sample, layer.color, covered * layer.color.a);
                        }
                    }
                    // Colours are averaged by weight of their alpha, so edges do not darken.
                    r += sample.r * sample.a;
                    g += sample.g * sample.a;
                    b += sample.b * sample.a;
                    a += sample.a;
                }
            }
            std::uint8_t* out = &rgba[(size_t(y) * size + size_t(x)) * 4];
            // The sums carry alpha as weight, so dividing by it restores the plain colour. A fully
            // clear pixel keeps the buffer's zeros.
            if (a > 0.f) {
                out[0] = Byte(r / a);
                out[1] = Byte(g / a);
                out[2] = Byte(b / a);
            }
            // The mean of four samples: two opaque and two clear give 0.5, stored as 128.
            out[3] = Byte(a / 4.f);
        }
    }
    return Engine::Sprite::FromPixels(std::move(name), size, size, std::move(rgba));
}

} // namespace Quillmoor::UI::Icons
