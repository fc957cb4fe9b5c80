// One frame of the renderer's showcase scene drawn at 540 x 960 and carried out to the last
// pixel, alone and with a 40-element UI over it, the UI pass on its own, and the frames' heap
// allocations. Needs a display, or
// SDL_VIDEODRIVER=offscreen.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiFrame.h"

#include "backends/sdl_gl/Renderer.h"
#include "backends/sdl_gl/UiPass.h"
#include "backends/sdl_gl/Window.h"

#include "apps/showcase/ShowcaseScene.h"
#include "bench/support/AllocationCounter.h"
#include "bench/support/UiBenchScene.h"

namespace {

/// Draws the showcase scene, with the 40-element UI over it when `withUi`.
void RenderShowcase(benchmark::State& state, bool withUi) {
    std::string error;
    auto window = Backends::SdlGl::Window::Open({}, error);
    if (!window) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto font = Backends::SdlGl::FontAtlas::Load(Backends::SdlGl::FontAtlas::DEFAULT_FONT, error);
    if (!font) {
        state.SkipWithError(error.c_str());
        return;
    }
    Backends::SdlGl::Renderer renderer(std::move(font));
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Showcase::ShowcaseScene::Build();
    if (withUi) {
        Bench::UiBenchScene::Build();
    }
    runtime.Step(1.f / 60.f);
    const glm::ivec2 size(540, 960);
    renderer.Render(runtime, size); // builds the meshes and the target once
    renderer.Finish();
    uint64_t frames = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        renderer.Render(runtime, size);
        renderer.Finish();
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double count = double(frames ? frames : 1);
    state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(elapsed).count() / count;
    state.counters["allocs_per_frame"] = double(Bench::AllocationCounter::Count() - allocationsBefore) / count;
}
void BM_RenderShowcaseFrame(benchmark::State& state) {
    RenderShowcase(state, false);
}
BENCHMARK(BM_RenderShowcaseFrame)->Unit(benchmark::kMillisecond);

void BM_RenderShowcaseFrameWith40ElementUi(benchmark::State& state) {
    RenderShowcase(state, true);
}
BENCHMARK(BM_RenderShowcaseFrameWith40ElementUi)->Unit(benchmark::kMillisecond);

// The UI's own share of a frame: the 40-element UI hit-tested by a hovering pointer, stepped,
// and drawn by the UI pass alone into a cleared target.
void BM_DrawUiOf40Elements(benchmark::State& state) {
    std::string error;
    auto window = Backends::SdlGl::Window::Open({}, error);
    auto font = window ? Backends::SdlGl::FontAtlas::Load(Backends::SdlGl::FontAtlas::DEFAULT_FONT, error) : nullptr;
    if (!font) {
        state.SkipWithError(error.c_str());
        return;
    }
    Backends::SdlGl::RenderTarget target(Backends::SdlGl::Renderer::MSAA_SAMPLES);
    Backends::SdlGl::LabelPass labels(std::move(font));
    Backends::SdlGl::UiPass pass;
    Engine::UiDrawList list;
    Engine::ManualClock clock;
    Engine::Runtime runtime(clock);
    Bench::UiBenchScene::Build();
    const glm::ivec2 size(540, 960);
    auto frame = [&](int i) {
        Engine::EventSystem::Current().PointerMove(Engine::EventSystem::MOUSE_POINTER_ID,
                                                   {60.f, 30.f + float(i % 16) * 15.f});
        clock.Advance(1.0 / 60.0);
        runtime.Step(1.f / 60.f);
        target.Begin(size);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        Engine::UiFrame& ui = runtime.Module<Engine::UiFrame>();
        ui.Rebuild(runtime);
        list.Build(ui);
        pass.Draw(list, target, labels);
        labels.EndFrame();
        glFinish();
    };
    for (int i = 0; i < 16; ++i) {
        frame(i); // uploads, layouts and list capacities
    }
    uint64_t frames = 0;
    const uint64_t allocationsBefore = Bench::AllocationCounter::Count();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame(int(frames));
        ++frames;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    // Read before the counters are written: their map allocates.
    const uint64_t allocations = Bench::AllocationCounter::Count() - allocationsBefore;
    const double count = double(frames ? frames : 1);
    state.counters["ms_per_frame"] = std::chrono::duration<double, std::milli>(elapsed).count() / count;
    state.counters["allocs_per_frame"] = double(allocations) / count;
}
BENCHMARK(BM_DrawUiOf40Elements)->Unit(benchmark::kMillisecond);

} // namespace
