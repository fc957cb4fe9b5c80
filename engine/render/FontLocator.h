// Finds the font the labels are drawn in: DejaVu Sans Bold at its Debian path first, else what
// fontconfig (fc-match) names for it, else nothing, with one line naming the package to install.
#pragma once

#include <optional>
#include <string>

namespace Engine {

class FontLocator {
public:
    static constexpr const char* PACKAGE = "fonts-dejavu-core";
    /// Where that package puts the font.
    static constexpr const char* FIRST_CHOICE = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// The font file to use (FIRST_CHOICE first); nothing, with `error` set, when none
    /// is found.
    static std::optional<std::string> Find(std::string& error);
    /// `preferred` when it is a readable file, else fontconfig's answer (`fcMatch` is the command
    /// that prints a file name), else nothing.
    static std::optional<std::string> Find(const std::string& preferred, const std::string& fcMatch,
                                           std::string& error);

private:
    static std::string RunForFirstLine(const std::string& command);
};

} // namespace Engine
