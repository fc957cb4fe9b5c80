// Playing a shipped level headless through the engine host: a cube flicked back and forth by
// real pointer drags, each roll played out, and the frames in between without any input. Time
// and heap allocations per roll (the flick's drag, the roll and the frames until it has settled)
// and per idle frame.
#include <array>
#include <optional>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"

#include "game/Events.h"
#include "game/app_core/ConfigAssets.h"
#include "game/app_core/GameplaySession.h"
#include "game/data_containers/LevelFile.h"

#include "bench/support/OpMeter.h"

namespace {

using Bramblekit::Utilities::Int2;
using Quillmoor::AppCore::GameplaySession;

constexpr float FLICK_PIXELS = 60.f;
constexpr int MAX_FRAMES_PER_ROLL = 240;
constexpr int IDLE_FRAMES = 60;

/// Level 10 loaded and settled, with one cube found that rolls: flicks alternate between its
/// direction and the way back, so the level never ends.
class PlayScene {
public:
    PlayScene() : _host(Engine::Time::FIXED_DELTA_TIME) {
        Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS);
        _session.emplace(_host);
        std::string error;
        const auto level = Quillmoor::DataContainers::LevelFile::Load(
            std::string(QUILLMOOR_SOURCE_ASSETS) + "/levels/Level_10.json", error);
        if (!level || !_session->Load(*level)) {
            throw std::runtime_error("level 10 did not load: " + error);
        }
        _moved = Quillmoor::Events::CubeMoved.Subscribe([this] { ++_rolls; });
        FindRollingCube(*level);
    }

    /// Flicks the cube one way or back and steps until the roll and its settling are over.
    void Roll() {
        const Int2 dir = _forward ? _dir : -_dir;
        const Int2 from = _forward ? _cell : _cell + _dir;
        if (!TryRoll(from, dir)) {
            throw std::runtime_error("a flick back and forth stopped rolling");
        }
        _forward = !_forward;
    }
    void IdleFrame() { _host.Step(); }

private:
    bool TryRoll(Int2 cell, Int2 dir) {
        const int before = _rolls;
        if (!_session->Flick(cell, glm::vec2(dir.x, dir.y), FLICK_PIXELS) ||
            !_host.RunUntil([&] { return _rolls > before; }, MAX_FRAMES_PER_ROLL)) {
            return false;
        }
        _host.RunUntil([] { return false; }, GameplaySession::SETTLE_FRAMES);
        return true;
    }

    void FindRollingCube(const Quillmoor::DataContainers::LevelDescription& level) {
        constexpr std::array<Int2, 4> dirs{Int2{1, 0}, Int2{-1, 0}, Int2{0, 1}, Int2{0, -1}};
        for (const auto& cube : level.cubes) {
            for (const Int2 dir : dirs) {
                if (TryRoll(cube.cell, dir)) {
                    _cell = cube.cell;
                    _dir = dir;
                    _forward = false; // it stands one cell on; the next flick brings it back
                    return;
                }
            }
        }
        throw std::runtime_error("no cube of level 10 rolls");
    }

    Engine::Host _host;
    std::optional<GameplaySession> _session;
    Engine::Disposable _moved;
    int _rolls = 0;
    Int2 _cell{};
    Int2 _dir{};
    bool _forward = true;
};

void BM_FlickAndRoll(benchmark::State& state) {
    PlayScene scene;
    scene.Roll(); // the first return trip warms every pool and cache
    scene.Roll();
    uint64_t rolls = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        scene.Roll();
        ++rolls;
    }
    meter.Report(state, rolls, "allocs_per_roll", "ns_per_roll", "game_thread_allocs_per_roll");
}
BENCHMARK(BM_FlickAndRoll)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutInput(benchmark::State& state) {
    PlayScene scene;
    scene.Roll();
    for (int i = 0; i < IDLE_FRAMES; ++i) {
        scene.IdleFrame();
    }
    uint64_t frames = 0;
    const Bench::OpMeter meter;
    for (auto _ : state) {
        scene.IdleFrame();
        ++frames;
    }
    meter.Report(state, frames, "allocs_per_frame", "ns_per_frame", "game_thread_allocs_per_frame");
}
BENCHMARK(BM_FrameWithoutInput)->Unit(benchmark::kMicrosecond);

} // namespace
