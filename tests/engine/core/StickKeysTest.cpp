// A controller's sticks as the arrow keys: the press past half the travel and the lower release,
// the dominant axis, the lead another direction needs to take over, the repeat while held, and
// the right stick beside the left. Each case is a run of stick positions over time with the
// arrow the keyboard then holds and whether its readers see it go down in that frame, freshly or
// as a repeat.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Keyboard.h"
#include "engine/core/StickKeys.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Key;
using Engine::Keyboard;
using Engine::StickKeys;

constexpr std::array<Key, 4> ARROWS = {Key::Left, Key::Right, Key::Up, Key::Down};
constexpr std::optional<Key> NONE = std::nullopt;

// How the held arrow went down in a step, if it did.
enum class Went { Not, Down, Again };
constexpr Went NOT = Went::Not;
constexpr Went DOWN = Went::Down;   // a fresh push
constexpr Went AGAIN = Went::Again; // a repeat

struct Step {
    double at;
    std::vector<glm::vec2> sticks; // the left stick, then the right one
    std::optional<Key> held;
    Went went;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

const std::vector<Case> CASES = {
    {"past half presses once, below the lower threshold lets go",
     {{0.00, {{0.2f, 0.f}}, NONE, NOT},
      {0.02, {{0.49f, 0.f}}, NONE, NOT},
      {0.04, {{0.5f, 0.f}}, Key::Right, DOWN},
      {0.06, {{0.9f, 0.f}}, Key::Right, NOT},
      {0.08, {{0.35f, 0.f}}, Key::Right, NOT},
      {0.10, {{0.31f, 0.f}}, Key::Right, NOT},
      {0.12, {{0.29f, 0.f}}, NONE, NOT}}},
    {"resting at the edge of the dead zone does not chatter",
     {{0.00, {{-0.52f, 0.f}}, Key::Left, DOWN},
      {0.02, {{-0.47f, 0.f}}, Key::Left, NOT},
      {0.04, {{-0.53f, 0.f}}, Key::Left, NOT},
      {0.06, {{-0.45f, 0.f}}, Key::Left, NOT},
      {0.08, {{-0.55f, 0.f}}, Key::Left, NOT}}},
    {"the dominant axis picks the arrow",
     {{0.00, {{0.6f, -0.8f}}, Key::Up, DOWN},
      {0.02, {{0.f, 0.f}}, NONE, NOT},
      {0.04, {{-0.9f, 0.3f}}, Key::Left, DOWN},
      {0.06, {{0.f, 0.f}}, NONE, NOT},
      {0.08, {{0.2f, 0.7f}}, Key::Down, DOWN}}},
    {"a diagonal keeps its arrow, a clear turn changes it",
     {{0.00, {{1.f, 0.f}}, Key::Right, DOWN},
      {0.02, {{0.7f, 0.7f}}, Key::Right, NOT},
      {0.04, {{0.6f, 0.75f}}, Key::Right, NOT},
      {0.06, {{0.4f, 0.9f}}, Key::Down, DOWN},
      {0.08, {{-0.9f, 0.f}}, Key::Left, DOWN}}},
    {"a held arrow repeats after a pause, then steadily; a new push starts over",
     {{0.00, {{0.f, -1.f}}, Key::Up, DOWN},
      {0.30, {{0.f, -1.f}}, Key::Up, NOT},
      {0.41, {{0.f, -1.f}}, Key::Up, AGAIN},
      {0.50, {{0.f, -1.f}}, Key::Up, NOT},
      {0.53, {{0.f, -1.f}}, Key::Up, AGAIN},
      {0.60, {{0.f, -0.9f}}, Key::Up, NOT},
      {0.65, {{0.f, -0.9f}}, Key::Up, AGAIN},
      {0.70, {{0.f, 0.f}}, NONE, NOT},
      {0.75, {{0.f, -1.f}}, Key::Up, DOWN},
      {1.10, {{0.f, -1.f}}, Key::Up, NOT},
      {1.16, {{0.f, -1.f}}, Key::Up, AGAIN}}},
    {"after a stall the repeat starts its rhythm over instead of catching up",
     {{0.00, {{0.f, 1.f}}, Key::Down, DOWN},
      {0.41, {{0.f, 1.f}}, Key::Down, AGAIN},
      {2.00, {{0.f, 1.f}}, Key::Down, AGAIN},
      {2.05, {{0.f, 1.f}}, Key::Down, NOT},
      {2.13, {{0.f, 1.f}}, Key::Down, AGAIN}}},
    {"the right stick presses too; the stick pushed furthest leads",
     {{0.00, {{0.f, 0.f}, {0.f, 0.8f}}, Key::Down, DOWN},
      {0.02, {{0.9f, 0.f}, {0.f, 0.8f}}, Key::Down, NOT},
      {0.04, {{1.f, 0.f}, {0.f, 0.2f}}, Key::Right, DOWN},
      {0.06, {{0.f, 0.f}, {0.f, 0.f}}, NONE, NOT}}},
    {"a pad without sticks lets go", {{0.00, {{0.f, 0.f}, {-0.7f, 0.f}}, Key::Left, DOWN}, {0.02, {}, NONE, NOT}}},
};

TEST(StickKeysTest, SticksPressRepeatAndReleaseTheArrowKeys) {
    for (const Case& c : CASES) {
        Testing::EngineHost host; // a fresh keyboard
        StickKeys sticks;
        for (const Step& step : c.steps) {
            sticks.Follow(step.sticks, step.at);
            const std::string where = c.name + " at " + std::to_string(step.at) + " s";
            EXPECT_EQ(sticks.Held(), step.held) << where;
            for (Key arrow : ARROWS) {
                EXPECT_EQ(Keyboard::IsHeld(arrow), arrow == step.held) << where << ", key " << int(arrow);
                const bool went = arrow == step.held && step.went != NOT;
                EXPECT_EQ(Keyboard::WasPressedThisFrame(arrow), went) << where << ", key " << int(arrow);
                EXPECT_EQ(Keyboard::WasRepeatedThisFrame(arrow), went && step.went == AGAIN)
                    << where << ", key " << int(arrow);
            }
            host.Step(); // ends the frame: its presses are over
        }
    }
}

// The stick's repeat beside the keyboard's own arrows (or the d-pad) on the same key in one
// frame: a fresh push there stays fresh whichever comes first, and taking the press takes the
// repeat with it.
TEST(StickKeysTest, AFreshPushOfTheSameArrowInTheFrameOfARepeatStaysFresh) {
    Testing::EngineHost host;
    StickKeys sticks;
    const std::vector<glm::vec2> right = {{1.f, 0.f}};
    sticks.Follow(right, 0.0);
    host.Step();
    sticks.Follow(right, StickKeys::FIRST_REPEAT_SECONDS);
    ASSERT_TRUE(Keyboard::WasRepeatedThisFrame(Key::Right));
    Keyboard::Release(Key::Right); // the keyboard's Right let go and pushed again
    Keyboard::Press(Key::Right);
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Right));
    EXPECT_FALSE(Keyboard::WasRepeatedThisFrame(Key::Right)) << "the push after the repeat";
    host.Step();

    Keyboard::Release(Key::Right);
    Keyboard::Press(Key::Right);
    sticks.Follow(right, StickKeys::FIRST_REPEAT_SECONDS + StickKeys::REPEAT_SECONDS);
    EXPECT_TRUE(Keyboard::WasPressedThisFrame(Key::Right));
    EXPECT_FALSE(Keyboard::WasRepeatedThisFrame(Key::Right)) << "the repeat after the push";
    host.Step();

    sticks.Follow(right, StickKeys::FIRST_REPEAT_SECONDS + 2 * StickKeys::REPEAT_SECONDS);
    ASSERT_TRUE(Keyboard::WasRepeatedThisFrame(Key::Right));
    Keyboard::Consume(Key::Right);
    EXPECT_FALSE(Keyboard::WasPressedThisFrame(Key::Right));
    EXPECT_FALSE(Keyboard::WasRepeatedThisFrame(Key::Right)) << "consumed";
    EXPECT_TRUE(Keyboard::IsHeld(Key::Right));
}

} // namespace
