/*
 * Checks the finger animations that demonstrate a gesture, and the on-screen joystick, by stepping
 * frames of a fixed length and comparing position, alpha and scale with values worked out
 * beforehand. A single test walks a table whose rows each hold a name, a frame time and a function
 * that builds one element and steps it. The frame times are chosen so that known points of a
 * motion fall on whole frames. Setting the time scale to 0 tells the elements that run on real
 * time from those that stand still with the game. Every row gets a new engine host, and later rows
 * count on it to start with time running normally.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/AssetDatabase.h"
#include "engine/ui/Image.h"

#include "game/configs/Curves.h"
#include "game/ui/FingerParts.h"
#include "game/ui/UIElementJoystick.h"
#include "game/ui/UIElementTutor8.h"
#include "game/ui/UIElementTutorDragTo.h"
#include "game/ui/UIElementTutorHoldTo.h"
#include "game/ui/UIElementTutorSwipeTo.h"

#include "tests/support/EngineHost.h"
#include "tests/support/game/ConfigAssetsForTests.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Quillmoor::UI::FingerParts;

// Shared by positions, alpha and scale; it absorbs the rounding that builds up when frame times
// are summed.
constexpr float TOLERANCE = 1e-3f;

/// A finger with its two images inside a 600 x 400 parent; the finger sits at `position`.
FingerParts MakeFinger(glm::vec2 position = {300.f, 200.f}) {
    // The parent's size matters to the drag, whose right end is the parent's width of 600.
    SceneObject* parent = SceneObject::CreateUI("Parent");
    parent->GetRectTransform()->SetSizeDelta({600.f, 400.f});
    SceneObject* finger = SceneObject::CreateUI("Finger", parent);
    finger->GetRectTransform()->SetAnchoredPosition(position);
    auto* hand = SceneObject::CreateUI("Hand", finger)->AddComponent<Engine::Image>();
    auto* ring = SceneObject::CreateUI("Ring", finger)->AddComponent<Engine::Image>();
    return FingerParts{Ref<SceneObject>(finger), Ref<Engine::Image>(hand), Ref<Engine::Image>(ring)};
}

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, TOLERANCE) << what;
    EXPECT_NEAR(actual.y, expected.y, TOLERANCE) << what;
}

/// Steps `frames` frames and returns the finger's displacement from `start` at the end of each
/// swipe: the last position before the finger jumps back to its start.
std::vector<glm::vec2> SwipeEnds(Testing::EngineHost& host, const FingerParts& finger, glm::vec2 start, int frames) {
    // A swipe still under way when the frames run out adds no entry, so callers must allow enough
    // frames.
    std::vector<glm::vec2> ends;
    glm::vec2 previous = finger.Position();
    for (int i = 0; i < frames; ++i) {
        host.Step();
        const glm::vec2 now = finger.Position();
        // Exact comparison works because the element puts the finger back on the very same start.
        // Asking that the previous frame was elsewhere counts each return once, however long the
        // finger then rests there.
        if (now == start && previous != start) {
            ends.push_back(previous - start);
        }
        previous = now;
    }
    return ends;
}

Quillmoor::UI::UIElementTutorSwipeToSettings ThreeDirections() {
    Quillmoor::UI::UIElementTutorSwipeToSettings settings;
    settings.swipeDistance = 300.f;
    // Directions need not have length one. (5, 0) must still give a swipe of 300 and not 1500, and
    // (-1, -1) must give about -212.1 on each axis and not -300.
    settings.swipeDirections = {{5.f, 0.f}, {0.f, 1.f}, {-1.f, -1.f}};
    return settings;
}

// Each row's text states the timing rule that its function checks; the loop at the end runs the
// rows in order.
TEST(TutorGestureElementsTest, EachElementFollowsItsOwnTimingAndEasing) {
    // About 212.1: the share of a 300 long diagonal that falls on each axis.
    const float diagonal = 300.f / std::sqrt(2.f);
    const struct {
        const char* name;
        float frameTime;
        std::function<void(Testing::EngineHost&)> run;
    } cases[] = {
        {"swipe: the directions in turn, each exactly the swipe distance long, also one of length 5", 1.f / 60.f,
         [diagonal](Testing::EngineHost& host) {
             const FingerParts finger = MakeFinger();
             SceneObject::Create("Swipe")->AddComponent<Quillmoor::UI::UIElementTutorSwipeTo>(finger,
                                                                                              ThreeDirections());
             // 840 frames, or 14 s, which leaves room for two rounds of the three directions.
             const std::vector<glm::vec2> ends = SwipeEnds(host, finger, {300.f, 200.f}, 60 * 14);
             // The list repeats so that the return from the last direction to the first is checked
             // too.
             const std::vector<glm::vec2> expected = {{300.f, 0.f}, {0.f, 300.f}, {-diagonal, -diagonal},
                                                      {300.f, 0.f}, {0.f, 300.f}, {-diagonal, -diagonal}};
             // More swipes may end within the time, so only the first six are compared; the check
             // also keeps the loop inside the vector.
             ASSERT_GE(ends.size(), expected.size());
             for (size_t i = 0; i < expected.size(); ++i) {
                 ExpectNear(ends[i], expected[i], "swipe end");
             }
         }},
        {"swipe: disabling mid-swipe stops it; enabling starts again from the first direction", 1.f / 60.f,
         [](Testing::EngineHost& host) {
             const FingerParts finger = MakeFinger();
             auto* swipe = SceneObject::Create("Swipe")->AddComponent<Quillmoor::UI::UIElementTutorSwipeTo>(
                 finger, ThreeDirections());
             EXPECT_EQ(finger.Alpha(), 0.f) << "transparent when enabled";
             SwipeEnds(host, finger, {300.f, 200.f}, 150); // into the second swipe
             swipe->SetEnabled(false);
             const glm::vec2 stoppedAt = finger.Position();
             const float alpha = finger.Alpha();
             // A full second of frames, far longer than any pause in the gesture could hide a
             // motion that was still running.
             host.Step(60);
             EXPECT_EQ(finger.Position(), stoppedAt);
             EXPECT_EQ(finger.Alpha(), alpha);
             swipe->SetEnabled(true);
             // A frame of 1/60 s is a thirtieth of the 0.5 s fade, about 0.033 if it were linear,
             // hence a small bound and not an exact 0.
             EXPECT_LT(finger.Alpha(), 0.05f) << "fading in again from transparent: one frame of the fade";
             EXPECT_EQ(finger.Position(), glm::vec2(300.f, 200.f)) << "back on its start at once";
             // The row was stopped in the second swipe, so a first end at (300, 0) shows a fresh
             // start; a resumed one would end at (0, 300).
             const std::vector<glm::vec2> ends = SwipeEnds(host, finger, {300.f, 200.f}, 150);
             ASSERT_FALSE(ends.empty());
             ExpectNear(ends[0], {300.f, 0.f}, "first swipe after enabling");
         }},
        {"swipe: the fade and the press ease in and out, the swipe itself eases fast in, all in real time", 0.05f,
         [](Testing::EngineHost& host) {
             // Loads the game's own curves before the element is made, as the expected values
             // below are read from the same curves.
             Engine::AssetDatabase::Current().LoadFile(std::string(QUILLMOOR_SOURCE_ASSETS) +
                                                       "/config/CurvesConfig.json");
             const Engine::AnimationCurve* easeInOut = Quillmoor::Configs::Curves::EaseInOut();
             const Engine::AnimationCurve* fastIn = Quillmoor::Configs::Curves::FastIn();
             ASSERT_TRUE(easeInOut && fastIn);
             const FingerParts finger = MakeFinger();
             SceneObject::Create("Swipe")->AddComponent<Quillmoor::UI::UIElementTutorSwipeTo>(finger,
                                                                                              ThreeDirections());
             // With game time at a standstill, progress can come only from real time.
             Engine::Time::SetTimeScale(0.f);
             // Frames of 0.05 s: the fade of 0.5 s, the press of 0.2 s, then the swipe of 0.5 s.
             std::vector<float> fade, press, swipe;
             // The three phases last 1.2 s together, which is 24 frames, and one more is stepped.
             for (int frame = 0; frame < 25; ++frame) {
                 host.Step();
                 fade.push_back(finger.Alpha());
                 press.push_back(finger.Scale());
                 // Stored as a share of the 300 long swipe: 0 on the start, 1 at the end.
                 swipe.push_back((finger.Position().x - 300.f) / 300.f);
             }
             // A frame is a tenth of the fade, and index k - 1 holds the state after k frames. The
             // loop stops at 9, short of the frame on which the phase ends.
             for (int k = 1; k < 10; ++k) {
                 EXPECT_NEAR(fade[k - 1], easeInOut->Evaluate(0.1f * float(k)), TOLERANCE) << "fade, step " << k;
             }
             // The fade fills indexes 0 to 9. A frame is a quarter of the press, which shrinks the
             // scale from 1 towards 0.7: for k = 2, index 11 is the state halfway through it.
             for (int k = 1; k < 4; ++k) {
                 EXPECT_NEAR(press[9 + k], 1.f - 0.3f * easeInOut->Evaluate(0.25f * float(k)), TOLERANCE)
                     << "press, step " << k;
             }
             // Ten frames of fade and four of press fill indexes 0 to 13, so k = 1 reads index 14,
             // a tenth of the way into the swipe.
             for (int k = 1; k < 10; ++k) {
                 EXPECT_NEAR(swipe[13 + k], fastIn->Evaluate(0.1f * float(k)), TOLERANCE) << "swipe, step " << k;
             }
             // A linear swipe would stand at 0.3 on its third frame.
             EXPECT_GT(swipe[13 + 3], 0.3f + 0.1f) << "fast in: well ahead of a linear swipe";
         }},
        {"hold: linear in real time, each fade and scale stopping short of its target", 0.1f,
         [](Testing::EngineHost& host) {
             const FingerParts finger = MakeFinger();
             SceneObject::Create("Hold")->AddComponent<Quillmoor::UI::UIElementTutorHoldTo>(finger);
             Engine::Time::SetTimeScale(0.f); // real time drives it
             // Frames of 0.1 s, counted from the start. The fade in gains 0.2 a frame and stays at
             // the 0.8 of its fourth. The fade out starts from that 0.8 and not from 1: frame 19
             // is 0.8 less a fifth, 0.64.
             const struct {
                 int frame;
                 float alpha, scale;
             } timeline[] = {
                 {0, 0.f, 1.f},    {1, 0.2f, 1.f},    {4, 0.8f, 1.f},    {5, 0.8f, 1.f},     {6, 0.8f, 0.85f},
                 {7, 0.8f, 0.85f}, {16, 0.8f, 0.85f}, {18, 0.8f, 0.85f}, {19, 0.64f, 0.85f}, {23, 0.f, 0.85f},
             };
             int frame = 0;
             for (const auto& at : timeline) {
                 // The table holds absolute frames, so only the difference is stepped: nothing for
                 // the first entry, nine frames from 7 to 16.
                 host.Step(at.frame - frame);
                 frame = at.frame;
                 EXPECT_NEAR(finger.Alpha(), at.alpha, TOLERANCE) << "alpha at frame " << frame;
                 EXPECT_NEAR(finger.Scale(), at.scale, TOLERANCE) << "scale at frame " << frame;
             }
         }},
        {"drag: right end in half the cycle, left end in the full cycle, middle in half, x only, scaled time", 0.125f,
         [](Testing::EngineHost& host) {
             // A height of 50, away from the parent's middle, would reveal a drag that also moved
             // the finger vertically.
             const FingerParts finger = MakeFinger({300.f, 50.f});
             SceneObject::Create("Drag")->AddComponent<Quillmoor::UI::UIElementTutorDragTo>(finger.finger);
             // Slides of 0.375, 0.75 and 0.375 s; each starts from where the last one stopped.
             const float xs[] = {300.f, 400.f, 500.f, 500.f, 500.f - 500.f / 6.f};
             // Checks before it steps, so the first value is the position before any frame has
             // run.
             for (float x : xs) {
                 EXPECT_NEAR(finger.Position().x, x, TOLERANCE);
                 EXPECT_EQ(finger.Position().y, 50.f);
                 host.Step();
             }
             Engine::Time::SetTimeScale(0.f);
             const float paused = finger.Position().x;
             host.Step(10);
             EXPECT_EQ(finger.Position().x, paused) << "stands still while the game is paused";
         }},
        {"figure eight: the lemniscate point of scaled time times the speed, from the first frame",
         std::numbers::pi_v<float> / 16.f,
         [](Testing::EngineHost& host) {
             const FingerParts finger = MakeFinger();
             const float r = 200.f;
             // The speed is 4, so a frame of pi / 16 advances t by pi / 4. The 2 stretches the
             // figure vertically.
             SceneObject::Create("Eight")->AddComponent<Quillmoor::UI::UIElementTutor8>(finger.finger, r, 2.f, 4.f);
             // The finger was made at (300, 200), so standing on the curve before any step shows
             // that the element places it as soon as it is added.
             ExpectNear(finger.Position(), {r * std::sqrt(2.f), 0.f}, "t = 0, at once");
             host.Step(); // t = pi / 4: sin = cos = 1 / sqrt 2
             // x is r * sqrt 2 * cos t / (1 + sin² t), and y is the same times 2 * sin t. With
             // sin² t = 0.5 the divisor is 1.5, which gives about (133.3, 188.6).
             ExpectNear(finger.Position(), {r / 1.5f, 2.f * r * std::sqrt(2.f) * 0.5f / 1.5f}, "t = pi / 4");
             host.Step(); // t = pi / 2
             ExpectNear(finger.Position(), {0.f, 0.f}, "t = pi / 2");
             host.Step(2); // t = pi
             ExpectNear(finger.Position(), {-r * std::sqrt(2.f), 0.f}, "t = pi");
         }},
        {"joystick: hidden when enabled, shown where asked, the handle half the zone's height per unit", 1.f / 60.f,
         [](Testing::EngineHost& host) {
             SceneObject* joystick = SceneObject::CreateUI("Joystick");
             SceneObject* base = SceneObject::CreateUI("Base", joystick);
             base->GetRectTransform()->SetSizeDelta({200.f, 200.f});
             SceneObject* zone = SceneObject::CreateUI("Zone", base);
             // Base and zone all differ in their sizes, so the offset of 80 can come only from
             // half the zone's height; its width would give 90 and the base 100.
             zone->GetRectTransform()->SetSizeDelta({180.f, 160.f});
             SceneObject* handle = SceneObject::CreateUI("Handle", base);
             auto* element = SceneObject::Create("Element")->AddComponent<Quillmoor::UI::UIElementJoystick>(
                 Quillmoor::UI::UIElementJoystick::Parts{Ref<SceneObject>(joystick), Ref<SceneObject>(base),
                                                         Ref<SceneObject>(handle), Ref<SceneObject>(zone)});
             EXPECT_FALSE(joystick->IsActiveSelf());
             element->ShowJoystick({-100.f, 40.f});
             host.Step();
             EXPECT_TRUE(joystick->IsActiveSelf());
             EXPECT_EQ(base->GetRectTransform()->GetAnchoredPosition(), glm::vec2(-100.f, 40.f));
             element->SetHandle({1.f, 0.f});
             // Measured between world centres, so the result does not depend on how the handle is
             // anchored in the base.
             const glm::vec2 offset = handle->GetRectTransform()->GetWorldRect().Center() -
                                      base->GetRectTransform()->GetWorldRect().Center();
             ExpectNear(offset, {80.f, 0.f}, "handle right of the base centre");
             element->SetPosition({0.f, 0.f});
             element->HideJoystick();
             EXPECT_FALSE(joystick->IsActiveSelf());
             EXPECT_EQ(base->GetRectTransform()->GetAnchoredPosition(), glm::vec2(0.f));
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Built anew for each row with that row's frame time, and before the config assets are
        // loaded into it. A failing ASSERT inside a row ends only that row's function, so the
        // remaining rows still run.
        Testing::EngineHost host(row.frameTime);
        Testing::LoadRequiredConfigAssets();
        row.run(host);
    }
}

} // namespace
