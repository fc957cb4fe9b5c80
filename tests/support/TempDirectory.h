// A fresh, empty folder under the system's temporary folder, removed with everything in it when
// the object goes. For tests that read and write real files.
#pragma once

#include <filesystem>
#include <string_view>

namespace Testing {

class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    /// Writes `content` to `name` (folders in it are created) and returns the file's path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path _path;
};

} // namespace Testing
