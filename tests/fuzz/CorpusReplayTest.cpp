// Every committed fuzzing corpus file through the fuzz targets' entry points, with the normal
// compiler: no input breaks a promise, files named "ok-…" are accepted and files named "bad-…"
// refused, so the seeds keep meaning what they were written to mean.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/fuzz/FuzzEntryPoints.h"

namespace {

using Fuzzing::FuzzEntryPoints;
using Fuzzing::FuzzOutcome;

std::vector<std::filesystem::path> CorpusFiles(const std::string& target) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(QUILLMOOR_FUZZ_CORPUS) / target)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Replay(const std::string& target, FuzzOutcome (*entry)(std::string_view)) {
    const std::vector<std::filesystem::path> files = CorpusFiles(target);
    ASSERT_GE(files.size(), 4u) << "the " << target << " corpus is missing";
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const FuzzOutcome outcome = entry(Read(file));
        EXPECT_EQ(outcome.problem, "") << name;
        if (name.starts_with("ok-")) {
            EXPECT_TRUE(outcome.accepted) << name << " should be accepted";
        } else if (name.starts_with("bad-")) {
            EXPECT_FALSE(outcome.accepted) << name << " should be refused";
        }
    }
}

TEST(CorpusReplayTest, AssetLoaderCorpus) {
    Replay("asset_loader", &FuzzEntryPoints::LoadAsset);
}

TEST(CorpusReplayTest, SerializerCorpus) {
    Replay("serializer", &FuzzEntryPoints::ReadSerialized);
}

} // namespace
