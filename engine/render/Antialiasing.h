// How the renderer smooths edges, chosen from the OpenGL renderer's name: multisampling on a GPU,
// where the extra samples are nearly free, and on a software rasteriser, which pays for every
// sample on the CPU, one sample per pixel with a screen-space edge filter (FXAA) instead.
#pragma once

#include <string>
#include <string_view>

namespace Engine {

struct Antialiasing {
    enum class Method {
        Multisample, // `samples` samples per pixel, resolved at the end of the frame
        EdgeFilter,  // one sample per pixel, then an FXAA pass over the finished frame
    };

    /// Samples per pixel on a hardware renderer.
    static constexpr int HARDWARE_SAMPLES = 4;

    Method method = Method::Multisample; // default multisampling
    int samples = HARDWARE_SAMPLES;      // samples per pixel; 0 (single-sampled) with the edge filter

    static Antialiasing Multisampled(int samples) { return Antialiasing{Method::Multisample, samples}; }
    static Antialiasing EdgeFiltered() { return Antialiasing{Method::EdgeFilter, 0}; }
    /// The choice for the renderer `glRenderer` names (the GL_RENDERER string).
    static Antialiasing ForRenderer(std::string_view glRenderer);
    /// Whether `glRenderer` names a rasteriser that runs on the CPU (llvmpipe, softpipe,
    /// SwiftShader, Apple's and Windows' software renderers).
    static bool IsSoftwareRenderer(std::string_view glRenderer);
    /// "4x MSAA" or "FXAA, no multisampling (software rasteriser)", for --stats.
    std::string Describe() const;
};

} // namespace Engine
