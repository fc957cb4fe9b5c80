/*
 * Checks how a renderer name selects the antialiasing method. A table of names is run through both
 * the software test and the full choice, so the two must agree: software renderers get the edge
 * filter with no samples, others get multisampling. The remaining tests cover letter case and the
 * descriptive text.
 */
#include <gtest/gtest.h>

#include "engine/render/Antialiasing.h"

namespace {

using Engine::Antialiasing;

struct RendererCase {
    const char* glRenderer;
    bool software;
};

// GL_RENDERER strings as the drivers report them.
constexpr RendererCase RENDERERS[] = {
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
    {"softpipe", true},
    {"Google SwiftShader", true},
    {"Apple Software Renderer", true},
    {"Software Rasterizer", true},
    {"GDI Generic", true},
    {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
    {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
    {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
    {"", false},
};

TEST(AntialiasingTest, SoftwareRasterisersGetTheEdgeFilterAndGpusMultisampling) {
    for (const RendererCase& c : RENDERERS) {
        SCOPED_TRACE(c.glRenderer);
        const Antialiasing chosen = Antialiasing::ForRenderer(c.glRenderer);
        // Matching on "LLVM" alone would be wrong: the Radeon row contains it and is still
        // hardware, while the llvmpipe row is software.
        EXPECT_EQ(Antialiasing::IsSoftwareRenderer(c.glRenderer), c.software);
        if (c.software) {
            EXPECT_EQ(chosen.method, Antialiasing::Method::EdgeFilter);
            EXPECT_EQ(chosen.samples, 0);
        } else {
            EXPECT_EQ(chosen.method, Antialiasing::Method::Multisample);
            EXPECT_EQ(chosen.samples, Antialiasing::HARDWARE_SAMPLES);
        }
    }
}

TEST(AntialiasingTest, MatchesTheRendererNameWhateverItsCase) {
    EXPECT_TRUE(Antialiasing::IsSoftwareRenderer("LLVMPIPE"));
    // The telling word stands at the end here, so the match cannot be tied to the start of the
    // name.
    EXPECT_TRUE(Antialiasing::IsSoftwareRenderer("Gallium 0.4 on SWRAST"));
}

TEST(AntialiasingTest, DescribesTheChoiceForTheStatsLine) {
    // The text is compared exactly, so a change of wording in Describe has to be made here too.
    EXPECT_EQ(Antialiasing::ForRenderer("llvmpipe").Describe(), "FXAA, no multisampling (software rasteriser)");
    EXPECT_EQ(Antialiasing::ForRenderer("NVIDIA GeForce RTX 3060").Describe(), "4x MSAA");
}

} // namespace
