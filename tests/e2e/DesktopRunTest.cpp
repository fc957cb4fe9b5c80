// Whole runs of the desktop runner: a small scene drawn offscreen and checked pixel by pixel
// where the main camera projects its objects, and the refusal to start without a display.
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtx/quaternion.hpp>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "backends/sdl_gl/DesktopApp.h"
#include "backends/sdl_gl/RgbaImage.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace {

using Backends::SdlGl::DesktopApp;
using Backends::SdlGl::DesktopOptions;
using Backends::SdlGl::RgbaImage;

std::shared_ptr<Engine::Material> MakeMaterial(const char* shader, Engine::Color color) {
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetMainColor(color);
    return material;
}

Engine::SceneObject* AddShape(const char* name, Engine::MeshShape shape, glm::vec3 position,
                              const std::shared_ptr<Engine::Material>& material, Engine::SceneObject* parent = nullptr) {
    auto* object = Engine::SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = shape;
    renderer->SetMaterial(material);
    return object;
}

// Where the checks look, in screen pixels, and what the scene put there.
struct Probe {
    const char* what;
    glm::vec2 screen;
    Engine::Color expected; // the dominant channel is what the check compares
};

Engine::SceneObject* AddLabel(const char* text, const Engine::Rect& rect, float alpha) {
    auto* object = Engine::SceneObject::CreateUI("Label");
    auto* transform = object->GetRectTransform();
    transform->SetAnchorMin({0.f, 0.f});
    transform->SetAnchorMax({0.f, 0.f});
    transform->SetPivot({0.f, 0.f});
    transform->SetAnchoredPosition({rect.x, rect.y});
    transform->SetSizeDelta({rect.width, rect.height});
    object->AddComponent<Engine::CanvasGroup>()->SetAlpha(alpha);
    object->AddComponent<Engine::Label>()->SetText(text);
    return object;
}

// A few rolling-cube-like pieces (rounded frames, path faces on top), a sphere standing in for the
// character, a light, a sky and two labels (one hidden by its canvas group).
std::vector<Probe> BuildScene() {
    auto* cameraObject = Engine::SceneObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->isMain = true;
    camera->GetTransform().SetPosition({1.5f, 7.f, -3.5f});
    camera->GetTransform().LookAt({1.5f, 0.f, 1.f});

    auto* sun = Engine::SceneObject::Create("Sun");
    sun->AddComponent<Engine::Light>();
    sun->GetTransform().LookAt(glm::vec3(0.3f, -1.f, 0.6f));

    auto& settings = Engine::RenderSettings::Active();
    settings.skybox = std::make_shared<Engine::Material>("Skybox");
    settings.skyTopColor = {0.2f, 0.3f, 0.8f};
    settings.skyHorizonColor = {0.3f, 0.4f, 0.9f};

    const auto frame = MakeMaterial("Standard", {0.95f, 0.95f, 0.9f});
    const auto path = MakeMaterial("Path", {0.1f, 0.7f, 0.2f});
    path->SetFloat("pathPattern", 1.f);
    const auto character = MakeMaterial("Standard", {0.9f, 0.15f, 0.1f});

    std::vector<Probe> probes;
    const glm::quat faceUp = glm::rotation(glm::vec3(0.f, 0.f, -1.f), glm::vec3(0.f, 1.f, 0.f));
    for (const glm::vec3 cell : {glm::vec3(0.5f, 0.5f, 0.5f), glm::vec3(1.5f, 0.5f, 0.5f), glm::vec3(2.5f, 0.5f, 1.5f)}) {
        auto* cube = AddShape("Cube", Engine::MeshShape::RoundedCube, cell, frame);
        auto* top = AddShape("TopFace", Engine::MeshShape::Quad, {0.f, 0.501f, 0.f}, path, cube);
        top->GetTransform().SetLocalRotation(faceUp);
        top->GetTransform().SetLocalScale(glm::vec3(0.86f));
        // Beside the path, on the frame's flat top.
        probes.push_back({"cube frame", camera->WorldToScreenPoint(cell + glm::vec3(0.46f, 0.5f, 0.f)), frame->GetMainColor()});
        probes.push_back({"path face", camera->WorldToScreenPoint(cell + glm::vec3(0.f, 0.5f, 0.f)), path->GetMainColor()});
    }
    const glm::vec3 head(1.5f, 1.6f, 1.5f);
    AddShape("Character", Engine::MeshShape::Sphere, head, character)->GetTransform().SetLocalScale(glm::vec3(0.8f));
    probes.push_back({"character", camera->WorldToScreenPoint(head), character->GetMainColor()});
    probes.push_back({"sky", {20.f, 940.f}, settings.skyTopColor});

    AddLabel("<color=#ff2020>Red</color> text", {20.f, 20.f, 500.f, 80.f}, 1.f);
    AddLabel("<color=#ffff00>Hidden</color>", {20.f, 120.f, 500.f, 80.f}, 0.f);
    return probes;
}

std::optional<RgbaImage> LoadPng(const std::string& path) {
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!pixels) {
        return std::nullopt;
    }
    RgbaImage image{width, height, std::vector<uint8_t>(pixels, pixels + size_t(width) * size_t(height) * 4)};
    stbi_image_free(pixels);
    return image;
}

int Dominant(float r, float g, float b) {
    return r >= g && r >= b ? 0 : (g >= b ? 1 : 2);
}

// Pixels of the picture's `rows` (from the top) whose colour is close to `color`.
int CountNear(const RgbaImage& image, int fromRow, int toRow, RgbaImage::Pixel color) {
    int count = 0;
    for (int y = fromRow; y < toRow; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const RgbaImage::Pixel p = image.At(x, y);
            if (std::abs(p[0] - color[0]) < 40 && std::abs(p[1] - color[1]) < 40 && std::abs(p[2] - color[2]) < 40) {
                ++count;
            }
        }
    }
    return count;
}

class DesktopRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        _dir = std::filesystem::temp_directory_path() / ("quillmoor-desktop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    std::filesystem::path _dir;
};

TEST_F(DesktopRunTest, DrawsTheSceneWhereTheMainCameraProjectsIt) {
    DesktopOptions options;
    options.frames = 3;
    options.frameTime = 1.f / 60.f;
    options.screenshotPath = (_dir / "scene.png").string();
    std::vector<Probe> probes;
    const int code = DesktopApp(options).Run([&](Engine::Runtime&) { probes = BuildScene(); });
    if (code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(code, DesktopApp::EXIT_OK);
    const auto image = LoadPng(options.screenshotPath);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);

    const RgbaImage::Pixel sky = image->AtScreenPoint(probes.back().screen);
    for (const Probe& probe : probes) {
        const RgbaImage::Pixel p = image->AtScreenPoint(probe.screen);
        SCOPED_TRACE(std::string(probe.what) + " at " + std::to_string(int(probe.screen.x)) + "," +
                     std::to_string(int(probe.screen.y)) + ": rgb " + std::to_string(p[0]) + " " +
                     std::to_string(p[1]) + " " + std::to_string(p[2]));
        const Engine::Color& e = probe.expected;
        const bool neutral = std::abs(e.r - e.g) < 0.1f && std::abs(e.g - e.b) < 0.1f;
        if (neutral) {
            // The white frame: brighter than the blue sky in every channel but blue.
            EXPECT_GT(p[0], sky[0] + 60);
            EXPECT_GT(p[1], sky[1] + 60);
        } else {
            EXPECT_EQ(Dominant(p[0], p[1], p[2]), Dominant(e.r, e.g, e.b));
        }
        if (&probe != &probes.back()) {
            EXPECT_NE(p, sky);
        }
    }
    // The red words of the first label are drawn; the hidden label's yellow is not.
    EXPECT_GT(CountNear(*image, 960 - 100, 960 - 20, {255, 32, 32, 255}), 50);
    EXPECT_EQ(CountNear(*image, 960 - 200, 960 - 120, {255, 255, 0, 255}), 0);
}

// Puts an environment variable back as it was when the test ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

TEST_F(DesktopRunTest, WithoutADisplaySaysHowToRunAndExitsWithTwo) {
    // An X display that does not exist, asked for by name, so the result is the same anywhere.
    ScopedEnv driver("SDL_VIDEODRIVER", "x11");
    ScopedEnv display("DISPLAY", ":87");
    DesktopOptions options;
    options.frames = 1;
    bool booted = false;
    ::testing::internal::CaptureStderr();
    const int code = DesktopApp(options).Run([&](Engine::Runtime&) { booted = true; });
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, DesktopApp::EXIT_NO_DISPLAY);
    EXPECT_FALSE(booted);
    EXPECT_NE(error.find("no display could be opened"), std::string::npos) << error;
    EXPECT_NE(error.find("--headless"), std::string::npos) << error;
    EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
}

} // namespace
