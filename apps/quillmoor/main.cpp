// The game's executable: parses the command line and runs the engine's frame loop.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ConsoleLogSink.h"
#include "engine/core/Logger.h"
#include "engine/core/Runtime.h"
#include "engine/core/SteadyClock.h"
#include "game/app_core/LaunchOptions.h"

int main(int argc, char** argv) {
    using Quillmoor::AppCore::LaunchOptions;
    std::string error;
    auto options = LaunchOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "quillmoor: %s (see quillmoor --help)\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(LaunchOptions::Usage().c_str(), stdout);
        return 0;
    }
    if (options->version) {
        std::printf("quillmoor %s\n", QUILLMOOR_VERSION);
        return 0;
    }
    Engine::ConsoleLogSink console;
    Engine::Logger::AddSink(&console);
    Engine::SteadyClock clock;
    {
        Engine::Runtime runtime(clock);
        const float frameTime = options->frameTime.value_or(1.f / 60.f);
        for (long frame = 0; !options->frames || frame < *options->frames; ++frame) {
            runtime.Step(frameTime);
            if (Engine::Application::IsQuitRequested()) {
                break;
            }
        }
    }
    Engine::Logger::RemoveSink(&console);
    return 0;
}
