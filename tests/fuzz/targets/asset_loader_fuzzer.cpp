// libFuzzer target: arbitrary bytes as a configuration asset file.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/FuzzEntryPoints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Fuzzing::FuzzOutcome outcome =
        Fuzzing::FuzzEntryPoints::LoadAsset(std::string_view(reinterpret_cast<const char*>(data), size));
    // An input the loader refuses still ends as a normal run. Only a broken promise aborts, since
    // libFuzzer treats the abort as a crash and saves the input.
    if (!outcome.problem.empty()) {
        std::fprintf(stderr, "asset loader: %s\n", outcome.problem.c_str());
        std::abort();
    }
    return 0;
}
