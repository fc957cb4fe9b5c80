/*
 * Turns the bytes of a WAV file into stereo float samples at the caller's rate. Load reads the
 * file and passes its bytes to Decode, which walks the chunks: ReadFormat fills a Format from the
 * format chunk, then the first data chunk goes through ToStereo and Resample and ends the walk.
 * The format chunk must therefore come before the samples. Each failure returns null with a reason
 * in error.
 */
#include "engine/services/WavDecoder.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Engine {

namespace {
constexpr size_t RIFF_HEADER = 12;
constexpr size_t CHUNK_HEADER = 8;
constexpr uint16_t PCM = 1;

// Builds the little-endian value byte by byte, so neither alignment nor the host's byte order
// matters; the casts keep the top byte out of a signed shift.
uint32_t Read32(const uint8_t* at) {
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

uint16_t Read16(const uint8_t* at) {
    return uint16_t(at[0] | at[1] << 8);
}

// Scales a sample to the range from -1 to just below 1: 8-bit samples are unsigned around 128, so
// 0 gives -1 and 128 gives 0; 16-bit ones are signed, so 16384 gives 0.5.
float SampleAt(const uint8_t* at, int bits) {
    if (bits == 8) {
        return (float(at[0]) - 128.f) / 128.f;
    }
    return float(int16_t(Read16(at))) / 32768.f;
}
} // namespace

AudioMixer::Samples WavDecoder::Load(const std::string& path, int rate, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "the file does not open";
        return nullptr;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return Decode(bytes, rate, error);
}

AudioMixer::Samples WavDecoder::Decode(const std::vector<uint8_t>& bytes, int rate, std::string& error) {
    if (bytes.size() < RIFF_HEADER || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return nullptr;
    }
    Format format;
    size_t at = RIFF_HEADER;
    while (at + CHUNK_HEADER <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint32_t size = Read32(chunk + 4);
        // The loop condition guarantees a whole chunk header at this position, so the subtraction
        // cannot wrap below zero.
        if (size > bytes.size() - at - CHUNK_HEADER) {
            error = "a chunk runs past the end of the file";
            return nullptr;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !ReadFormat(chunk + CHUNK_HEADER, size, format, error)) {
            return nullptr;
        }
        if (std::memcmp(chunk, "data", 4) == 0) {
            // channels stays 0 until a format is accepted, and ToStereo divides by it.
            if (format.channels == 0) {
                error = "the samples come before their format";
                return nullptr;
            }
            return std::make_shared<const std::vector<float>>(
                Resample(ToStereo(chunk + CHUNK_HEADER, size, format), format.rate, rate));
        }
        // Chunks are padded to an even size.
        at += CHUNK_HEADER + size + (size & 1);
    }
    error = "no samples in the file";
    return nullptr;
}

bool WavDecoder::ReadFormat(const uint8_t* chunk, uint32_t size, Format& format, std::string& error) {
    // The last field read, the bits at offset 14, ends at byte 16.
    if (size < 16 || Read16(chunk) != PCM) {
        error = "not plain PCM samples";
        return false;
    }
    format.channels = Read16(chunk + 2);
    format.rate = int(Read32(chunk + 4));
    format.bits = Read16(chunk + 14);
    if ((format.channels != 1 && format.channels != 2) || (format.bits != 8 && format.bits != 16) || format.rate <= 0) {
        error = "only 8- or 16-bit mono or stereo samples are read";
        format.channels = 0;
        return false;
    }
    return true;
}

std::vector<float> WavDecoder::ToStereo(const uint8_t* data, uint32_t size, const Format& format) {
    const size_t bytesPerSample = size_t(format.bits / 8);
    // Counts whole frames only: 10 bytes of 16-bit stereo give 2 frames, and the last 2 bytes are
    // dropped.
    const size_t frames = size / (bytesPerSample * size_t(format.channels));
    std::vector<float> stereo(frames * 2);
    for (size_t frame = 0; frame < frames; ++frame) {
        const uint8_t* at = data + frame * bytesPerSample * size_t(format.channels);
        const float left = SampleAt(at, format.bits);
        stereo[frame * 2] = left;
        stereo[frame * 2 + 1] = format.channels == 2 ? SampleAt(at + bytesPerSample, format.bits) : left;
    }
    return stereo;
}

std::vector<float> WavDecoder::Resample(const std::vector<float>& stereo, int from, int to) {
    const size_t frames = stereo.size() / 2;
    if (from == to || frames == 0) {
        return stereo;
    }
    const size_t outFrames = size_t(double(frames) * to / from);
    std::vector<float> out(outFrames * 2);
    for (size_t frame = 0; frame < outFrames; ++frame) {
        const double source = double(frame) * from / to;
        // From 22050 to 44100, output frame 3 lies at source 1.5 and blends frames 1 and 2
        // equally; the clamps make positions past the last frame repeat it.
        const size_t before = std::min(size_t(source), frames - 1);
        const size_t after = std::min(before + 1, frames - 1);
        const float weight = float(source - double(before));
        for (size_t channel = 0; channel < 2; ++channel) {
            out[frame * 2 + channel] =
                stereo[before * 2 + channel] * (1.f - weight) + stereo[after * 2 + channel] * weight;
        }
    }
    return out;
}

} // namespace Engine
