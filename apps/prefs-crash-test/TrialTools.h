// Small pieces the kill-and-check programs share: reading a number from the command line and
// making the folder a run keeps its store in.
#pragma once

#include <filesystem>
#include <string>

namespace PrefsCrashTest {

class TrialTools {
public:
    /// `text` as a decimal number no greater than `max`; false (and `out` untouched) otherwise.
    static bool ParseNumber(const char* text, unsigned long max, unsigned long& out);
    /// A new empty folder under the temporary folder, named after `prefix`.
    static std::filesystem::path MakeTempFolder(const std::string& prefix);
};

} // namespace PrefsCrashTest
