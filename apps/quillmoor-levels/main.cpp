// The level tool: validates level files with the game's own loader.
//   quillmoor-levels check FILE...   one line per file, "FILE ok" or the reason; exit 1 if any fails
#include <cstdio>
#include <string>
#include <vector>

#include "game/data_containers/LevelFile.h"

namespace {

int Usage() {
    std::fputs("Usage: quillmoor-levels check FILE...\n", stderr);
    return 2;
}

int Check(const std::vector<std::string>& files) {
    int failures = 0;
    for (const std::string& file : files) {
        std::string error;
        if (Quillmoor::DataContainers::LevelFile::Load(file, error)) {
            std::printf("%s ok\n", file.c_str());
        } else {
            std::printf("%s\n", error.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2 || args[0] != "check") {
        return Usage();
    }
    return Check(std::vector<std::string>(args.begin() + 1, args.end()));
}
