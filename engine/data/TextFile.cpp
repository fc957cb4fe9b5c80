#include "engine/data/TextFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

/// Closes the descriptor however the read ends.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) {
            close(fd);
        }
    }
};

std::string TooLarge(size_t maxBytes) {
    return "the file is larger than " + std::to_string(maxBytes) + " bytes";
}

} // namespace

std::optional<std::string> TextFile::Read(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer. The kind is checked on the opened
    // descriptor, so the file cannot be swapped between the check and the read.
    const Descriptor in{open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (in.fd < 0) {
        error = std::string("couldn't open the file (") + std::strerror(errno) + ")";
        return std::nullopt;
    }
    struct stat status {};
    if (fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = S_ISDIR(status.st_mode) ? "a folder, not a file" : "not a regular file";
        return std::nullopt;
    }
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        error = TooLarge(maxBytes);
        return std::nullopt;
    }
    // The file may grow while it is read, so the cap holds for what is read, not only the size.
    std::string text;
    text.reserve(static_cast<size_t>(status.st_size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = read(in.fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = std::string("couldn't read the file (") + std::strerror(errno) + ")";
            return std::nullopt;
        }
        if (got == 0) {
            return text;
        }
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            error = TooLarge(maxBytes);
            return std::nullopt;
        }
        text.append(chunk, static_cast<size_t>(got));
    }
}

} // namespace Engine
