// Application-wide switches and facts: target frame rate, multi-touch, the development-build
// flag, the application identifier, and the quit request the frame loop acts on.
#pragma once

#include <string>

namespace Engine {

class Application {
public:
    static int TargetFrameRate() { return _targetFrameRate; }
    /// Frames per second the loop aims for; -1 means as fast as the display allows.
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    static bool MultiTouchEnabled() { return _multiTouchEnabled; }
    static void SetMultiTouchEnabled(bool enabled) { _multiTouchEnabled = enabled; }

    static bool IsDevelopmentBuild() { return _developmentBuild; }
    static void SetDevelopmentBuild(bool development) { _developmentBuild = development; }

    static const std::string& Identifier() { return _identifier; }
    static void SetIdentifier(std::string identifier) { _identifier = std::move(identifier); }

    /// Asks the loop to end the run after the current frame.
    static void Quit() { _quitRequested = true; }
    static bool IsQuitRequested() { return _quitRequested; }
    static bool IsQuitting() { return _quitting; }
    /// Whether the platform lets the game end itself (a browser page does not); default true.
    static bool QuitAvailable() { return _quitAvailable; }
    static void SetQuitAvailable(bool available) { _quitAvailable = available; }

    static constexpr const char* DEFAULT_IDENTIFIER = "com.quillmoor.game";

private:
    friend class Runtime;
    static void Reset();

    static int _targetFrameRate;
    static bool _multiTouchEnabled;
    static bool _developmentBuild;
    static std::string _identifier;
    static bool _quitRequested;
    static bool _quitting;
    static bool _quitAvailable;
};

} // namespace Engine
