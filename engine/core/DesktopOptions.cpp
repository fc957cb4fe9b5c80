/*
 * Sorts the command line into window settings and leftovers, and works out a default window size.
 * Extract walks the list once, moves the flags it knows into the options and leaves the rest, in
 * order, for the next parser. Validate is a separate step because the frame limit it looks at is
 * not filled in here. FitToArea stands apart too: Extract only sets fitToDisplay and does not call
 * it.
 */
#include "engine/core/DesktopOptions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Engine {

namespace {

constexpr int MAX_SIDE = 16384;

// The trailing %c catches leftover text: "540x960" converts two fields and passes, while
// "540x960px" converts a third and is refused. The outputs are written only on success.
bool ParseSize(const std::string& text, int& width, int& height) {
    int w = 0;
    int h = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) != 2) {
        return false;
    }
    if (w <= 0 || h <= 0 || w > MAX_SIDE || h > MAX_SIDE) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

bool ParseSafeArea(const std::string& text, Engine::Rect& rect) {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d,%d%c", &x, &y, &w, &h, &tail) != 4) {
        return false;
    }
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > MAX_SIDE || y + h > MAX_SIDE) {
        return false;
    }
    rect = Engine::Rect{float(x), float(y), float(w), float(h)};
    return true;
}

} // namespace

// The arguments are replaced only at the end, from a separate list, so a bad value leaves the
// caller's list as it was.
std::optional<DesktopOptions> DesktopOptions::Extract(std::vector<std::string>& args, std::string& error) {
    DesktopOptions options;
    std::vector<std::string> rest;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--size" || arg == "--screenshot" || arg == "--safe-area";
        // Checked ahead of the branches so that each args[++i] below stays inside the list.
        if (takesValue && i + 1 >= args.size()) {
            error = "option " + arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--fullscreen" || arg == "--windowed") {
            // Both flags write the same field, so the last one on the command line wins.
            options.fullscreen = arg == "--fullscreen";
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--showcase") {
            options.showcase = true;
        } else if (arg == "--ui-showcase") {
            options.uiShowcase = true;
        } else if (arg == "--gesture-showcase") {
            options.gestureShowcase = true;
        } else if (arg == "--safe-area") {
            const std::string& text = args[++i];
            Engine::Rect rect;
            if (!ParseSafeArea(text, rect)) {
                error = "--safe-area needs X,Y,W,H in window points from the bottom-left, such as 0,40,540,880, not '" +
                        text + "'";
                return std::nullopt;
            }
            options.safeArea = rect;
        } else if (arg == "--size") {
            const std::string& text = args[++i];
            if (!ParseSize(text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT in screen points, such as 540x960, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            options.screenshotPath = args[++i];
        } else {
            rest.push_back(arg);
            // Skips the push at the end of the loop, which is for recognised flags only.
            continue;
        }
        // The reference still names the flag after ++i has stepped over its value, so the flag is
        // recorded and the value is not.
        options.given.push_back(arg);
    }
    args = std::move(rest);
    // Looks for the flag itself, not for a changed size: "--size 540x960" equals the defaults and
    // must still switch the scaling off.
    options.fitToDisplay = std::find(options.given.begin(), options.given.end(), "--size") == options.given.end();
    return options;
}

bool DesktopOptions::Validate(std::string& error) const {
    if (!screenshotPath.empty() && !frames) {
        error = "--screenshot needs --frames N: the picture is taken after the last frame";
        return false;
    }
    return true;
}

std::pair<int, int> DesktopOptions::FitToArea(int areaWidth, int areaHeight) {
    // The smaller ratio decides, so both sides fit. For 1920 x 1080 the width allows 0.9 * 1920 /
    // 540 = 3.2 and the height 0.9 * 1080 / 960 = 1.0125, which gives 546 x 972. An area of zero
    // still gives 1 x 1 through the clamp.
    const double scale = std::min(DISPLAY_SHARE * areaWidth / PHONE_WIDTH, DISPLAY_SHARE * areaHeight / PHONE_HEIGHT);
    // Whole points, rounded down; the nudge keeps an exact product from landing just below.
    auto side = [scale](int phoneSide) { return std::clamp(int(std::floor(phoneSide * scale + 1e-6)), 1, MAX_SIDE); };
    return {side(PHONE_WIDTH), side(PHONE_HEIGHT)};
}

std::string DesktopOptions::Usage() {
    return "Window options (ignored with --headless):\n"
           "  --fullscreen      start in fullscreen (F11 toggles)\n"
           "  --windowed        start in a window (the default)\n"
           "  --size WxH        window size in screen points (pixels on an unscaled display);\n"
           "                    default 540x960 scaled to fit 90 % of the display\n"
           "  --screenshot PNG  save the last frame of a --frames run (F12 saves one any time)\n"
           "  --stats           print frames per second and ms per frame every second\n"
           "  --showcase        show the renderer's sample scene instead of the game\n"
           "  --ui-showcase     show the UI sample over the renderer's sample scene\n"
           "  --gesture-showcase  show the game's gesture hints, looping\n"
           "  --safe-area X,Y,W,H  report this safe area (window points, origin bottom-left)\n";
}

} // namespace Engine
