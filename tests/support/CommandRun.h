// Runs a program as a user would from a shell and hands back its exit code and what it printed
// on standard output and standard error. For tests of whole executables.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Testing {

struct CommandResult {
    int code = -1;
    std::string out;
    std::string err;
    /// The last line of standard error, without its newline.
    std::string LastErrorLine() const;
};

class CommandRun {
public:
    /// Runs `args` (the program first) in `workingDirectory` (empty: this one) with this
    /// process's environment changed by `environment`: "NAME=VALUE" sets, "--unset=NAME" removes.
    static CommandResult Run(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                             const std::filesystem::path& workingDirectory = {});
};

} // namespace Testing
