/*
 * Checks how desktop window options are taken from the command line and how the default window
 * size is worked out. Extract removes the flags it knows from the caller's vector, leaves the
 * others in place and returns the parsed options, or an empty result with a message in the error
 * string. Validate is a separate step for a rule that spans two options, and FitToArea turns a
 * usable screen area into a window size.
 */
#include <gtest/gtest.h>

#include "engine/core/DesktopOptions.h"

namespace {

using Engine::DesktopOptions;

TEST(DesktopOptionsTest, TakesItsOwnFlagsAndLeavesTheGamesInOrder) {
    // Foreign flags are mixed in on purpose: --frames and --data-dir must keep both their values
    // and their order once the known flags are gone.
    std::vector<std::string> args = {"--frames", "120",          "--fullscreen", "--size",  "720x1280",  "--data-dir",
                                     "d",        "--screenshot", "out.png",      "--stats", "--windowed"};
    std::string error;
    const auto options = DesktopOptions::Extract(args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(args, (std::vector<std::string>{"--frames", "120", "--data-dir", "d"}));
    EXPECT_FALSE(options->fullscreen); // the last of --fullscreen / --windowed wins
    EXPECT_EQ(options->width, 720);
    EXPECT_EQ(options->height, 1280);
    EXPECT_EQ(options->screenshotPath, "out.png");
    EXPECT_TRUE(options->stats);
    // Lists the flags as they were met, without their values, and keeps --fullscreen even though
    // --windowed later overrides it.
    EXPECT_EQ(options->given,
              (std::vector<std::string>{"--fullscreen", "--size", "--screenshot", "--stats", "--windowed"}));
}

TEST(DesktopOptionsTest, DefaultsToAPhoneShapedWindow) {
    std::vector<std::string> args;
    std::string error;
    const auto options = DesktopOptions::Extract(args, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->width, 540);
    EXPECT_EQ(options->height, 960);
    // Set only while no size was given; the second half of the test shows --size clearing it.
    EXPECT_TRUE(options->fitToDisplay);
    EXPECT_FALSE(options->fullscreen);
    EXPECT_FALSE(options->stats);
    EXPECT_TRUE(options->given.empty());

    std::vector<std::string> sized = {"--size", "300x500"};
    const auto given = DesktopOptions::Extract(sized, error);
    ASSERT_TRUE(given);
    EXPECT_FALSE(given->fitToDisplay) << "a size asked for is the size opened";
}

// The size is the largest 9:16 shape within 90 % of the area, with fractions cut off. For 1920 x
// 1050 the height limit is 945, and 945 * 9 / 16 = 531.56 gives 531. For 800 x 4000 the width
// limit of 720 is reached first, and 720 * 16 / 9 gives 1280. For 1 x 1 both sides would fall to
// zero, so they are held at one.
TEST(DesktopOptionsTest, TheDefaultWindowIsThePhoneShapeFittedToNinetyPercentOfTheArea) {
    const struct {
        int areaWidth, areaHeight;
        int width, height;
    } cases[] = {
        {1920, 1050, 531, 945},   // a laptop's usable area: the height runs out first
        {1366, 728, 368, 655},    // a small laptop: smaller than the phone's own 540 x 960
        {2560, 2560, 1296, 2304}, // a tall area: 90 % of the height, the shape kept
        {800, 4000, 720, 1280},   // a narrow one: the width runs out first
        {1, 1, 1, 1},             // never below one point
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaWidth) + "x" + std::to_string(c.areaHeight));
        const auto [width, height] = DesktopOptions::FitToArea(c.areaWidth, c.areaHeight);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// The messages are compared word for word, so rewording one in the parser means changing it here.
// A size needs two positive numbers with nothing after them; a safe area needs four numbers, where
// the origin may be zero but not negative and the width may not be zero.
TEST(DesktopOptionsTest, BadValuesAreRefusedWithAReason) {
    const struct {
        std::vector<std::string> args;
        const char* reason;
    } cases[] = {
        {{"--size"}, "option --size needs a value"},
        {{"--screenshot"}, "option --screenshot needs a value"},
        {{"--size", "540"}, "--size needs WIDTHxHEIGHT in screen points, such as 540x960, not '540'"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT in screen points, such as 540x960, not '0x960'"},
        {{"--size", "540x960px"}, "--size needs WIDTHxHEIGHT in screen points, such as 540x960, not '540x960px'"},
        {{"--size", "-5x9"}, "--size needs WIDTHxHEIGHT in screen points, such as 540x960, not '-5x9'"},
        {{"--safe-area"}, "option --safe-area needs a value"},
        {{"--safe-area", "0,40,540"},
         "--safe-area needs X,Y,W,H in window points from the bottom-left, such as 0,40,540,880, not '0,40,540'"},
        {{"--safe-area", "0,40,0,880"},
         "--safe-area needs X,Y,W,H in window points from the bottom-left, such as 0,40,540,880, not '0,40,0,880'"},
        {{"--safe-area", "-1,40,540,880"},
         "--safe-area needs X,Y,W,H in window points from the bottom-left, such as 0,40,540,880, not "
         "'-1,40,540,880'"},
    };
    for (const auto& c : cases) {
        // Extract edits the vector it is given, so it works on a copy of the constant row.
        std::vector<std::string> args = c.args;
        std::string error;
        EXPECT_FALSE(DesktopOptions::Extract(args, error));
        EXPECT_EQ(error, c.reason);
    }
}

TEST(DesktopOptionsTest, TakesASafeAreaAndTheShowcases) {
    std::vector<std::string> args = {"--safe-area", "0,40,540,880", "--ui-showcase", "--gesture-showcase"};
    std::string error;
    const auto options = DesktopOptions::Extract(args, error);
    ASSERT_TRUE(options) << error;
    // With every flag recognised, nothing is left over for the game.
    EXPECT_TRUE(args.empty());
    ASSERT_TRUE(options->safeArea);
    // The four values keep their command-line order: x, y, width, height.
    EXPECT_EQ(*options->safeArea, (Engine::Rect{0.f, 40.f, 540.f, 880.f}));
    EXPECT_TRUE(options->uiShowcase);
    EXPECT_TRUE(options->gestureShowcase);
}

// Builds the options by hand because the rule lives in Validate, not in Extract. Extract leaves
// --frames in the arguments, so the frame limit is set directly as well.
TEST(DesktopOptionsTest, AScreenshotNeedsAFrameLimit) {
    DesktopOptions options;
    options.screenshotPath = "out.png";
    std::string error;
    EXPECT_FALSE(options.Validate(error));
    EXPECT_EQ(error, "--screenshot needs --frames N: the picture is taken after the last frame");
    options.frames = 10;
    EXPECT_TRUE(options.Validate(error));
}

} // namespace
