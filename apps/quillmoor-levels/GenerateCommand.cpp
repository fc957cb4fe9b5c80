/*
 * Checks the generator's options, asks for a level and prints it. Options come strictly as pairs
 * of name and value, and a repeated one keeps its last value. Parse gives nothing on any fault,
 * which Run turns into one message and exit status 2. Only the level goes to standard output, so
 * it can be redirected into a file.
 */
#include "apps/quillmoor-levels/GenerateCommand.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "game/data_containers/LevelFile.h"

namespace Quillmoor::Tools {

namespace {

/// The whole of `text` as a decimal number no greater than `most`.
std::optional<unsigned long long> Number(const std::string& text, unsigned long long most) {
    // Digits only, since strtoull would also take signs and leading spaces. The largest 64-bit
    // number, 18446744073709551615, has 20 digits; longer text is refused even when it is just
    // leading zeros.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 20) {
        return std::nullopt;
    }
    char* end = nullptr;
    // strtoull sets errno on overflow but never clears it, so an old error would look like a new
    // one.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value > most) {
        return std::nullopt;
    }
    return value;
}

/// "WxH" as columns and rows.
std::optional<Bramblekit::Utilities::Int2> Size(const std::string& text) {
    const size_t cross = text.find('x');
    if (cross == std::string::npos) {
        return std::nullopt;
    }
    const auto columns = Number(text.substr(0, cross), 1000);
    // "5x4" gives 5 columns and 4 rows; "5x4x3" fails here because "4x3" is not all digits, and
    // "5x" because nothing is left.
    const auto rows = Number(text.substr(cross + 1), 1000);
    if (!columns || !rows) {
        return std::nullopt;
    }
    return Bramblekit::Utilities::Int2(int(*columns), int(*rows));
}

} // namespace

std::optional<Utilities::GeneratorOptions> GenerateCommand::Parse(const std::vector<std::string>& args) {
    Utilities::GeneratorOptions options;
    bool seed = false;
    bool par = false;
    for (size_t i = 0; i < args.size(); i += 2) {
        // An odd number of arguments leaves the last name without a value.
        if (i + 1 >= args.size()) {
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        if (args[i] == "--seed") {
            const auto number = Number(value, UINT64_MAX);
            if (!number) {
                return std::nullopt;
            }
            options.seed = *number;
            seed = true;
        } else if (args[i] == "--par") {
            const auto number = Number(value, Utilities::LevelGenerator::MAX_PAR);
            if (!number || *number == 0) {
                return std::nullopt;
            }
            options.par = int(*number);
            par = true;
        } else if (args[i] == "--size") {
            const auto size = Size(value);
            // Number's bound of 1000 only keeps each side within int; the generator's own limits
            // are applied here.
            if (!size || !Utilities::LevelGenerator::SizeFits(*size)) {
                return std::nullopt;
            }
            options.size = *size;
        } else {
            return std::nullopt;
        }
    }
    // Zero is a valid seed, so the flags and not the values tell whether both were given. The size
    // may be left out and then keeps its default.
    if (!seed || !par) {
        return std::nullopt;
    }
    return options;
}

int GenerateCommand::Run(const std::vector<std::string>& args) {
    const auto options = Parse(args);
    if (!options) {
        std::fprintf(stderr,
                     "generate wants --seed S (0 to 2^64-1) and --par N (1 to %d), and takes --size WxH "
                     "(each side 2 to 16, at least 6 cells)\n",
                     Utilities::LevelGenerator::MAX_PAR);
        return 2;
    }
    const auto level = Utilities::LevelGenerator::Generate(*options);
    if (!level) {
        std::fprintf(stderr, "no level with par %d was found for seed %llu\n", options->par,
                     static_cast<unsigned long long>(options->seed));
        return 1;
    }
    std::fputs(DataContainers::LevelFile::Format(*level).c_str(), stdout);
    return 0;
}

} // namespace Quillmoor::Tools
