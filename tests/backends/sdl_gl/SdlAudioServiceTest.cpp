/*
 * Plays small generated WAV files through the SDL audio service and checks what it loads, logs and
 * keeps playing. A clip is read and converted on loading, then played under the number given first
 * to PlayOneShot or PlayLoop; SetMuted and Stop take the same number. The device opens only once a
 * sound would be heard, so tests that need it open skip themselves where none opens.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"

#include "backends/sdl_gl/SdlAudioService.h"

#include "tests/support/TempDirectory.h"

namespace {

using Backends::SdlGl::SdlAudioService;

// A mono 16-bit PCM WAV file of `frames` frames at `rate`.
void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t frames) {
    std::ofstream out(path, std::ios::binary);
    // WAV fields are little-endian, so these raw copies of memory rely on a little-endian host.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t data = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of the 44 header bytes remain, plus the
    // samples. 2400 frames give 36 + 4800 = 4836.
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
        // The cast keeps the bits of the signed sample: -8000 becomes 57536, which a reader of
        // 16-bit PCM takes as -8000 again.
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
    // Rate and channel count both change: 2400 frames at 24000 Hz become about 4800 at 48000 Hz,
    // and two channels make 9600 samples. The tolerance of 64 samples allows 32 frames of
    // difference.
    const auto samples = audio.Load(clip);
    ASSERT_TRUE(samples);
    // 0.1 s at 48 kHz, two channels.
    EXPECT_NEAR(double(samples->size()), 0.1 * SdlAudioService::SAMPLE_RATE * 2, 64.0);
    EXPECT_EQ(audio.Load(clip), samples);
}

TEST_F(SdlAudioServiceTest, AMissingFileWarnsOnceAndPlaysNothing) {
    SdlAudioService audio;
    const Engine::AudioClip clip{"ghost", (dir.Path() / "none.wav").string()};
    audio.PlayOneShot(0, clip, 1.f);
    audio.PlayOneShot(0, clip, 1.f);
    EXPECT_EQ(logs.Count(Engine::LogLevel::Warning, "the sound 'ghost' cannot be read"), 1u);
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

TEST_F(SdlAudioServiceTest, TheDeviceStaysClosedUntilASoundWouldBeHeard) {
    const auto path = dir.Path() / "long.wav";
    WriteWav(path, 48000, 48000 * 5);
    SdlAudioService audio;
    audio.SetMuted(0, true);
    audio.SetMuted(1, true);
    audio.Stop(0);
    audio.PlayOneShot(0, {"ghost", (dir.Path() / "none.wav").string()}, 1.f);
    audio.PlayOneShot(0, {"tap", path.string()}, 1.f);
    audio.PlayLoop(1, {"music", path.string()}, 0.5f);
    EXPECT_FALSE(audio.IsOpen()) << "the sound is off: nothing would be heard";
    EXPECT_EQ(audio.VoiceCount(), 1u) << "the muted one-shot is not kept; the loop waits";
    // The music plays on silently; switching the sound on makes it heard, and the device opens.
    audio.SetMuted(1, false);
    // The skip comes after the checks on the closed device, so those still run on a machine
    // without audio.
    if (!audio.IsOpen()) {
        GTEST_SKIP() << "no audio device opens here, not even SDL's dummy one";
    }
    EXPECT_EQ(audio.VoiceCount(), 1u) << "the loop plays on the device";
}

TEST_F(SdlAudioServiceTest, ALSAsOwnMessagesStayOffTheConsole) {
    const auto path = dir.Path() / "tap.wav";
    WriteWav(path, 48000, 4800);
    // SDL's ALSA driver, on a machine with or without a sound card: ALSA itself prints nothing.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    // setenv may invalidate the string getenv returned, so the value is copied first; afterwards
    // previous only tells set from unset.
    const std::string before = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::testing::internal::CaptureStderr();
    {
        // The service lives in its own block so that whatever is printed while it shuts down is
        // captured too.
        SdlAudioService audio;
        audio.PlayOneShot(0, {"tap", path.string()}, 1.f);
    }
    const std::string printed = ::testing::internal::GetCapturedStderr();
    if (previous) {
        ::setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    } else {
        ::unsetenv("SDL_AUDIODRIVER");
    }
    EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
    EXPECT_LE(logs.Count(Engine::LogLevel::Warning, "no sound"), 1u);
}

TEST_F(SdlAudioServiceTest, TheDeviceOpensWithTheFirstSoundTakesVoicesAndStopsThem) {
    SdlAudioService audio;
    const auto path = dir.Path() / "long.wav";
    WriteWav(path, 48000, 48000 * 5); // long enough to be still playing when checked
    audio.PlayLoop(1, {"music", path.string()}, 0.5f);
    if (!audio.IsOpen()) {
        GTEST_SKIP() << "no audio device opens here, not even SDL's dummy one";
    }
    audio.PlayOneShot(0, {"long", path.string()}, 1.f);
    EXPECT_EQ(audio.VoiceCount(), 2u);
    audio.Stop(1);
    // Stop(1) ends only the loop; the one-shot under 0 plays on.
    EXPECT_EQ(audio.VoiceCount(), 1u);
    audio.Stop(0);
    EXPECT_EQ(audio.VoiceCount(), 0u);
}

} // namespace
