/*
 * Runs one action on an audio source component and compares the exact list of calls it makes on
 * the headless audio service. Each case pairs an action with its expected calls, and the shared
 * test body prepares the source, runs the action and fills in the source id. Since whole lists are
 * compared, a surplus or misplaced call fails a case just as a lacking one does.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/AudioService.h"
#include "engine/services/AudioSource.h"

#include "tests/support/EngineHost.h"

namespace {

using Call = Engine::HeadlessAudioService::Call;
using Kind = Engine::HeadlessAudioService::CallKind;

const Engine::AudioClip CLICK{"Click", "click.wav"};

// The volume of 0.5 is the one the test body gives the source. The id 0 here and in the two
// helpers below is replaced before comparing.
Call Played(Kind kind) {
    return Call{kind, 0, CLICK, 0.5f, false};
}
Call Switched(Kind kind, bool flag) {
    return Call{kind, 0, {}, 0.f, flag};
}
Call Stopped() {
    return Call{Kind::Stop, 0, {}, 0.f, false};
}

// One action and the calls it should cause. The name becomes part of the test's name, so it has to
// be unique and made of letters, digits or underscores.
struct SourceCase {
    const char* name;
    std::function<void(Engine::AudioSource&)> act;
    // The calls, with the source's own id filled in.
    std::vector<Call> calls;
};

class AudioSourceTest : public ::testing::TestWithParam<SourceCase> {
protected:
    Testing::EngineHost host;
};

TEST_P(AudioSourceTest, DrivesItsOwnSourceOfTheAudioService) {
    auto* source = Engine::SceneObject::Create("Sound")->AddComponent<Engine::AudioSource>();
    source->SetClip(CLICK);
    source->SetVolume(0.5f);
    // Drops whatever creating and setting up the source recorded, so the list starts with the
    // action.
    Engine::AudioService::Headless().Clear();

    GetParam().act(*source);

    // A copy, because the parameter is const and the id is known only once the source exists.
    std::vector<Call> expected = GetParam().calls;
    for (Call& call : expected) {
        call.source = source->GetSourceId();
    }
    EXPECT_EQ(Engine::AudioService::Headless().Calls(), expected);
}

// Starting a single clip sends Stop first, since one-shots on a source add up; starting a loop
// sends none. Each start is followed by SetPaused false, so a source that was paused earlier is
// heard again.
INSTANTIATE_TEST_SUITE_P(
    Calls, AudioSourceTest,
    ::testing::Values(SourceCase{"PlayOnceReplacesWhatPlays",
                                 [](Engine::AudioSource& s) { s.Play(); },
                                 {Stopped(), Played(Kind::PlayOneShot), Switched(Kind::SetPaused, false)}},
                      SourceCase{"PlayLooping",
                                 [](Engine::AudioSource& s) {
                                     s.SetLoop(true);
                                     s.Play();
                                 },
                                 {Played(Kind::PlayLoop), Switched(Kind::SetPaused, false)}},
                      SourceCase{"PauseAndUnPause",
                                 [](Engine::AudioSource& s) {
                                     s.Pause();
                                     s.UnPause();
                                 },
                                 {Switched(Kind::SetPaused, true), Switched(Kind::SetPaused, false)}},
                      SourceCase{"MuteAppliesAtOnce",
                                 [](Engine::AudioSource& s) { s.SetMute(true); },
                                 {Switched(Kind::SetMuted, true)}},
                      SourceCase{"StopEndsWhatPlaysOnlyOnce",
                                 [](Engine::AudioSource& s) {
                                     s.SetLoop(true);
                                     s.Play();
                                     s.Stop();
                                     // Nothing plays any more, so this second Stop sends no call.
                                     s.Stop();
                                 },
                                 {Played(Kind::PlayLoop), Switched(Kind::SetPaused, false), Stopped()}},
                      SourceCase{"OneShotsPlayOverWhatPlaysAtTheScaledVolume",
                                 [](Engine::AudioSource& s) {
                                     s.SetLoop(true);
                                     s.Play();
                                     // The scale multiplies the source's volume: 0.5 x 0.5 = 0.25.
                                     // No Stop is sent, so the loop goes on underneath.
                                     s.PlayOneShot({"Roll", "roll.wav"}, 0.5f);
                                     // A scale of 3 counts as 1, which gives the plain 0.5 that
                                     // Played expects.
                                     s.PlayOneShot(CLICK, 3.f);
                                 },
                                 {Played(Kind::PlayLoop), Switched(Kind::SetPaused, false),
                                  Call{Kind::PlayOneShot, 0, {"Roll", "roll.wav"}, 0.25f, false},
                                  Switched(Kind::SetPaused, false), Played(Kind::PlayOneShot),
                                  Switched(Kind::SetPaused, false)}},
                      SourceCase{"DisablingStops",
                                 [](Engine::AudioSource& s) {
                                     s.Play();
                                     // Disabling sends the closing Stop; the Stop at the head of
                                     // the list belongs to Play.
                                     s.SetEnabled(false);
                                 },
                                 {Stopped(), Played(Kind::PlayOneShot), Switched(Kind::SetPaused, false), Stopped()}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(AudioSourceIds, EachSourceHasItsOwnId) {
    Testing::EngineHost host;
    auto* a = Engine::SceneObject::Create("A")->AddComponent<Engine::AudioSource>();
    auto* b = Engine::SceneObject::Create("B")->AddComponent<Engine::AudioSource>();
    EXPECT_NE(a->GetSourceId(), b->GetSourceId());
    // Ids start at FIRST_SOURCE, so component ids do not fall below that value.
    EXPECT_GE(a->GetSourceId(), Engine::AudioSource::FIRST_SOURCE);
}

} // namespace
