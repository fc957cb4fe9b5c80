// The game's executable: reads the command line and runs the game.
#include <cstdio>
#include <string>
#include <vector>

#include "game/app_core/GameRunner.h"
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
    return Quillmoor::AppCore::GameRunner(std::move(*options)).Run();
}
