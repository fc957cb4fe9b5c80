// Reads a PCM WAV file (8- or 16-bit, mono or stereo) into the mixer's format: interleaved stereo
// float at `rate` frames a second, resampled linearly. A backend without its own WAV reader (the browser's) uses it;
// the game's sounds are short enough to convert once when first played.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/AudioMixer.h"

namespace Engine {

class WavDecoder {
public:
    /// The file's samples at `rate`; null, with `error` saying why, when it is not such a WAV file.
    static AudioMixer::Samples Load(const std::string& path, int rate, std::string& error);
    /// The same from the file's bytes.
    static AudioMixer::Samples Decode(const std::vector<uint8_t>& bytes, int rate, std::string& error);

private:
    struct Format {
        int channels = 0;
        int rate = 0;
        int bits = 0;
    };
    static bool ReadFormat(const uint8_t* chunk, uint32_t size, Format& format, std::string& error);
    /// The data chunk's samples as stereo float at the file's own rate.
    static std::vector<float> ToStereo(const uint8_t* data, uint32_t size, const Format& format);
    static std::vector<float> Resample(const std::vector<float>& stereo, int from, int to);
};

} // namespace Engine
