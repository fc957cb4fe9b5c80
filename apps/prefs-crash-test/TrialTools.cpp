/*
 * Wraps strtoul and mkdtemp: a bad number comes back as false, while a folder that cannot be made
 * throws.
 */
#include "TrialTools.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

namespace PrefsCrashTest {

bool TrialTools::ParseNumber(const char* text, unsigned long max, unsigned long& out) {
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 10);
    // strtoul would wrap "-1" to a huge number; `end` catches "12x" and errno an overflow.
    if (*text == '\0' || *text == '-' || *end != '\0' || errno != 0 || value > max) {
        return false;
    }
    out = value;
    return true;
}

std::filesystem::path TrialTools::MakeTempFolder(const std::string& prefix) {
    // mkdtemp overwrites the X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
    return pattern;
}

} // namespace PrefsCrashTest
