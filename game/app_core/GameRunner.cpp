#include "game/app_core/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/LogCounter.h"
#include "engine/core/Logger.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/core/SteadyClock.h"
#include "framework/core/managers/ManagersContainer.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/GameScenes.h"

namespace Quillmoor::AppCore {

namespace {

// Keeps a real-time run near the target frame rate; a headless run with a fixed frame time
// runs as fast as it can.
void Pace(std::chrono::steady_clock::time_point frameStart) {
    const int fps = Engine::Application::TargetFrameRate();
    if (fps <= 0) {
        return;
    }
    std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / fps));
}

} // namespace

int GameRunner::Run() {
    Engine::ConsoleLogSink console;
    Engine::Logger::AddSink(&console);
    RunReport report = RunFrames();
    Engine::Logger::RemoveSink(&console);
    if (!_options.reportPath.empty()) {
        std::string error;
        if (!report.Write(_options.reportPath, error)) {
            std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

RunReport GameRunner::RunFrames() {
    Engine::LogCounter counter;
    Engine::Logger::AddSink(&counter);
    // A fixed frame time drives a manual wall clock too, so time-outs follow the frames.
    Engine::ManualClock manualClock;
    Engine::SteadyClock steadyClock;
    const bool fixedTime = _options.frameTime.has_value();
    const Engine::IClock& clock = fixedTime ? static_cast<const Engine::IClock&>(manualClock) : steadyClock;

    RunReport report;
    {
        Engine::Runtime runtime(clock);
        GameScenes::Register(runtime.Scenes());
        runtime.Scenes().LoadScene(GameScenes::START_SCENE);
        auto last = std::chrono::steady_clock::now();
        while (!_options.frames || report.frames < *_options.frames) {
            const auto frameStart = std::chrono::steady_clock::now();
            float dt = std::chrono::duration<float>(frameStart - last).count();
            last = frameStart;
            if (fixedTime) {
                dt = *_options.frameTime;
                manualClock.Advance(dt);
            }
            runtime.Step(dt);
            ++report.frames;
            if (Engine::Application::IsQuitRequested()) {
                break;
            }
            if (!fixedTime) {
                Pace(frameStart);
            }
        }
        report.appInitialized = AppCore::AppInitialized().Value();
        using Bramblekit::Core::ManagersCore::ManagersContainer;
        if (ManagersContainer::IsAvailable()) {
            report.registeredManagers = ManagersContainer::Instance()->RegisteredManagerNames();
        }
        runtime.Quit();
    }
    Engine::Logger::RemoveSink(&counter);
    report.errors = counter.Count(Engine::LogLevel::Error);
    report.warnings = counter.Count(Engine::LogLevel::Warning);
    return report;
}

} // namespace Quillmoor::AppCore
