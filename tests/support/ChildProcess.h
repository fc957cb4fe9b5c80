// Runs a piece of a test in a forked child process, optionally as the unprivileged user "nobody"
// and with a limit on file sizes, and hands back the text it produced. For behaviour that depends
// on permissions or a full disk, which the root user running the suite would never meet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace Testing {

class ChildProcess {
public:
    /// The user and group ids of "nobody".
    static constexpr uid_t UNPRIVILEGED_ID = 65534;

    struct Options {
        /// Drop to UNPRIVILEGED_ID before running.
        bool unprivileged = false;
        /// Writes past this many bytes fail as on a full disk (EFBIG; SIGXFSZ is ignored).
        std::optional<long> fileSizeLimit;
    };

    /// Whether this process may run children as another user (it runs as root).
    static bool CanDropPrivileges();
    /// Runs `body` in a child and gives what it returned. Throws std::runtime_error when the child
    /// could not be set up or did not end normally.
    static std::string Run(const std::function<std::string()>& body, const Options& options);
};

} // namespace Testing
