#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

#include "game/app_core/ConfigAssets.h"
#include "game/ui/GestureShowcase.h"

#include "tests/support/EngineHost.h"

namespace {

using Quillmoor::UI::FingerParts;
using Quillmoor::UI::GestureShowcase;

// How far a finger went from where it started and how its size and opacity ranged.
struct Track {
    glm::vec2 start{0.f};
    glm::vec2 low{0.f};
    glm::vec2 high{0.f};
    float smallest = 1.f;
    float largest = 0.f;
    float faintest = 1.f;
    float brightest = 0.f;

    explicit Track(const FingerParts& finger) : start(finger.Position()), low(start), high(start) {}
    void Note(const FingerParts& finger) {
        low = glm::min(low, finger.Position());
        high = glm::max(high, finger.Position());
        smallest = std::min(smallest, finger.Scale());
        largest = std::max(largest, finger.Scale());
        faintest = std::min(faintest, finger.Alpha());
        brightest = std::max(brightest, finger.Alpha());
    }
};

// Six seconds of the showcase: every hint loops on its own, nobody driving it but the joystick's
// handle.
TEST(GestureShowcaseTest, EveryHintLoopsOnItsCard) {
    Testing::EngineHost host;
    Engine::Screen::SetSize(1080, 1920);
    Quillmoor::AppCore::ConfigAssets::Load(QUILLMOOR_SOURCE_ASSETS); // as the showcase's run does
    const GestureShowcase::Contents contents = GestureShowcase::Build();
    host.Step();
    Track swipe(contents.swipe), hold(contents.hold), drag(contents.drag), eight(contents.eight);
    float handleLow = 1e9f, handleHigh = 0.f;
    glm::vec2 handleMin{1e9f}, handleMax{-1e9f};
    for (int frame = 0; frame < 360; ++frame) {
        host.Step();
        swipe.Note(contents.swipe);
        hold.Note(contents.hold);
        drag.Note(contents.drag);
        eight.Note(contents.eight);
        const glm::vec2 handle = contents.joystickHandle->GetRectTransform()->GetAnchoredPosition();
        handleLow = std::min(handleLow, glm::length(handle));
        handleHigh = std::max(handleHigh, glm::length(handle));
        handleMin = glm::min(handleMin, handle);
        handleMax = glm::max(handleMax, handle);
    }

    // The swipe: right, then up, then up and right, 160 px each, fading in and out.
    EXPECT_NEAR(swipe.high.x - swipe.start.x, 160.f, 0.5f);
    EXPECT_NEAR(swipe.high.y - swipe.start.y, 160.f, 0.5f);
    EXPECT_EQ(swipe.low, swipe.start) << "never left or down of its start";
    EXPECT_EQ(swipe.faintest, 0.f);
    EXPECT_EQ(swipe.brightest, 1.f);
    // The hold: pressed towards 0.7 and let go, in place, short of its exact targets.
    EXPECT_EQ(hold.low, hold.high);
    EXPECT_LT(hold.smallest, 0.75f);
    EXPECT_GT(hold.largest, 0.9f);
    EXPECT_GT(hold.brightest, 0.9f);
    // The drag: from end to end of its 800 px bar, along it only.
    EXPECT_LT(drag.low.x, 20.f);
    EXPECT_GT(drag.high.x, 780.f);
    EXPECT_EQ(drag.low.y, drag.high.y);
    // The figure eight: r * sqrt(2) either side of its centre.
    EXPECT_NEAR(eight.high.x, GestureShowcase::EIGHT_RADIUS * std::sqrt(2.f), 1.f);
    EXPECT_NEAR(eight.low.x, -GestureShowcase::EIGHT_RADIUS * std::sqrt(2.f), 1.f);
    EXPECT_GT(eight.high.y - eight.low.y, 100.f);
    // The joystick: shown, its handle going round at 80 % of half the 240 px base.
    EXPECT_TRUE(contents.joystick->IsActiveSelf());
    EXPECT_NEAR(handleLow, 96.f, 0.01f);
    EXPECT_NEAR(handleHigh, 96.f, 0.01f);
    EXPECT_NEAR(handleMax.x - handleMin.x, 192.f, 1.f) << "a whole turn";
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error), 0u) << "the curves were found";
}

} // namespace
