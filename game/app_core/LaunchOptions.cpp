/*
 * Turns command-line arguments into a LaunchOptions value, or into one error line. Parse compares
 * whole arguments, so "--frames=60" has to go through SplitAssignments first or it is refused as
 * unknown. Each option is checked on its own inside the loop, and combinations are checked after
 * it. A new option needs a branch in Parse and a line in Usage.
 */
#include "game/app_core/LaunchOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace Quillmoor::AppCore {

namespace {

// Accepts text only if strtol used all of it: "12x" stops at the x and fails. Empty text is tested
// separately because there the end pointer also rests on the terminator. errno is cleared first,
// since strtol sets it on overflow but does not reset it on success. `out` changes only on
// success, and the range is left to the caller.
bool ParseLong(const std::string& text, long& out) {
    char* end = nullptr;
    errno = 0;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno != 0) {
        return false;
    }
    out = value;
    return true;
}

// Works as ParseLong does, and also refuses "inf" and "nan", which strtof reads as valid numbers.
bool ParseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    errno = 0;
    float value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

} // namespace

std::vector<std::string> LaunchOptions::SplitAssignments(const std::vector<std::string>& args) {
    std::vector<std::string> split;
    for (const std::string& arg : args) {
        // Only the first '=' divides, so "--log=a=b.txt" becomes "--log" and "a=b.txt".
        // "--frames=" yields an empty value, which ParseLong later refuses. Arguments without the
        // leading "--" stay whole.
        const size_t equals = arg.find('=');
        if (arg.rfind("--", 0) == 0 && equals != std::string::npos) {
            split.push_back(arg.substr(0, equals));
            split.push_back(arg.substr(equals + 1));
        } else {
            split.push_back(arg);
        }
    }
    return split;
}

// Reads the arguments from left to right, so a repeated option keeps its last value. The first bad
// argument ends the parse, even after --help, which only sets its flag.
std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchOptions options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it as an option. The value is taken as it stands: "--log --debug" logs to a
        // file named "--debug". `arg` still refers to the option itself.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            long frames = 0;
            if (!value(text)) {
                return std::nullopt;
            }
            // Zero is accepted here, unlike for the level and the rounds, which start at 1.
            if (!ParseLong(text, frames) || frames < 0) {
                error = "--frames needs a whole number of frames, not '" + text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (arg == "--frame-time") {
            float seconds = 0.f;
            if (!value(text)) {
                return std::nullopt;
            }
            if (!ParseFloat(text, seconds) || seconds <= 0.f) {
                error = "--frame-time needs a positive number of seconds, not '" + text + "'";
                return std::nullopt;
            }
            options.frameTime = seconds;
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) {
                return std::nullopt;
            }
        } else if (arg == "--assets") {
            if (!value(options.assetsDir)) {
                return std::nullopt;
            }
        } else if (arg == "--level") {
            long level = 0;
            if (!value(text)) {
                return std::nullopt;
            }
            // The upper bound also keeps the later cast from long to int within range.
            if (!ParseLong(text, level) || level < 1 || level > 100000) {
                error = "--level needs a level number from 1, not '" + text + "'";
                return std::nullopt;
            }
            options.level = static_cast<int>(level);
        } else if (arg == "--hint") {
            options.hint = true;
        } else if (arg == "--autoplay") {
            long rounds = 0;
            if (!value(text)) {
                return std::nullopt;
            }
            if (!ParseLong(text, rounds) || rounds < 1 || rounds > MAX_AUTOPLAY_ROUNDS) {
                error = "--autoplay needs a number of rounds from 1, not '" + text + "'";
                return std::nullopt;
            }
            options.autoplay = static_cast<int>(rounds);
        } else if (arg == "--report") {
            if (!value(options.reportPath)) {
                return std::nullopt;
            }
        } else if (arg == "--level-file") {
            if (!value(options.levelFile)) {
                return std::nullopt;
            }
        } else if (arg == "--log") {
            if (!value(options.logPath)) {
                return std::nullopt;
            }
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // These checks wait until all arguments are read, so the order does not matter: "--hint
    // --level 3" passes just as "--level 3 --hint" does.
    if (options.level && !options.levelFile.empty()) {
        error = "--level and --level-file cannot be given together";
        return std::nullopt;
    }
    if (options.hint && !options.InSandbox()) {
        error = "--hint needs --level or --level-file";
        return std::nullopt;
    }
    if (options.autoplay && options.InSandbox()) {
        error = "--autoplay plays the game's own rounds and cannot be combined with --level or --level-file";
        return std::nullopt;
    }
    return options;
}

std::string LaunchOptions::Usage() {
    return "Usage: quillmoor [options]   (an option's value may follow it or an '=': --frames=60)\n"
           "  --help            show this help and exit\n"
           "  --version         print the version and exit\n"
           "  --headless        run without a window\n"
           "  --debug           enable the debug panel and the testers' shortcuts for this run\n"
           "  --frames N        quit after N frames\n"
           "  --frame-time S    use a fixed frame time of S seconds\n"
           "  --data-dir DIR    keep player data in DIR\n"
           "  --assets DIR      load the game's assets from DIR\n"
           "  --report FILE     write a JSON report of the run to FILE at exit\n"
           "  --level N         play level N in the sandbox (R resets, a win goes on to the next)\n"
           "  --level-file FILE play the level file FILE in the sandbox\n"
           "  --log FILE        write the log to FILE too (the data folder's quillmoor.log keeps\n"
           "                    the last run's lines in any case)\n"
           "  --verbose         keep logging after start-up, where a release build stops\n"

           "  --hint            in the sandbox: show the hint for the first roll\n"

           "  --autoplay N      play N rounds by pointer input, then save and quit at the menu\n";
}

} // namespace Quillmoor::AppCore
