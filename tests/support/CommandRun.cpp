/*
 * Runs a command through the shell and returns its output, error text and exit code. Standard
 * output arrives through a pipe, while standard error goes to a scratch file that is read once the
 * command has ended.
 */
#include "tests/support/CommandRun.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/wait.h>

#include "tests/support/TempDirectory.h"

namespace Testing {

namespace {

/// `text` in single quotes for the shell, its own single quotes kept.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        // A quote closes the string, adds an escaped quote and reopens it, so it's becomes
        // 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

} // namespace

std::string CommandResult::LastErrorLine() const {
    std::string text = err;
    // Trailing newlines go first, otherwise "a\nb\n" would give an empty line instead of "b".
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    const size_t start = text.rfind('\n');
    return start == std::string::npos ? text : text.substr(start + 1);
}

CommandResult CommandRun::Run(const std::vector<std::string>& args, const std::vector<std::string>& environment,
                              const std::filesystem::path& workingDirectory) {
    const TempDirectory scratch;
    const std::filesystem::path errors = scratch / "stderr";
    std::string command = workingDirectory.empty() ? "" : "cd " + Quoted(workingDirectory.string()) + " && ";
    // env applies the assignments and then runs what follows them, so they must precede the
    // arguments.
    command += "env";
    for (const std::string& assignment : environment) {
        command += " " + Quoted(assignment);
    }
    for (const std::string& arg : args) {
        command += " " + Quoted(arg);
    }
    command += " 2>" + Quoted(errors.string()) + " </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        throw std::runtime_error("cannot start: " + command);
    }
    CommandResult result;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        result.out.append(buffer, got);
    }
    // pclose waits for the shell to finish, so the error file is read only after this.
    const int status = pclose(pipe);
    result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::stringstream text;
    text << std::ifstream(errors).rdbuf();
    result.err = text.str();
    return result;
}

} // namespace Testing
