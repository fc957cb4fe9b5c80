// What the fuzz targets feed their input to, so the corpus replay test of the normal build runs
// exactly the same code. Each entry point reads one input and checks the promises that hold for
// every input, accepted or not; a broken promise comes back in words.
#pragma once

#include <string>
#include <string_view>

namespace Fuzzing {

struct FuzzOutcome {
    /// The input became an asset or an object.
    bool accepted = false;
    /// Empty while every promise held; otherwise which one broke.
    std::string problem;
};

class FuzzEntryPoints {
public:
    /// One configuration asset file through a fresh asset database with the game's asset types:
    /// either one asset and no error line, or no asset and exactly one error line naming the
    /// file; an accepted asset holds the invariants its class keeps when it reads its fields.
    static FuzzOutcome LoadAsset(std::string_view text);
    /// One serialised animation curve: either a reason, or a curve with its keys in time order
    /// that survives being written and read again unchanged.
    static FuzzOutcome ReadSerialized(std::string_view text);
};

} // namespace Fuzzing
