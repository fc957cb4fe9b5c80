// One frame of the renderer's showcase scene carried out to the last pixel: at 540 x 960 with
// the antialiasing the GL renderer gets, alone and with a 40-element UI over it; at the
// portrait reference size 1080 x 1920 with the edge filter and with 4x multisampling, to show
// what each costs on this renderer, and the same two pass by pass; a shipped level (10) on the
// gameplay scene without input, at 540 x 960, and at 1080 x 1920 whole and pass by pass, bare and
// under the main menu's full-screen blur; and the UI pass on its own. Each row reports ns_per_frame,
// allocs_per_frame, the CPU time of every thread of the process per frame (cpu_ms_per_frame: a
// software rasteriser draws on several, and the figure holds up on a busy machine where wall
// time does not) and the process's resident memory afterwards (rss_mb: what the process holds
// then, so a row after a hungrier one can show some of that one's memory still mapped). The pass
// rows report each pass's wall and CPU microseconds instead. Without a display it draws on SDL's
// offscreen driver.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/FrameStats.h"
#include "engine/core/ManualClock.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/render/Antialiasing.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiMaterials.h"

#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameplaySession.h"
#include "game/data_containers/LevelFile.h"
#include "game/ui/templates/UIStyle.h"

#include "backends/sdl_gl/Renderer.h"
#include "backends/sdl_gl/UiPass.h"
#include "backends/sdl_gl/Window.h"

#include "apps/showcase/ShowcaseScene.h"
#include "bench/support/OpMeter.h"
#include "bench/support/UiBenchScene.h"

namespace {

/// A window (hidden behind the offscreen driver when there is no display) and the UI font;
/// false, with the benchmark skipped, when either is missing.
struct Surface {
    std::unique_ptr<Backends::SdlGl::Window> window;
    std::unique_ptr<Backends::SdlGl::FontAtlas> font;

    bool Open(benchmark::State& state) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
        }
        std::string error;
        window = Backends::SdlGl::Window::Open({}, error);
        if (window) {
            font = Backends::SdlGl::FontAtlas::Load(Backends::SdlGl::FontAtlas::DEFAULT_FONT, error);
        }
        if (!font) {
            state.SkipWithError(error.c_str());
            return false;
        }
        return true;
    }
};

/// Resident memory of the process in megabytes, from /proc (0 where there is none).
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) {
        return 0.0;
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Writes the drawn frames' wall time, allocations, process CPU time and the resident memory.
class FrameMeter {
public:
    void Report(benchmark::State& state, uint64_t frames) const {
        const double cpuSeconds = Engine::FrameStats::ProcessCpuSeconds() - _cpuStart;
        // A level's game makes the next levels on worker threads meanwhile; the frame's own
        // allocations are the render thread's.
        _meter.Report(state, frames, "allocs_per_frame", "ns_per_frame", "render_thread_allocs_per_frame");
        state.counters["cpu_ms_per_frame"] = cpuSeconds * 1000.0 / double(frames ? frames : 1);
        state.counters["rss_mb"] = ResidentMegabytes();
    }

private:
    double _cpuStart = Engine::FrameStats::ProcessCpuSeconds();
    Bench::OpMeter _meter;
};

/// Draws the showcase scene at `size`, with the 40-element UI over it when `withUi`, smoothed as
/// `antialiasing` says or, without it, as the GL renderer suits.
void RenderShowcase(benchmark::State& state, glm::ivec2 size, bool withUi,
                    std::optional<Engine::Antialiasing> antialiasing) {
    Surface surface;
    if (!surface.Open(state)) {
        return;
    }
    Backends::SdlGl::Renderer renderer(std::move(surface.font),
                                       antialiasing.value_or(Backends::SdlGl::Renderer::AntialiasingForContext()));
    state.SetLabel(renderer.Antialiasing().Describe());
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Showcase::ShowcaseScene::Build();
    if (withUi) {
        Bench::UiBenchScene::Build();
    }
    runtime.Step(1.f / 60.f);
    renderer.Render(runtime, size); // builds the meshes and the target once
    renderer.Finish();
    uint64_t frames = 0;
    const FrameMeter meter;
    for (auto _ : state) {
        renderer.Render(runtime, size);
        renderer.Finish();
        ++frames;
    }
    meter.Report(state, frames);
}

constexpr glm::ivec2 WINDOW_SIZE(540, 960);
constexpr glm::ivec2 REFERENCE_SIZE(1080, 1920);

void BM_RenderShowcaseFrame(benchmark::State& state) {
    RenderShowcase(state, WINDOW_SIZE, false, std::nullopt);
}
BENCHMARK(BM_RenderShowcaseFrame)->Unit(benchmark::kMillisecond);

void BM_RenderShowcaseFrameWith40ElementUi(benchmark::State& state) {
    RenderShowcase(state, WINDOW_SIZE, true, std::nullopt);
}
BENCHMARK(BM_RenderShowcaseFrameWith40ElementUi)->Unit(benchmark::kMillisecond);

void BM_RenderShowcaseFrame1080x1920Fxaa(benchmark::State& state) {
    RenderShowcase(state, REFERENCE_SIZE, false, Engine::Antialiasing::EdgeFiltered());
}
BENCHMARK(BM_RenderShowcaseFrame1080x1920Fxaa)->Unit(benchmark::kMillisecond);

void BM_RenderShowcaseFrame1080x1920Msaa4(benchmark::State& state) {
    RenderShowcase(state, REFERENCE_SIZE, false, Engine::Antialiasing::Multisampled(4));
}
BENCHMARK(BM_RenderShowcaseFrame1080x1920Msaa4)->Unit(benchmark::kMillisecond);

/// Where a frame's time goes: after every pass of the renderer (and after showing the frame on
/// the window) the probe waits for the GPU and charges the wall time and the process's CPU time
/// since the previous mark to that pass. Waiting splits the frame into several flushes, so the
/// parts add up to a little more than an unprobed frame.
class PassClock {
public:
    explicit PassClock(Backends::SdlGl::Renderer& renderer) {
        renderer.SetPassProbe([this](const char* pass) { Mark(pass); });
    }

    /// Starts a frame: the time up to the next mark belongs to the frame's first pass.
    void Start() { _last = Now(); }
    /// Forgets the frames timed so far.
    void Clear() { _totals.clear(); }

    void Mark(const char* pass) {
        glFinish();
        const Times now = Now();
        Times& total = Total(pass);
        total.wall += now.wall - _last.wall;
        total.cpu += now.cpu - _last.cpu;
        _last = now;
    }

    /// Writes `<pass>_us` (wall) and `<pass>_cpu_us`, microseconds per frame, for every pass.
    /// The console prints counters with SI prefixes: in milliseconds an empty pass's few
    /// microseconds showed as "3.5m" after a name ending in "_ms", which reads as 3.5 ms. In
    /// microseconds even a pass with nothing to draw (a wait with nothing to wait for) comes out
    /// at a few units, with no prefix.
    void Report(benchmark::State& state, uint64_t frames) const {
        const double perFrame = 1e6 / double(frames ? frames : 1);
        for (const auto& [pass, total] : _totals) {
            state.counters[std::string(pass) + "_us"] = total.wall * perFrame;
            state.counters[std::string(pass) + "_cpu_us"] = total.cpu * perFrame;
        }
    }

private:
    struct Times {
        double wall = 0.0; // seconds
        double cpu = 0.0;  // seconds of every thread of the process
    };

    static Times Now() {
        const auto wall = std::chrono::steady_clock::now().time_since_epoch();
        return {std::chrono::duration<double>(wall).count(), Engine::FrameStats::ProcessCpuSeconds()};
    }

    Times& Total(const char* pass) {
        for (auto& [name, total] : _totals) {
            if (std::string_view(name) == pass) {
                return total;
            }
        }
        return _totals.emplace_back(pass, Times{}).second;
    }

    std::vector<std::pair<const char*, Times>> _totals;
    Times _last;
};

/// The showcase frame at `size` pass by pass, shown on the (hidden or offscreen) window too.
void RenderShowcasePasses(benchmark::State& state, glm::ivec2 size, Engine::Antialiasing antialiasing) {
    Surface surface;
    if (!surface.Open(state)) {
        return;
    }
    Backends::SdlGl::Renderer renderer(std::move(surface.font), antialiasing);
    state.SetLabel(renderer.Antialiasing().Describe());
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Showcase::ShowcaseScene::Build();
    runtime.Step(1.f / 60.f);
    PassClock passes(renderer);
    auto frame = [&] {
        passes.Start();
        renderer.Render(runtime, size);
        surface.window->Present(renderer.Target());
        passes.Mark("present");
    };
    frame(); // builds the meshes and the target once
    passes.Clear();
    uint64_t frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    passes.Report(state, frames);
}

void BM_RenderShowcasePasses1080x1920Fxaa(benchmark::State& state) {
    RenderShowcasePasses(state, REFERENCE_SIZE, Engine::Antialiasing::EdgeFiltered());
}
BENCHMARK(BM_RenderShowcasePasses1080x1920Fxaa)->Unit(benchmark::kMillisecond);

void BM_RenderShowcasePasses1080x1920Msaa4(benchmark::State& state) {
    RenderShowcasePasses(state, REFERENCE_SIZE, Engine::Antialiasing::Multisampled(4));
}
BENCHMARK(BM_RenderShowcasePasses1080x1920Msaa4)->Unit(benchmark::kMillisecond);

/// Covers the screen with the main menu's glass: the frame behind it blurred as much as the menu
/// blurs it and tinted with the menu's tint.
void AddMenuBlur() {
    Engine::SceneObject* canvas = Engine::SceneObject::CreateUI("Canvas");
    canvas->AddComponent<Engine::Canvas>();
    canvas->AddComponent<Engine::CanvasScaler>();
    Engine::SceneObject* glass = Engine::SceneObject::CreateUI("Glass", canvas);
    glass->GetRectTransform()->StretchToParent();
    auto* image = glass->AddComponent<Engine::Image>();
    image->SetMaterial(Engine::UiMaterials::Blur(Quillmoor::UI::Templates::UIStyle::BLUR_SIZE));
    image->SetColor(Quillmoor::UI::Templates::UIStyle::BLUR_TINT);
}

/// Level 10 on the gameplay scene, loaded and settled, drawn at `size` frame after frame with no
/// input, under the main menu's blur when `underMenuBlur`; timed whole, or pass by pass (and
/// shown on the window) when `passByPass`.
void RenderLevel10(benchmark::State& state, glm::ivec2 size, bool underMenuBlur, bool passByPass) {
    Surface surface;
    if (!surface.Open(state)) {
        return;
    }
    Backends::SdlGl::Renderer renderer(std::move(surface.font));
    state.SetLabel(renderer.Antialiasing().Describe());
    Engine::Host host(Engine::Time::FIXED_DELTA_TIME);
    Engine::Screen::SetSize(size.x, size.y); // after the runtime's start, which resets it
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
    Quillmoor::AppCore::GameplaySession session(host);
    std::string error;
    const auto level = Quillmoor::DataContainers::LevelFile::Load(
        std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels/Level_10.json", error);
    if (!level || !session.Load(*level)) {
        state.SkipWithError(("level 10 did not load: " + error).c_str());
        return;
    }
    if (underMenuBlur) {
        AddMenuBlur();
    }
    std::optional<PassClock> passes;
    if (passByPass) {
        passes.emplace(renderer);
    }
    auto frame = [&] {
        if (passes) {
            passes->Start();
        }
        host.Step();
        renderer.Render(host.Runtime(), size);
        if (passes) {
            surface.window->Present(renderer.Target());
            passes->Mark("present");
        } else {
            renderer.Finish();
        }
    };
    for (int i = 0; i < 16; ++i) {
        frame(); // meshes, target and list capacities
    }
    if (passes) {
        passes->Clear();
    }
    uint64_t frames = 0;
    const FrameMeter meter;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    if (passes) {
        passes->Report(state, frames);
    } else {
        meter.Report(state, frames);
    }
}

void BM_RenderLevel10Frame(benchmark::State& state) {
    RenderLevel10(state, WINDOW_SIZE, false, false);
}
BENCHMARK(BM_RenderLevel10Frame)->Unit(benchmark::kMillisecond);

void BM_RenderLevel10Frame1080x1920(benchmark::State& state) {
    RenderLevel10(state, REFERENCE_SIZE, false, false);
}
BENCHMARK(BM_RenderLevel10Frame1080x1920)->Unit(benchmark::kMillisecond);

void BM_RenderLevel10Passes1080x1920(benchmark::State& state) {
    RenderLevel10(state, REFERENCE_SIZE, false, true);
}
BENCHMARK(BM_RenderLevel10Passes1080x1920)->Unit(benchmark::kMillisecond);

// What the main menu costs over the level: the same frame under the menu's full-screen blur.
void BM_RenderLevel10UnderMenuBlur1080x1920(benchmark::State& state) {
    RenderLevel10(state, REFERENCE_SIZE, true, false);
}
BENCHMARK(BM_RenderLevel10UnderMenuBlur1080x1920)->Unit(benchmark::kMillisecond);

void BM_RenderLevel10PassesUnderMenuBlur1080x1920(benchmark::State& state) {
    RenderLevel10(state, REFERENCE_SIZE, true, true);
}
BENCHMARK(BM_RenderLevel10PassesUnderMenuBlur1080x1920)->Unit(benchmark::kMillisecond);

// The UI's own share of a frame: the 40-element UI hit-tested by a hovering pointer, stepped,
// and drawn by the UI pass alone into a cleared target.
void BM_DrawUiOf40Elements(benchmark::State& state) {
    Surface surface;
    if (!surface.Open(state)) {
        return;
    }
    Backends::SdlGl::RenderTarget target(Backends::SdlGl::Renderer::AntialiasingForContext().samples);
    Backends::SdlGl::LabelPass labels(std::move(surface.font));
    Backends::SdlGl::UiPass pass;
    Engine::UiDrawList list;
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Bench::UiBenchScene::Build();
    auto frame = [&](int i) {
        Engine::EventSystem::Current().PointerMove(Engine::EventSystem::MOUSE_POINTER_ID,
                                                   {60.f, 30.f + float(i % 16) * 15.f});
        clock.Advance(1.0 / 60.0);
        runtime.Step(1.f / 60.f);
        target.Begin(WINDOW_SIZE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Engine::UiFrame& ui = runtime.Module<Engine::UiFrame>();
        ui.Rebuild(runtime);
        list.Build(ui);
        pass.Draw(list, target, labels, WINDOW_SIZE);
        labels.EndFrame();
        glFinish();
    };
    for (int i = 0; i < 16; ++i) {
        frame(i); // uploads, layouts and list capacities
    }
    uint64_t frames = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        frame(int(frames));
        ++frames;
    }
    meter.Report(state, frames, "allocs_per_frame", "ns_per_frame");
}
BENCHMARK(BM_DrawUiOf40Elements)->Unit(benchmark::kMillisecond);

} // namespace
