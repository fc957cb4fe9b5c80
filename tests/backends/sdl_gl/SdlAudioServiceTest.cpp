#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

#include "backends/sdl_gl/SdlAudioService.h"

#include "tests/support/TempDirectory.h"

namespace {

using Backends::SdlGl::SdlAudioService;

// A mono 16-bit PCM WAV file of `frames` frames at `rate`.
void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t data = frames * 2;
    out.write("RIFF", 4);
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data);
    for (uint32_t i = 0; i < frames; ++i) {
        u16(static_cast<uint16_t>(i % 2 ? 8000 : -8000));
    }
}

class SdlAudioServiceTest : public ::testing::Test {
protected:
    Testing::TempDirectory dir;
    Engine::LogCapture logs;
};

TEST_F(SdlAudioServiceTest, ClipsBecomeStereoAtTheDeviceRateOnceAndAreCached) {
    const auto path = dir.Path() / "click.wav";
    WriteWav(path, 24000, 2400); // 0.1 s
    SdlAudioService audio;
    const Engine::AudioClip clip{"click", path.string()};
    const auto samples = audio.Load(clip);
    ASSERT_TRUE(samples);
    // 0.1 s at 48 kHz, two channels.
    EXPECT_NEAR(double(samples->size()), 0.1 * SdlAudioService::SAMPLE_RATE * 2, 64.0);
    EXPECT_EQ(audio.Load(clip), samples);
}

TEST_F(SdlAudioServiceTest, TheGamesOwnSoundsDecodeWithoutAWarning) {
    SdlAudioService audio;
    for (const char* name : {"click", "roll", "star", "win", "lose"}) {
        const std::filesystem::path path =
            std::filesystem::path(QUILLMOOR_SOURCE_ASSETS) / "sounds" / (std::string(name) + ".wav");
        const auto samples = audio.Load({name, path.string()});
        ASSERT_TRUE(samples) << path;
        EXPECT_GT(samples->size(), size_t(SdlAudioService::SAMPLE_RATE / 50)) << name << ": at least 10 ms of stereo";
    }
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "cannot be read"), 0u);
}

TEST_F(SdlAudioServiceTest, AMissingFileWarnsOnceAndPlaysNothing) {
    SdlAudioService audio;
    const Engine::AudioClip clip{"ghost", (dir.Path() / "none.wav").string()};
    audio.PlayOneShot(0, clip, 1.f);
    audio.PlayOneShot(0, clip, 1.f);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "the sound 'ghost' cannot be read"), 1u);
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

TEST_F(SdlAudioServiceTest, TheDeviceTakesVoicesAndStopsThem) {
    SdlAudioService audio;
    if (!audio.IsOpen()) {
        GTEST_SKIP() << "no audio device opens here, not even SDL's dummy one";
    }
    const auto path = dir.Path() / "long.wav";
    WriteWav(path, 48000, 48000 * 5); // long enough to be still playing when checked
    audio.PlayLoop(1, {"music", path.string()}, 0.5f);
    audio.PlayOneShot(0, {"long", path.string()}, 1.f);
    EXPECT_EQ(audio.VoiceCount(), 2u);
    audio.Stop(1);
    EXPECT_EQ(audio.VoiceCount(), 1u);
    audio.Stop(0);
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

} // namespace
