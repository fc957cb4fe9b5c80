// A controller's sticks as the arrow keys: the press past half the travel and the lower release,
// the dominant axis, the lead another direction needs to take over, the repeat while held, and
// the right stick beside the left. Each case is a run of stick positions over time with the
// arrow the keyboard then holds and whether its readers see it go down in that frame.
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

struct Step {
    double at;
    std::vector<glm::vec2> sticks; // the left stick, then the right one
    std::optional<Key> held;
    bool pressed; // the held arrow went down (or down again) in this step
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

const std::vector<Case> CASES = {
    {"past half presses once, below the lower threshold lets go",
     {{0.00, {{0.2f, 0.f}}, NONE, false},
      {0.02, {{0.49f, 0.f}}, NONE, false},
      {0.04, {{0.5f, 0.f}}, Key::Right, true},
      {0.06, {{0.9f, 0.f}}, Key::Right, false},
      {0.08, {{0.35f, 0.f}}, Key::Right, false},
      {0.10, {{0.31f, 0.f}}, Key::Right, false},
      {0.12, {{0.29f, 0.f}}, NONE, false}}},
    {"resting at the edge of the dead zone does not chatter",
     {{0.00, {{-0.52f, 0.f}}, Key::Left, true},
      {0.02, {{-0.47f, 0.f}}, Key::Left, false},
      {0.04, {{-0.53f, 0.f}}, Key::Left, false},
      {0.06, {{-0.45f, 0.f}}, Key::Left, false},
      {0.08, {{-0.55f, 0.f}}, Key::Left, false}}},
    {"the dominant axis picks the arrow",
     {{0.00, {{0.6f, -0.8f}}, Key::Up, true},
      {0.02, {{0.f, 0.f}}, NONE, false},
      {0.04, {{-0.9f, 0.3f}}, Key::Left, true},
      {0.06, {{0.f, 0.f}}, NONE, false},
      {0.08, {{0.2f, 0.7f}}, Key::Down, true}}},
    {"a diagonal keeps its arrow, a clear turn changes it",
     {{0.00, {{1.f, 0.f}}, Key::Right, true},
      {0.02, {{0.7f, 0.7f}}, Key::Right, false},
      {0.04, {{0.6f, 0.75f}}, Key::Right, false},
      {0.06, {{0.4f, 0.9f}}, Key::Down, true},
      {0.08, {{-0.9f, 0.f}}, Key::Left, true}}},
    {"a held arrow repeats after a pause, then steadily; a new push starts over",
     {{0.00, {{0.f, -1.f}}, Key::Up, true},
      {0.30, {{0.f, -1.f}}, Key::Up, false},
      {0.41, {{0.f, -1.f}}, Key::Up, true},
      {0.50, {{0.f, -1.f}}, Key::Up, false},
      {0.53, {{0.f, -1.f}}, Key::Up, true},
      {0.60, {{0.f, -0.9f}}, Key::Up, false},
      {0.65, {{0.f, -0.9f}}, Key::Up, true},
      {0.70, {{0.f, 0.f}}, NONE, false},
      {0.75, {{0.f, -1.f}}, Key::Up, true},
      {1.10, {{0.f, -1.f}}, Key::Up, false},
      {1.16, {{0.f, -1.f}}, Key::Up, true}}},
    {"after a stall the repeat starts its rhythm over instead of catching up",
     {{0.00, {{0.f, 1.f}}, Key::Down, true},
      {0.41, {{0.f, 1.f}}, Key::Down, true},
      {2.00, {{0.f, 1.f}}, Key::Down, true},
      {2.05, {{0.f, 1.f}}, Key::Down, false},
      {2.13, {{0.f, 1.f}}, Key::Down, true}}},
    {"the right stick presses too; the stick pushed furthest leads",
     {{0.00, {{0.f, 0.f}, {0.f, 0.8f}}, Key::Down, true},
      {0.02, {{0.9f, 0.f}, {0.f, 0.8f}}, Key::Down, false},
      {0.04, {{1.f, 0.f}, {0.f, 0.2f}}, Key::Right, true},
      {0.06, {{0.f, 0.f}, {0.f, 0.f}}, NONE, false}}},
    {"a pad without sticks lets go", {{0.00, {{0.f, 0.f}, {-0.7f, 0.f}}, Key::Left, true}, {0.02, {}, NONE, false}}},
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
                EXPECT_EQ(Keyboard::WasPressedThisFrame(arrow), step.pressed && arrow == step.held)
                    << where << ", key " << int(arrow);
            }
            host.Step(); // ends the frame: its presses are over
        }
    }
}

} // namespace
