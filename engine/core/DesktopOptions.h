// The window runner's own command-line flags (window size and mode, screenshots, frame stats),
// taken out of the argument list before the game parses the rest. The frame limit and fixed
// frame time are the game's flags; the caller copies them in.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Rect.h"

namespace Engine {

struct DesktopOptions {
    static constexpr int PHONE_WIDTH = 540; // the shape of a phone held upright, in screen points
    static constexpr int PHONE_HEIGHT = 960;
    static constexpr double DISPLAY_SHARE = 0.9; // of the display's usable area a default window fills

    bool fullscreen = false;        // --fullscreen / --windowed; default windowed
    int width = PHONE_WIDTH;        // --size WxH: window size in screen points; default 540
    int height = PHONE_HEIGHT;      // default 960, a phone held upright
    bool fitToDisplay = false;      // the phone shape scaled to fit 90 % of the display instead
                                    // (FitToArea); the command line's default without --size
    std::string iconPath;           // PNG the window shows as its icon; default none
    std::string screenshotPath;     // --screenshot PATH: PNG of the last frame; default none
    bool stats = false;             // --stats: frame rate and frame costs every second; default off
    bool showcase = false;          // --showcase: the renderer's own sample scene, not the game
    bool uiShowcase = false;        // --ui-showcase: the UI sample over the showcase scene
    bool gestureShowcase = false;   // --gesture-showcase: the game's gesture hints, looping
    std::optional<Rect> safeArea;   // --safe-area X,Y,W,H in window points; default the whole window
    std::optional<long> frames;     // quit after this many frames; default run until quit
    std::optional<float> frameTime; // fixed seconds per frame; default measured
    std::vector<std::string> given; // the window flags found, as written, in order; default none

    /// Removes the desktop flags (and their values) from `args` into the returned options. On a
    /// bad value returns nothing and puts one line saying what is wrong into `error`.
    static std::optional<DesktopOptions> Extract(std::vector<std::string>& args, std::string& error);
    /// Checks the options that depend on each other, once the frame limit is known.
    bool Validate(std::string& error) const;
    static std::string Usage();
    /// The phone shape scaled, proportions kept, to fill DISPLAY_SHARE of an area of
    /// `areaWidth` x `areaHeight` screen points in the direction that runs out first.
    static std::pair<int, int> FitToArea(int areaWidth, int areaHeight);
};

} // namespace Engine
