// One frame of the renderer's showcase scene drawn at 540 x 960 and carried out to the last
// pixel, alone and with a 40-element UI over it, and the frame's heap allocations. Needs a display, or
// SDL_VIDEODRIVER=offscreen.
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"

#include "backends/sdl_gl/Renderer.h"
#include "backends/sdl_gl/ShowcaseScene.h"
#include "backends/sdl_gl/Window.h"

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
    Backends::SdlGl::ShowcaseScene::Build();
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

} // namespace
