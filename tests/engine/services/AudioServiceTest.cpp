/*
 * Sends calls through the audio service access point and checks who receives them. With nothing
 * installed that is the headless service, which records calls; an installed backend takes over
 * until it is removed or a new host starts.
 */
#include <gtest/gtest.h>

#include "engine/services/AudioService.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::AudioService;
using Engine::HeadlessAudioService;
using Call = HeadlessAudioService::Call;
using CallKind = HeadlessAudioService::CallKind;

TEST(AudioServiceTest, TheHeadlessServiceRecordsEveryCallInOrder) {
    Testing::EngineHost host;
    const Engine::AudioClip click{"click", "sounds/click.wav"};
    Engine::IAudioService& audio = AudioService::Current();
    EXPECT_EQ(&audio, &AudioService::Headless());
    audio.PlayOneShot(0, click, 0.8f);
    audio.PlayLoop(1, click, 0.3f);
    audio.SetMuted(0, true);
    audio.SetPaused(1, true);
    audio.Stop(1);
    // Fields a call has no use for keep empty values, such as the clip and volume of SetMuted.
    const std::vector<Call> expected = {
        {CallKind::PlayOneShot, 0, click, 0.8f, false},
        {CallKind::PlayLoop, 1, click, 0.3f, false},
        {CallKind::SetMuted, 0, {}, 0.f, true},
        {CallKind::SetPaused, 1, {}, 0.f, true},
        {CallKind::Stop, 1, {}, 0.f, false},
    };
    EXPECT_EQ(AudioService::Headless().Calls(), expected);
}

TEST(AudioServiceTest, AnInstalledServiceIsUsedUntilTheNextRuntime) {
    // Declared outside the block so that it outlives the host it is installed in.
    HeadlessAudioService backend;
    {
        Testing::EngineHost host;
        // Leaves a call in the headless record, so the empty record at the end shows a fresh
        // start.
        AudioService::Headless().PlayOneShot(0, {}, 1.f);
        AudioService::Install(&backend);
        AudioService::Current().Stop(3);
        EXPECT_EQ(backend.Calls().size(), 1u);
        AudioService::Install(nullptr);
        EXPECT_EQ(&AudioService::Current(), &AudioService::Headless());
        // Installed again so that the host ends with a backend in place, which the next one must
        // drop.
        AudioService::Install(&backend);
    }
    Testing::EngineHost next;
    EXPECT_EQ(&AudioService::Current(), &AudioService::Headless());
    EXPECT_TRUE(AudioService::Headless().Calls().empty());
}

} // namespace
