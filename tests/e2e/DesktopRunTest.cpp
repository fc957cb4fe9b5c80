// Whole runs of the desktop runner: the showcase scene drawn offscreen and checked pixel by
// pixel where the main camera projects its objects, and the refusal to start without a display.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "engine/core/LogCapture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/reactive/DisposableBag.h"
#include "engine/reactive/Observables.h"
#include "engine/render/Camera.h"
#include "engine/render/RgbaImage.h"
#include "engine/services/DebugPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UiParticlePlayer.h"

#include "framework/core/managers/Managers.h"
#include "framework/core/ui/manager/UIManager.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/GameRunner.h"
#include "game/components/CRollingCube.h"
#include "game/ui/UIPTutorFinger.h"
#include "game/ui/UiShowcase.h"

#include "backends/sdl_gl/DesktopApp.h"

#include "apps/showcase/ShowcaseScene.h"
#include "tests/support/LeakCheckPause.h"
#include "tests/support/UiCanvas.h"

namespace {

// What the runs allocate is not leak-checked (the GL driver's leftovers cannot be told apart);
// the engine's and framework's own tests check their allocations.
using Testing::LeakCheckPause;

using Backends::SdlGl::DesktopApp;
using Engine::DesktopOptions;
using Engine::RgbaImage;
using Showcase::ShowcaseScene;

// Where a check looks, in screen pixels, and the colour the scene put there.
struct Probe {
    std::string what;
    glm::vec2 screen;
    Engine::Color expected;
};

std::vector<Probe> Project(const ShowcaseScene::Contents& scene) {
    std::vector<Probe> probes;
    for (const auto& landmark : scene.landmarks) {
        probes.push_back({landmark.what, scene.camera->WorldToScreenPoint(landmark.world), landmark.color});
    }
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

// Pixels between two heights (screen pixels from the bottom) whose colour is close to `color`.
int CountNear(const RgbaImage& image, float fromBottom, float toBottom, RgbaImage::Pixel color) {
    int count = 0;
    for (int y = image.height - int(toBottom); y < image.height - int(fromBottom); ++y) {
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
    [[maybe_unused]] const LeakCheckPause pause;
    const int code = DesktopApp(options).Run([&](Engine::Runtime&) { probes = Project(ShowcaseScene::Build()); });
    if (code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(code, DesktopApp::EXIT_OK);
    const auto image = LoadPng(options.screenshotPath);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);
    ASSERT_FALSE(probes.empty());

    const RgbaImage::Pixel sky = image->AtScreenPoint({20.f, 950.f});
    EXPECT_EQ(Dominant(sky[0], sky[1], sky[2]), 2) << "the sky is blue";
    for (const Probe& probe : probes) {
        const RgbaImage::Pixel p = image->AtScreenPoint(probe.screen);
        SCOPED_TRACE(probe.what + " at " + std::to_string(int(probe.screen.x)) + "," +
                     std::to_string(int(probe.screen.y)) + ": rgb " + std::to_string(p[0]) + " " +
                     std::to_string(p[1]) + " " + std::to_string(p[2]));
        ASSERT_TRUE(probe.screen.x > 0.f && probe.screen.x < 540.f && probe.screen.y > 0.f && probe.screen.y < 960.f);
        const Engine::Color& e = probe.expected;
        if (std::abs(e.r - e.b) < 0.1f) {
            // The near-white frame: a bright grey, where the sky is blue.
            EXPECT_LT(std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}), 45);
            EXPECT_GT(std::min({p[0], p[1], p[2]}), 140);
        } else {
            EXPECT_EQ(Dominant(p[0], p[1], p[2]), Dominant(e.r, e.g, e.b));
        }
        EXPECT_NE(p, sky);
    }
    // The title's yellow half is drawn; the label hidden by its canvas group is not.
    const float titleTop = 960.f - ShowcaseScene::TITLE_MARGIN;
    EXPECT_GT(CountNear(*image, titleTop - ShowcaseScene::LABEL_HEIGHT, titleTop, {255, 210, 63, 255}), 100);
    const float hidden = ShowcaseScene::HIDDEN_MARGIN;
    EXPECT_EQ(CountNear(*image, hidden, hidden + ShowcaseScene::LABEL_HEIGHT, {255, 0, 255, 255}), 0);
}

// Where a rectangle of the 1080 x 1920 reference lands on the 540 x 960 window: half of it.
glm::vec2 OnScreen(glm::vec2 reference) {
    return reference * 0.5f;
}

bool Near(RgbaImage::Pixel p, Engine::Color c, int tolerance) {
    return std::abs(p[0] - int(c.r * 255.f)) <= tolerance && std::abs(p[1] - int(c.g * 255.f)) <= tolerance &&
           std::abs(p[2] - int(c.b * 255.f)) <= tolerance;
}

// Pixels of `rect` (reference units) within 40 of `color` in every channel.
int CountNearIn(const RgbaImage& image, Engine::Rect rect, Engine::Color color) {
    int count = 0;
    const glm::vec2 min = OnScreen(rect.Min());
    const glm::vec2 max = OnScreen(rect.Max());
    for (float y = min.y; y < max.y; y += 1.f) {
        for (float x = min.x; x < max.x; x += 1.f) {
            count += Near(image.AtScreenPoint({x, y}), color, 40) ? 1 : 0;
        }
    }
    return count;
}

TEST_F(DesktopRunTest, DrawsTheUiSampleOverTheWorld) {
    using Quillmoor::UI::UiShowcase;
    DesktopOptions options;
    options.frames = 3;
    options.frameTime = 1.f / 60.f;
    options.screenshotPath = (_dir / "ui.png").string();
    [[maybe_unused]] const LeakCheckPause pause;
    const int code = DesktopApp(options).Run([](Engine::Runtime&) {
        ShowcaseScene::Build();
        UiShowcase::Build();
    });
    if (code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(code, DesktopApp::EXIT_OK);
    const auto image = LoadPng(options.screenshotPath);
    ASSERT_TRUE(image);
    auto at = [&](glm::vec2 reference) { return image->AtScreenPoint(OnScreen(reference)); };

    // The button: its plate left of the label, raised above the shadow band, and round corners.
    const Engine::Rect button = UiShowcase::BUTTON;
    EXPECT_TRUE(Near(at({button.x + 60.f, button.Center().y + 9.f}), {164 / 255.f, 225 / 255.f, 0.f}, 12));
    EXPECT_TRUE(Near(at({button.Center().x, button.y + 8.f}), {113 / 255.f, 184 / 255.f, 1 / 255.f}, 12));
    EXPECT_FALSE(Near(at({button.x + 6.f, button.y + 6.f}), {113 / 255.f, 184 / 255.f, 1 / 255.f}, 40))
        << "the corner is cut round";
    EXPECT_GT(CountNearIn(*image, button, UiShowcase::DARK_TEXT), 150) << "the PLAY label";

    // The bar: filled to 40 %, the track beyond.
    const Engine::Rect bar = UiShowcase::BAR;
    EXPECT_TRUE(Near(at({bar.x + bar.width * 0.2f, bar.Center().y}), UiShowcase::BAR_FILL_COLOR, 12));
    EXPECT_TRUE(Near(at({bar.x + bar.width * 0.7f, bar.Center().y}), UiShowcase::BAR_TRACK, 12));
    EXPECT_GT(CountNearIn(*image, UiShowcase::LEVEL_LABEL, UiShowcase::DARK_TEXT), 150) << "the level label";

    // The card: the cubes behind it show through, but blurred: no sharp step between neighbours.
    const Engine::Rect card = UiShowcase::CARD;
    const float row = 900.f;
    int lowest = 255;
    int highest = 0;
    int steepest = 0;
    for (float x = OnScreen({card.x + 60.f, 0.f}).x; x < OnScreen({card.Max().x - 60.f, 0.f}).x; x += 1.f) {
        const RgbaImage::Pixel p = image->AtScreenPoint({x, row * 0.5f});
        const RgbaImage::Pixel next = image->AtScreenPoint({x + 1.f, row * 0.5f});
        lowest = std::min<int>(lowest, p[1]);
        highest = std::max<int>(highest, p[1]);
        steepest = std::max(steepest, std::abs(int(next[1]) - int(p[1])));
    }
    EXPECT_GT(highest - lowest, 20) << "the world shows through the card";
    EXPECT_LT(steepest, 10) << "and it is blurred";
}

// A canvas in screen pixels with a burst of magenta confetti held still in the lower-left corner
// and a black radial wipe at half way over everything.
void BuildWipeOverConfetti() {
    const Testing::UiCanvas canvas;
    auto* confetti =
        canvas.Add("Confetti", Engine::Rect{20.f, 20.f, 100.f, 100.f})->AddComponent<Engine::UiParticlePlayer>();
    Engine::UiParticlePlayer::Settings& settings = confetti->GetSettings();
    settings.minSpeed = settings.maxSpeed = 0.f;
    settings.gravity = 0.f;
    settings.size = 14.f;
    settings.colors = {Engine::Color(1.f, 0.f, 1.f)};
    confetti->Play(40);
    Engine::Image* wipe = canvas.AddImage("Wipe", Engine::Rect{0.f, 0.f, 540.f, 960.f});
    wipe->SetColor(Engine::Color::Black());
    wipe->SetMaterial(Engine::UiMaterials::Transition(0.5f));
}

TEST_F(DesktopRunTest, DrawsUiParticlesAndTheTransitionWipe) {
    DesktopOptions options;
    options.frames = 2;
    options.frameTime = 1.f / 60.f;
    options.screenshotPath = (_dir / "wipe.png").string();
    [[maybe_unused]] const LeakCheckPause pause;
    const int code = DesktopApp(options).Run([](Engine::Runtime&) { BuildWipeOverConfetti(); });
    if (code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(code, DesktopApp::EXIT_OK);
    const auto image = LoadPng(options.screenshotPath);
    ASSERT_TRUE(image);

    EXPECT_TRUE(Near(image->AtScreenPoint({270.f, 480.f}), Engine::Color::Black(), 4)) << "the centre is covered";
    EXPECT_TRUE(Near(image->AtScreenPoint({270.f, 700.f}), Engine::Color::Black(), 4));
    EXPECT_FALSE(Near(image->AtScreenPoint({530.f, 950.f}), Engine::Color::Black(), 30)) << "the corner is not yet";
    int magenta = 0;
    for (float y = 20.f; y < 120.f; y += 1.f) {
        for (float x = 20.f; x < 120.f; x += 1.f) {
            magenta += Near(image->AtScreenPoint({x, y}), Engine::Color(1.f, 0.f, 1.f), 40) ? 1 : 0;
        }
    }
    EXPECT_GT(magenta, 500) << "the confetti";
}

TEST_F(DesktopRunTest, ReportsTheSafeAreaGivenOnTheCommandLine) {
    DesktopOptions options;
    options.frames = 1;
    options.frameTime = 1.f / 60.f;
    options.safeArea = Engine::Rect{0.f, 40.f, 540.f, 880.f};
    Engine::Rect reported;
    [[maybe_unused]] const LeakCheckPause pause;
    const int code = DesktopApp(options).Run([](Engine::Runtime&) {},
                                             [&](Engine::Runtime&, long) { reported = Engine::Screen::SafeArea(); });
    if (code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(code, DesktopApp::EXIT_OK);
    // The offscreen drawable has the window's size: points are pixels.
    EXPECT_EQ(reported, (Engine::Rect{0.f, 40.f, 540.f, 880.f}));
}

// What the last frame of a game run showed of the tutorial, in screen pixels.
struct FingerFrame {
    bool appInitialized = false;
    bool fingerShown = false;
    float fingerScale = 0.f;
    glm::vec2 finger{0.f};
    glm::vec2 cube{0.f};
};

// The game on a fresh data folder, level 1 behind the menu; with `startRound`, a round starts at
// frame ROUND_START_FRAME (the round flow's own start, which the menu's play button gives).
// The run ends 1.2 s later, while the finger rests at full size over the first cube.
struct TutorialRun {
    static constexpr long ROUND_START_FRAME = 150;
    static constexpr long FRAMES = ROUND_START_FRAME + 72;

    int code = 0;
    FingerFrame last;

    TutorialRun(const std::filesystem::path& folder, const std::string& screenshot, bool startRound) {
        DesktopOptions options;
        options.frames = FRAMES;
        options.frameTime = 1.f / 60.f;
        options.screenshotPath = screenshot;
        Quillmoor::AppCore::LaunchOptions game;
        game.dataDir = (folder / "data").string();
        Engine::DisposableBag bag;
        [[maybe_unused]] const LeakCheckPause pause;
        code = DesktopApp(options).Run(
            [&](Engine::Runtime& runtime) {
                Quillmoor::AppCore::GameRunner::Boot(runtime, game);
                if (startRound) {
                    Engine::Observables::EveryUpdate()
                        .Subscribe([](int64_t frame) {
                            if (frame == ROUND_START_FRAME) {
                                Quillmoor::Events::RoundStarted.Execute();
                            }
                        })
                        .AddTo(bag);
                }
            },
            [&](Engine::Runtime&, long) {
                bag.Clear();
                last = Observe();
            });
    }

    static FingerFrame Observe() {
        FingerFrame frame;
        frame.appInitialized = Quillmoor::AppCore::AppCore::AppInitialized().Value();
        auto* ui = Bramblekit::Core::ManagersCore::Managers::Resolve<Bramblekit::Core::UI::Manager::UIManager>();
        auto* finger = ui ? ui->ResolveUIEntity<Quillmoor::UI::UIPTutorFinger>() : nullptr;
        const auto& cubes = Quillmoor::Components::CRollingCube::GetAllComponents();
        if (!finger || cubes.Count() == 0 || !Engine::Camera::Main()) {
            return frame;
        }
        frame.fingerShown = finger->IsOpen.Value();
        frame.fingerScale = finger->Finger().Scale();
        frame.finger = finger->Finger().Rect()->GetWorldRect().Center();
        frame.cube =
            glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(cubes[0]->OffsetTrans->GetTransform().GetPosition()));
        return frame;
    }
};

// Pixels of the square of `half` pixels around `centre` that differ between two pictures by more
// than 60 in some channel.
int CountChanged(const RgbaImage& a, const RgbaImage& b, glm::vec2 centre, float half) {
    int changed = 0;
    for (float y = centre.y - half; y < centre.y + half; y += 1.f) {
        for (float x = centre.x - half; x < centre.x + half; x += 1.f) {
            const RgbaImage::Pixel p = a.AtScreenPoint({x, y});
            const RgbaImage::Pixel q = b.AtScreenPoint({x, y});
            changed += std::abs(p[0] - q[0]) > 60 || std::abs(p[1] - q[1]) > 60 || std::abs(p[2] - q[2]) > 60;
        }
    }
    return changed;
}

// The picture in the README: the tutorial finger over level 1 on a fresh data folder. With
// QUILLMOOR_SCREENSHOT_DIR set, the picture is kept there.
TEST_F(DesktopRunTest, DrawsTheTutorialFingerOverTheFirstCubeOfLevelOne) {
    const char* keep = std::getenv("QUILLMOOR_SCREENSHOT_DIR");
    const std::string withFinger = ((keep ? std::filesystem::path(keep) : _dir) / "tutorial-finger.png").string();
    const TutorialRun tutorial(_dir / "tutorial", withFinger, true);
    if (tutorial.code == DesktopApp::EXIT_NO_DISPLAY) {
        GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
    }
    ASSERT_EQ(tutorial.code, DesktopApp::EXIT_OK);
    const std::string withoutFinger = (_dir / "plain.png").string();
    const TutorialRun plain(_dir / "plain", withoutFinger, false);
    ASSERT_EQ(plain.code, DesktopApp::EXIT_OK);

    ASSERT_TRUE(tutorial.last.appInitialized);
    ASSERT_TRUE(tutorial.last.fingerShown);
    EXPECT_EQ(tutorial.last.fingerScale, 1.f);
    EXPECT_LT(glm::distance(tutorial.last.finger, tutorial.last.cube), 1.f) << "the press ring sits on the cube";
    EXPECT_FALSE(plain.last.fingerShown) << "no round, no finger";

    const auto with = LoadPng(withFinger);
    const auto without = LoadPng(withoutFinger);
    ASSERT_TRUE(with && without);
    // The hand points up at its press point from below; the two runs draw the same level, so
    // what differs around it is the finger.
    const glm::vec2 hand = tutorial.last.finger + glm::vec2(10.f, -55.f);
    EXPECT_GT(CountChanged(*with, *without, hand, 35.f), 2500) << "the hand covers the level";
    EXPECT_GT(CountChanged(*with, *without, tutorial.last.finger, 30.f), 800) << "the press ring";
    EXPECT_EQ(CountChanged(*with, *without, {40.f, 40.f}, 30.f), 0) << "and nothing far from it";
}

TEST_F(DesktopRunTest, TheDefaultWindowKeepsThePhoneShapeAndShowsTheIcon) {
    const struct {
        const char* what;
        std::string icon;
        size_t warnings;
    } cases[] = {
        {"the game's icon", QUILLMOOR_SOURCE_ASSETS "/icons/quillmoor-256.png", 0},
        {"an icon that cannot be read", QUILLMOOR_SOURCE_ASSETS "/icons/none.png", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DesktopOptions options;
        options.frames = 1;
        options.frameTime = 1.f / 60.f;
        options.fitToDisplay = true;
        options.iconPath = c.icon;
        int width = 0;
        int height = 0;
        Engine::LogCapture logs;
        [[maybe_unused]] const LeakCheckPause pause;
        const int code = DesktopApp(options).Run([](Engine::Runtime&) {},
                                                 [&](Engine::Runtime&, long) {
                                                     width = Engine::Screen::Width();
                                                     height = Engine::Screen::Height();
                                                 });
        if (code == DesktopApp::EXIT_NO_DISPLAY) {
            GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
        }
        ASSERT_EQ(code, DesktopApp::EXIT_OK);
        ASSERT_GT(width, 0);
        EXPECT_NEAR(double(height) / width, 960.0 / 540.0, 0.01) << width << " x " << height;
        EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "the window icon cannot be read from"), c.warnings);
    }
}

// Puts an environment variable back as it was when the test ends.
class ScopedEnv {
public:
    /// Sets `name` to `value`, or removes it when `value` is null.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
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
    const struct {
        const char* name;
        const char* driver;
        const char* display;
        const char* why;
    } cases[] = {
        // An X display that does not exist, asked for by name: the same result anywhere.
        {"missing X display", "x11", ":87", "no display could be opened ("},
        // Nothing names a display or a driver.
        {"no display named", nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnv display("DISPLAY", c.display);
        ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
        DesktopOptions options;
        options.frames = 1;
        bool booted = false;
        ::testing::internal::CaptureStderr();
        [[maybe_unused]] const LeakCheckPause pause;
        const int code = DesktopApp(options).Run([&](Engine::Runtime&) { booted = true; });
        const std::string error = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, DesktopApp::EXIT_NO_DISPLAY);
        EXPECT_FALSE(booted);
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_NE(error.find("--headless"), std::string::npos) << error;
        EXPECT_NE(error.find("SDL_VIDEODRIVER=offscreen"), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
}

// Pixels of the window's top-left corner, where the debug panel sits, that are as dark as the
// panel's background.
int DarkPixelsTopLeft(const RgbaImage& image) {
    int count = 0;
    for (float y = 960.f - 150.f; y < 960.f - 30.f; y += 2.f) {
        for (float x = 30.f; x < 300.f; x += 2.f) {
            const RgbaImage::Pixel p = image.AtScreenPoint({x, y});
            count += std::max({p[0], p[1], p[2]}) < 50 ? 1 : 0;
        }
    }
    return count;
}

TEST_F(DesktopRunTest, TheDebugPanelListsTheGivenOptionsOverTheFrameOnlyWhenAskedFor) {
    int shownDark = 0;
    int hiddenDark = 0;
    for (const bool asked : {true, false}) {
        DesktopOptions options;
        options.frames = 3;
        options.frameTime = 1.f / 60.f;
        options.debugPanel = asked;
        options.screenshotPath = (_dir / (asked ? "panel.png" : "nopanel.png")).string();
        [[maybe_unused]] const LeakCheckPause pause;
        const int code = DesktopApp(options).Run([](Engine::Runtime&) {
            ShowcaseScene::Build();
            Engine::DebugPanel::Current().SetOptions(
                {{"WinRound", [] {}, {}, {}}, {"CurrentMoney", {}, [] { return 7; }, {}}});
        });
        if (code == DesktopApp::EXIT_NO_DISPLAY) {
            GTEST_SKIP() << "no OpenGL 3.3 context can be created on this machine";
        }
        ASSERT_EQ(code, DesktopApp::EXIT_OK);
        const auto image = LoadPng(options.screenshotPath);
        ASSERT_TRUE(image);
        (asked ? shownDark : hiddenDark) = DarkPixelsTopLeft(*image);
    }
    EXPECT_GT(shownDark, 2000) << "the panel's dark window is drawn into the frame";
    EXPECT_LT(hiddenDark, 100) << "the showcase's sky, without a panel";
}

} // namespace
