/*
 * Feeds short constant or stepped clips into the mixer, pulls a few frames at a time and compares
 * the stereo output with sums worked out by hand. Each source id has its own pause and mute state,
 * while the voice count shows when a clip has ended, been replaced or been refused. Successive Mix
 * calls continue where the last one stopped, so their order matters.
 */
#include <gtest/gtest.h>

#include "engine/services/AudioMixer.h"

namespace {

using Engine::AudioMixer;

constexpr Engine::AudioSourceId SOUNDS = 0;
constexpr Engine::AudioSourceId MUSIC = 1;

// A clip of `frames` stereo frames, every sample `value`.
AudioMixer::Samples Clip(size_t frames, float value) {
    return std::make_shared<std::vector<float>>(frames * 2, value);
}

std::vector<float> Mix(AudioMixer& mixer, size_t frames) {
    std::vector<float> out(frames * 2, 99.f); // overwritten, never added to
    mixer.Mix(out.data(), frames);
    return out;
}

// Spells out expected output one value per frame, repeated for left and right.
std::vector<float> Frames(std::initializer_list<float> perFrame) {
    std::vector<float> out;
    for (const float v : perFrame) {
        out.insert(out.end(), {v, v});
    }
    return out;
}

TEST(AudioMixerTest, OneShotsAddUpAtTheirVolumeAndEnd) {
    AudioMixer mixer;
    mixer.PlayOneShot(SOUNDS, Clip(3, 0.5f), 0.5f);
    mixer.PlayOneShot(SOUNDS, Clip(1, 0.2f), 1.f);
    // First frame: 0.5 x 0.5 + 0.2 x 1 = 0.45. The second clip is one frame long, so the next
    // frame holds 0.25 alone.
    EXPECT_EQ(Mix(mixer, 2), Frames({0.45f, 0.25f}));
    EXPECT_EQ(mixer.VoiceCount(), 1u);
    // One frame of the first clip is left; the rest of the buffer is filled with silence.
    EXPECT_EQ(Mix(mixer, 3), Frames({0.25f, 0.f, 0.f}));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixerTest, ALoopWrapsAndReplacesWhatItsSourcePlayed) {
    AudioMixer mixer;
    mixer.PlayOneShot(MUSIC, Clip(10, 0.1f), 1.f);
    mixer.PlayOneShot(SOUNDS, Clip(10, 0.2f), 1.f);
    auto tune = std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.1f, 0.3f, 0.3f});
    mixer.PlayLoop(MUSIC, tune, 1.f);
    // The loop took the place of the one-shot on MUSIC, while the voice on SOUNDS stayed.
    EXPECT_EQ(mixer.VoiceCount(), 2u);
    const std::vector<float> mixed = Mix(mixer, 5);
    // The tune alternates 0.1 and 0.3 over a steady 0.2, and wraps after two frames.
    const std::vector<float> expected = Frames({0.3f, 0.5f, 0.3f, 0.5f, 0.3f});
    for (size_t i = 0; i < mixed.size(); ++i) {
        EXPECT_FLOAT_EQ(mixed[i], expected[i]) << i;
    }
    mixer.Stop(MUSIC);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

TEST(AudioMixerTest, PausedSourcesHoldTheirPlaceAndMutedOnesPlayOnSilently) {
    AudioMixer mixer;
    auto ramp = std::make_shared<std::vector<float>>(std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
    mixer.PlayOneShot(SOUNDS, ramp, 1.f);
    EXPECT_EQ(Mix(mixer, 1), Frames({0.1f}));
    mixer.SetPaused(SOUNDS, true);
    EXPECT_EQ(Mix(mixer, 2), Frames({0.f, 0.f}));
    mixer.SetPaused(SOUNDS, false);
    mixer.SetMuted(SOUNDS, true);
    EXPECT_EQ(Mix(mixer, 1), Frames({0.f})); // the 0.2 frame went by unheard
    mixer.SetMuted(SOUNDS, false);
    EXPECT_EQ(Mix(mixer, 2), Frames({0.3f, 0.f}));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(AudioMixerTest, LoudMixesAreClippedAndEmptyClipsIgnored) {
    AudioMixer mixer;
    mixer.PlayOneShot(SOUNDS, Clip(1, 0.8f), 1.f);
    mixer.PlayOneShot(SOUNDS, Clip(1, 0.8f), 1.f);
    mixer.PlayOneShot(SOUNDS, Clip(1, -0.5f), 7.f); // volume is at most 1
    // 0.8 + 0.8 - 0.5 = 1.1, clipped to 1. With the volume of 7 left as it is, the sum would be
    // negative.
    EXPECT_EQ(Mix(mixer, 1), Frames({1.f}));
    mixer.PlayOneShot(SOUNDS, nullptr, 1.f);
    mixer.PlayLoop(MUSIC, Clip(0, 0.f), 1.f);
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

} // namespace
