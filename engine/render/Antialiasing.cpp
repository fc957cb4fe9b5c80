/*
 * Chooses the smoothing method by looking for known software rasteriser names in the lower-cased
 * renderer string; a string that matches none gets multisampling.
 */
#include "engine/render/Antialiasing.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {

namespace {

// Lower-case pieces of the GL_RENDERER strings of the rasterisers that draw on the CPU.
constexpr std::array<std::string_view, 7> SOFTWARE_RENDERER_NAMES{
    "llvmpipe", "softpipe", "swiftshader", "software rasterizer", "software renderer", "gdi generic", "swrast",
};

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    // Going through unsigned char matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return lowered;
}

} // namespace

bool Antialiasing::IsSoftwareRenderer(std::string_view glRenderer) {
    const std::string lowered = Lowered(glRenderer);
    // A name may sit anywhere in the string, so "LLVMpipe (256 bits)" still matches.
    return std::any_of(SOFTWARE_RENDERER_NAMES.begin(), SOFTWARE_RENDERER_NAMES.end(),
                       [&](std::string_view name) { return lowered.find(name) != std::string::npos; });
}

Antialiasing Antialiasing::ForRenderer(std::string_view glRenderer) {
    return IsSoftwareRenderer(glRenderer) ? EdgeFiltered() : Multisampled(HARDWARE_SAMPLES);
}

std::string Antialiasing::Describe() const {
    // The edge filter's sample count is 0, which would otherwise read "0x MSAA".
    if (method == Method::EdgeFilter) {
        return "FXAA, no multisampling (software rasteriser)";
    }
    return std::to_string(samples) + "x MSAA";
}

} // namespace Engine
