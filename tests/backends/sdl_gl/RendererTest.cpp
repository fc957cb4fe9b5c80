#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Antialiasing.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SurfaceStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterials.h"

#include "backends/sdl_gl/Renderer.h"
#include "backends/sdl_gl/Window.h"

#include "tests/support/EngineHost.h"
#include "tests/support/LeakCheckPause.h"

namespace {

using Backends::SdlGl::FontAtlas;
using Backends::SdlGl::Renderer;
using Engine::Antialiasing;
using Engine::Color;
using Engine::SceneObject;

constexpr glm::ivec2 FRAME(96, 96);

struct Rgb {
    int r, g, b;
};

// Frames of small scenes drawn by the renderer on a hidden window (SDL's offscreen driver in
// the suite), read back pixel by pixel.
class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        _window = Backends::SdlGl::Window::Open({}, error);
        if (!_window) {
            GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine: " << error;
        }
        Engine::Screen::SetSize(FRAME.x, FRAME.y);
        _camera = SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
        _camera->isMain = true;
        _camera->clearColor = MAGENTA;
        _camera->GetTransform().SetPosition({0.f, 0.f, -5.f});
        _camera->GetTransform().LookAt({0.f, 0.f, 0.f});
        Engine::RenderSettings& settings = Engine::RenderSettings::Active();
        settings.fog = false;
        settings.ambientLight = Color{0.f, 0.f, 0.f};
    }

    static std::shared_ptr<Engine::Material> MaterialOf(const char* shader, Color color) {
        auto material = std::make_shared<Engine::Material>(shader);
        material->SetMainColor(color);
        return material;
    }

    /// A unit quad facing the camera at `centre`, `size` units across, turned `degrees` about z.
    static SceneObject* AddQuad(glm::vec3 centre, float size, std::shared_ptr<Engine::Material> material,
                                float degrees = 0.f) {
        SceneObject* quad = SceneObject::Create("Quad");
        quad->GetTransform().SetPosition(centre);
        quad->GetTransform().SetLocalScale(glm::vec3(size));
        quad->GetTransform().SetLocalEulerAngles({0.f, 0.f, degrees});
        auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
        renderer->mesh.shape = Engine::MeshShape::Quad;
        renderer->SetMaterial(std::move(material));
        return quad;
    }

    static void AddLight(Engine::LightType type, glm::vec3 position, glm::vec3 lookAt, Color color) {
        auto* light = SceneObject::Create("Light")->AddComponent<Engine::Light>();
        light->type = type;
        light->color = color;
        light->GetTransform().SetPosition(position);
        light->GetTransform().LookAt(lookAt);
    }

    /// Steps the scene once and draws it with `antialiasing` at `frame` pixels (the screen's
    /// size); the frame's pixels, top row first.
    Engine::RgbaImage Draw(Antialiasing antialiasing, glm::ivec2 frame = FRAME) {
        _host.Step();
        std::string error;
        Renderer renderer(FontAtlas::Load(FontAtlas::DEFAULT_FONT, error), antialiasing);
        renderer.Render(_host.Runtime(), frame);
        return renderer.Target().ReadPixels();
    }

    /// The pixel where `world` lands on screen.
    Rgb At(const Engine::RgbaImage& image, glm::vec3 world) const {
        const glm::vec3 screen = _camera->WorldToScreenPoint(world);
        const int x = int(screen.x);
        const int y = image.height - 1 - int(screen.y);
        const uint8_t* p = image.pixels.data() + (size_t(y) * size_t(image.width) + size_t(x)) * 4;
        return {p[0], p[1], p[2]};
    }

    static constexpr Color MAGENTA{1.f, 0.f, 1.f};

    // Declared first, so it covers the whole test, the GL context's creation and end included.
    Testing::LeakCheckPause _leakCheckPause;
    Testing::EngineHost _host;
    std::unique_ptr<Backends::SdlGl::Window> _window;
    Engine::Camera* _camera = nullptr;
};

void ExpectNear(Rgb actual, Rgb expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

TEST_F(RendererTest, TheSkyFillsWhatOpaqueSurfacesLeaveAndShowsThroughTransparentOnes) {
    Engine::RenderSettings& settings = Engine::RenderSettings::Active();
    settings.skybox = std::make_shared<Engine::Material>("Skybox");
    const Color sky{0.2f, 0.6f, 0.4f};
    settings.skyTopColor = settings.skyHorizonColor = settings.skyBottomColor = sky;
    const glm::vec3 left(-1.6f, 0.f, 0.f);
    const glm::vec3 right(1.6f, 0.f, 0.f);
    AddQuad(left, 1.2f, MaterialOf(Engine::SurfaceStyle::UNLIT_SHADER, {1.f, 0.f, 0.f}));
    AddQuad(right, 1.2f, MaterialOf(Engine::SurfaceStyle::UNLIT_SHADER, {0.f, 0.f, 1.f, 0.5f}));
    for (const Antialiasing antialiasing : {Antialiasing::EdgeFiltered(), Antialiasing::Multisampled(4)}) {
        SCOPED_TRACE(antialiasing.Describe());
        const Engine::RgbaImage image = Draw(antialiasing);
        ExpectNear(At(image, {0.f, 0.f, 0.f}), {51, 153, 102}, 2, "the sky between the quads");
        ExpectNear(At(image, {0.f, 2.f, 0.f}), {51, 153, 102}, 2, "the sky above them");
        ExpectNear(At(image, left), {255, 0, 0}, 2, "the opaque quad, not painted over by the sky");
        ExpectNear(At(image, right), {25, 76, 178}, 3, "half blue, half the sky behind");
    }
}

// Lights of both kinds, in either order in the scene, add up on a white surface facing the camera.
struct LightCase {
    const char* what;
    bool pointFirst;
    glm::vec3 sunFrom; // the sun shines from here toward the origin
    glm::vec3 lampAt;  // a red point light of range 10
    Rgb expected;
};

// Test names carry the case's words rather than its bytes (which hold addresses).
void PrintTo(const LightCase& c, std::ostream* os) {
    *os << c.what;
}

class RendererLightTest : public RendererTest, public ::testing::WithParamInterface<LightCase> {};

TEST_P(RendererLightTest, DirectionalAndPointLightsAddUpInAnyOrder) {
    const LightCase& c = GetParam();
    auto addLamp = [&] { AddLight(Engine::LightType::Point, c.lampAt, {0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}); };
    if (c.pointFirst) {
        addLamp();
    }
    AddLight(Engine::LightType::Directional, c.sunFrom, {0.f, 0.f, 0.f}, Color::White());
    if (!c.pointFirst) {
        addLamp();
    }
    AddQuad({0.f, 0.f, 0.f}, 2.f, MaterialOf("Standard", Color::White()));
    ExpectNear(At(Draw(Antialiasing::EdgeFiltered()), {0.f, 0.f, 0.f}), c.expected, 12, c.what);
}

INSTANTIATE_TEST_SUITE_P(
    Lights, RendererLightTest,
    ::testing::Values(
        LightCase{
            "a sun behind the quad and a red lamp out of reach", false, {0.f, 0.f, 5.f}, {0.f, 0.f, -20.f}, {0, 0, 0}},
        LightCase{"a sun behind the quad, a red lamp before it", false, {0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}, {225, 0, 0}},
        LightCase{"the same with the lamp listed first", true, {0.f, 0.f, 5.f}, {0.f, 0.f, -1.f}, {225, 0, 0}},
        LightCase{"a sun in front and the lamp", true, {0.f, 0.f, -5.f}, {0.f, 0.f, -1.f}, {254, 246, 246}}));

// The edge filter blends across a slanted edge, on both of its sides, and leaves every pixel away
// from edges as drawn. Both sides matter: a filter that smooths only the pixels of the quad (or
// only those of the background around it) leaves half of every stair step standing. The quad is
// opaque (it writes depth) or transparent (it does not), over the clear colour or a one-coloured
// sky, in the frame's middle or running out over its corner of a frame of odd size, so that a
// filter that spares the background, judged by depth or by anything else, is caught wherever it
// misses an edge. The filtered frame is opaque throughout, and the same as when a black veil
// covers the whole background.
struct EdgeCase {
    const char* what;
    bool sky;         // a black sky behind the quad, else the camera's black clear colour
    float alpha;      // of the white quad; below 1 makes it a transparent surface
    glm::vec3 centre; // of the quad
    glm::ivec2 frame;
};

void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.what;
}

class RendererEdgeTest : public RendererTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RendererEdgeTest, TheEdgeFilterSoftensEdgesOnBothSidesAndKeepsFlatAreas) {
    const EdgeCase& c = GetParam();
    Engine::Screen::SetSize(c.frame.x, c.frame.y);
    _camera->clearColor = Color{0.f, 0.f, 0.f};
    if (c.sky) {
        Engine::RenderSettings& settings = Engine::RenderSettings::Active();
        settings.skybox = std::make_shared<Engine::Material>("Skybox");
        settings.skyTopColor = settings.skyHorizonColor = settings.skyBottomColor = Color{0.f, 0.f, 0.f};
    }
    AddQuad(c.centre, 3.f, MaterialOf(Engine::SurfaceStyle::UNLIT_SHADER, {1.f, 1.f, 1.f, c.alpha}), 20.f);
    const Engine::RgbaImage drawn = Draw(Antialiasing::Multisampled(0), c.frame);
    const Engine::RgbaImage filtered = Draw(Antialiasing::EdgeFiltered(), c.frame);
    auto channel = [](const Engine::RgbaImage& image, int x, int y, int which) {
        return int(image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 4 + size_t(which)]);
    };
    auto red = [&](const Engine::RgbaImage& image, int x, int y) { return channel(image, x, y, 0); };
    int quad = 0; // the quad's red, the brightest in the frame as drawn
    for (int y = 0; y < c.frame.y; ++y) {
        for (int x = 0; x < c.frame.x; ++x) {
            quad = std::max(quad, red(drawn, x, y));
        }
    }
    int flatPixels = 0;
    int flatChanged = 0;
    int blendedDrawn = 0;
    int seeThrough = 0;
    int edgePixels[2] = {0, 0}; // drawn black, drawn white, next to a pixel of the other colour
    int edgeBlended[2] = {0, 0};
    for (int y = 1; y + 1 < c.frame.y; ++y) {
        for (int x = 1; x + 1 < c.frame.x; ++x) {
            bool flat = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    flat = flat && red(drawn, x + dx, y + dy) == red(drawn, x, y);
                }
            }
            const bool blended = red(filtered, x, y) != 0 && red(filtered, x, y) != quad;
            const int side = red(drawn, x, y) == quad;
            flatPixels += flat;
            flatChanged += flat && red(filtered, x, y) != red(drawn, x, y);
            blendedDrawn += red(drawn, x, y) != 0 && red(drawn, x, y) != quad;
            seeThrough += channel(filtered, x, y, 3) != 255;
            edgePixels[side] += !flat;
            edgeBlended[side] += !flat && blended;
        }
    }
    EXPECT_GT(flatPixels, c.frame.x * c.frame.y / 2);
    EXPECT_GT(edgePixels[0] + edgePixels[1], c.frame.y) << "the edge crosses the frame";
    EXPECT_EQ(flatChanged, 0) << "pixels away from the edge are copied as drawn";
    EXPECT_EQ(blendedDrawn, 0) << "one sample per pixel draws only the background and the quad";
    EXPECT_EQ(seeThrough, 0) << "the filtered frame is opaque, the background too";
    EXPECT_GT(edgeBlended[0], edgePixels[0] / 2) << "background pixels at the edge take some of the quad";
    EXPECT_GT(edgeBlended[1], edgePixels[1] / 2) << "quad pixels at the edge take some of the background";

    // A black veil behind the quad over the whole frame leaves every colour as it was and no
    // background showing untouched: the filter covers the whole frame and finds the same edges.
    AddQuad({0.f, 0.f, 2.f}, 20.f, MaterialOf(Engine::SurfaceStyle::UNLIT_SHADER, {0.f, 0.f, 0.f, 0.5f}));
    const Engine::RgbaImage veiled = Draw(Antialiasing::EdgeFiltered(), c.frame);
    int differing = 0;
    for (size_t i = 0; i < filtered.pixels.size(); i += 4) {
        differing += !std::equal(&filtered.pixels[i], &filtered.pixels[i + 3], &veiled.pixels[i]);
    }
    EXPECT_EQ(differing, 0) << "pixels filtered otherwise with the whole frame covered";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, RendererEdgeTest,
    ::testing::Values(
        EdgeCase{"an opaque quad over the clear colour", false, 1.f, {0.f, 0.f, 0.f}, FRAME},
        EdgeCase{"an opaque quad over the sky", true, 1.f, {0.f, 0.f, 0.f}, FRAME},
        EdgeCase{"a transparent quad over the clear colour", false, 0.8f, {0.f, 0.f, 0.f}, FRAME},
        EdgeCase{"a transparent quad over the sky", true, 0.8f, {0.f, 0.f, 0.f}, FRAME},
        EdgeCase{"an opaque quad out over the corner of an odd frame", true, 1.f, {1.4f, 1.3f, 0.f}, {93, 85}},
        EdgeCase{
            "a transparent quad out over the corner of an odd frame", false, 0.8f, {-1.4f, -1.3f, 0.f}, {93, 85}}));

// A blur image, over the whole frame or over most of it, shows the frame behind it as a
// Gaussian of a third of the blur's size would: the white corner of a black frame stays flat
// white and black away from its edges, and each edge becomes a smooth ramp of the Gaussian's
// width centred where the edge was drawn, along the frame and up it alike; whether the frame is
// multisampled (and resolved into a copy for the blur) or single-sampled (read as it is).
struct BlurCase {
    const char* what;
    float inset; // pixels of the frame the blur image leaves uncovered on every side
};

void PrintTo(const BlurCase& c, std::ostream* os) {
    *os << c.what;
}

class RendererBlurTest : public RendererTest, public ::testing::WithParamInterface<BlurCase> {
protected:
    /// The red channel at `x` pixels from the left and `y` from the bottom.
    static int RedAt(const Engine::RgbaImage& image, int x, int y) {
        return image.pixels[(size_t(image.height - 1 - y) * size_t(image.width) + size_t(x)) * 4];
    }
};

TEST_P(RendererBlurTest, ABlurImageShowsTheFrameBehindItBlurredInPlace) {
    const BlurCase& c = GetParam();
    constexpr float BLUR = 24.f;
    constexpr float SIGMA = BLUR / 3.f;
    _camera->clearColor = Color{0.f, 0.f, 0.f};
    // White over everything below and left of the world's origin (as the camera sees it).
    AddQuad({-5.f, -5.f, 0.f}, 10.f, MaterialOf(Engine::SurfaceStyle::UNLIT_SHADER, Color::White()));
    SceneObject* canvas = SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    SceneObject* glass = SceneObject::CreateUI("Glass", canvas);
    glass->GetRectTransform()->StretchToParent();
    glass->GetRectTransform()->SetOffsetMin(glm::vec2(c.inset));
    glass->GetRectTransform()->SetOffsetMax(glm::vec2(-c.inset));
    auto* glassImage = glass->AddComponent<Engine::Image>();
    glassImage->SetMaterial(Engine::UiMaterials::Blur(BLUR));
    glassImage->SetColor(Color{1.f, 1.f, 1.f, 0.f});

    // Where the corner's edges are on screen (pixels from the left and the bottom) and which way
    // the white lies from them.
    const glm::vec3 corner = _camera->WorldToScreenPoint({0.f, 0.f, 0.f});
    const glm::vec3 inside = _camera->WorldToScreenPoint({-1.f, -1.f, 0.f});
    const glm::vec2 into(inside.x > corner.x ? 1.f : -1.f, inside.y > corner.y ? 1.f : -1.f);
    // 30 pixels (nearly four standard deviations) into the white past the other edge.
    const int row = int(corner.y + into.y * 30.f);
    const int column = int(corner.x + into.x * 30.f);
    const int first = int(c.inset) + 1;
    const int last = FRAME.x - 2 - int(c.inset);
    // A Gaussian-blurred step: the share of white at `depth` pixels into the white side.
    auto expected = [](float depth) { return 255.f * 0.5f * std::erfc(-depth / (SIGMA * std::sqrt(2.f))); };

    for (const Antialiasing antialiasing : {Antialiasing::EdgeFiltered(), Antialiasing::Multisampled(4)}) {
        SCOPED_TRACE(antialiasing.Describe());
        const Engine::RgbaImage image = Draw(antialiasing);
        for (const bool alongRow : {true, false}) {
            SCOPED_TRACE(alongRow ? "across the upright edge" : "across the level edge");
            float worst = 0.f;
            int worstAt = 0;
            int ramp = 0;
            int steepest = 0;
            for (int i = first; i <= last; ++i) {
                const int red = alongRow ? RedAt(image, i, row) : RedAt(image, column, i);
                const int next = alongRow ? RedAt(image, i + 1, row) : RedAt(image, column, i + 1);
                const float depth = (float(i) + 0.5f - (alongRow ? corner.x : corner.y)) * (alongRow ? into.x : into.y);
                if (std::abs(float(red) - expected(depth)) > worst) {
                    worst = std::abs(float(red) - expected(depth));
                    worstAt = i;
                }
                ramp += red > 25 && red < 230;
                steepest = std::max(steepest, std::abs(next - red));
                if (std::abs(depth) > 3.5f * SIGMA) {
                    EXPECT_NEAR(red, depth > 0.f ? 255 : 0, 1)
                        << "flat " << (depth > 0.f ? "white" : "black") << " at " << i;
                }
            }
            EXPECT_LE(worst, 6.f) << "the blurred edge is off the Gaussian's at pixel " << worstAt;
            // From a tenth to nine tenths of the way up a Gaussian's step is 2.56 sigma.
            EXPECT_NEAR(ramp, 2.56f * SIGMA, 4.f) << "pixels on the ramp";
            EXPECT_LE(steepest, 16) << "the ramp rises smoothly, without steps";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blur, RendererBlurTest,
                         ::testing::Values(BlurCase{"over the whole frame", 0.f}, BlurCase{"inset", 6.f}));

} // namespace
