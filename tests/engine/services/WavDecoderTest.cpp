#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/WavDecoder.h"

namespace {

using Engine::WavDecoder;

void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, uint16_t(value & 0xFFFF));
    Put16(out, uint16_t(value >> 16));
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

// A WAV file of the given format around `data`, with an odd-sized chunk before the format (files
// carry such chunks; they are padded to an even size).
std::vector<uint8_t> Wav(uint16_t channels, uint32_t rate, uint16_t bits, const std::vector<uint8_t>& data,
                         uint16_t encoding = 1) {
    std::vector<uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0); // the readers here do not depend on the overall size
    PutTag(out, "WAVE");
    PutTag(out, "LIST");
    Put32(out, 3);
    out.insert(out.end(), {'a', 'b', 'c', 0});
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, encoding);
    Put16(out, channels);
    Put32(out, rate);
    Put32(out, rate * channels * bits / 8);
    Put16(out, uint16_t(channels * bits / 8));
    Put16(out, bits);
    PutTag(out, "data");
    Put32(out, uint32_t(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::vector<uint8_t> Samples16(std::initializer_list<int16_t> values) {
    std::vector<uint8_t> out;
    for (const int16_t v : values) {
        Put16(out, uint16_t(v));
    }
    return out;
}

TEST(WavDecoderTest, MonoAndStereoSamplesBecomeStereoFloatAtTheFileRate) {
    std::string error;
    const auto mono = WavDecoder::Decode(Wav(1, 100, 16, Samples16({16384, -32768})), 100, error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(*mono, (std::vector<float>{0.5f, 0.5f, -1.f, -1.f}));

    const auto stereo = WavDecoder::Decode(Wav(2, 100, 16, Samples16({16384, -16384})), 100, error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(*stereo, (std::vector<float>{0.5f, -0.5f}));

    const auto eightBit = WavDecoder::Decode(Wav(1, 100, 8, {192, 0}), 100, error);
    ASSERT_TRUE(eightBit) << error;
    EXPECT_EQ(*eightBit, (std::vector<float>{0.5f, 0.5f, -1.f, -1.f}));
}

TEST(WavDecoderTest, ResamplesLinearlyToTheMixerRate) {
    std::string error;
    // Two frames at 100 Hz are four at 200 Hz: the in-between frames are the average, and the
    // last repeats the final sample rather than reading past it.
    const auto samples = WavDecoder::Decode(Wav(1, 100, 16, Samples16({0, 16384})), 200, error);
    ASSERT_TRUE(samples) << error;
    EXPECT_EQ(*samples, (std::vector<float>{0.f, 0.f, 0.25f, 0.25f, 0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST(WavDecoderTest, RejectsWhatItCannotRead) {
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"not RIFF", std::vector<uint8_t>(64, 'x')},
        {"compressed", Wav(1, 100, 16, Samples16({1}), 3)},
        {"24-bit", Wav(1, 100, 24, {1, 2, 3})},
        {"five channels", Wav(5, 100, 16, Samples16({1, 2, 3, 4, 5}))},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(WavDecoder::Decode(c.bytes, 48000, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    // A data chunk claiming more bytes than the file holds.
    std::vector<uint8_t> truncated = Wav(1, 100, 16, Samples16({1, 2, 3, 4}));
    truncated.resize(truncated.size() - 4);
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(truncated, 48000, error));
    EXPECT_EQ(error, "a chunk runs past the end of the file");
}

TEST(WavDecoderTest, AFileThatDoesNotOpenIsReported) {
    std::string error;
    EXPECT_FALSE(WavDecoder::Load("/no/such/file.wav", 48000, error));
    EXPECT_EQ(error, "the file does not open");
}

} // namespace
