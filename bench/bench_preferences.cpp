// Saving the SQLite preference store with 100 changed keys: one transaction with a full sync,
// on the disk that holds the system's temporary folder.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/data/SqlitePreferenceStore.h"

namespace {

// Times the store's Save on its own: each iteration changes the same keys off the clock, saves on
// it, and the summed time is divided by the number of successful saves.
constexpr int CHANGED_KEYS = 100;

void BM_SaveOf100ChangedKeys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so the folder path can only be taken from it
    // afterwards.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        // The inner scope closes the store before remove_all deletes the folder holding its file.
        Engine::SqlitePreferenceStore store(folder / Engine::SqlitePreferenceStore::FILE_NAME);
        std::vector<std::string> keys;
        for (int i = 0; i < CHANGED_KEYS; ++i) {
            keys.push_back("key " + std::to_string(i));
        }
        int32_t round = 0;
        uint64_t saves = 0;
        std::chrono::nanoseconds elapsed{0};
        for (auto _ : state) {
            // Rounds count 1, 2, 3, so every key gets a value different from its last one.
            ++round;
            for (const std::string& key : keys) {
                store.SetInt(key, round);
            }
            const auto start = std::chrono::steady_clock::now();
            if (!store.Save()) {
                state.SkipWithError("save failed");
                // SkipWithError does not leave the loop by itself; a failed save adds neither time
                // nor count.
                break;
            }
            elapsed += std::chrono::steady_clock::now() - start;
            ++saves;
        }
        state.counters["ns_per_op"] = double(elapsed.count()) / double(saves ? saves : 1);
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveOf100ChangedKeys)->Unit(benchmark::kMicrosecond);

} // namespace
