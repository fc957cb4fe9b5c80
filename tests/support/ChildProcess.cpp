/*
 * Runs a function in a forked child and carries its returned text back through a pipe. The child
 * applies its limits before calling the function, and the parent collects the text until the pipe
 * closes, then turns any abnormal or nonzero exit into an exception.
 */
#include "tests/support/ChildProcess.h"

#include <csignal>
#include <stdexcept>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {

namespace {

constexpr int SETUP_FAILED = 3;

bool Limit(const ChildProcess::Options& options) {
    if (options.fileSizeLimit) {
        // The signal's default action would end the child before write could report the error.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(*options.fileSizeLimit), static_cast<rlim_t>(*options.fileSizeLimit)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            return false;
        }
    }
    if (options.unprivileged) {
        const gid_t group = ChildProcess::UNPRIVILEGED_ID;
        // The groups must change first, since setuid gives up the privilege needed to change them.
        return setgroups(1, &group) == 0 && setgid(group) == 0 && setuid(ChildProcess::UNPRIVILEGED_ID) == 0;
    }
    return true;
}

void WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(fd, text.data() + done, text.size() - done);
        if (written <= 0) {
            return;
        }
        done += static_cast<size_t>(written);
    }
}

} // namespace

bool ChildProcess::CanDropPrivileges() {
    return geteuid() == 0;
}

std::string ChildProcess::Run(const std::function<std::string()>& body, const Options& options) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        close(ends[0]);
        if (!Limit(options)) {
            _exit(SETUP_FAILED);
        }
        WriteAll(ends[1], body());
        close(ends[1]);
        // Unlike exit, this does not run the exit handlers or flush the stdio buffers copied from
        // the parent.
        _exit(0);
    }
    // While the parent held this end open, its read loop would never see the end of the output.
    close(ends[1]);
    std::string output;
    char buffer[4096];
    // Drained before waitpid, as a child blocked on a full pipe could not exit.
    for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("the child process failed with status " + std::to_string(status));
    }
    return output;
}

} // namespace Testing
