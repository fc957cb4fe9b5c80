// A sound to play: a name for logs and tests, and the WAV file it is read from. Clips are plain
// values; the desktop audio service loads and caches the samples on first use.
#pragma once

#include <string>

namespace Engine {

struct AudioClip {
    bool operator==(const AudioClip&) const = default;

    std::string name; // shown in logs and recorded by the headless service; default empty
    std::string path; // WAV file; default empty (plays silence)
};

} // namespace Engine
