#include "engine/core/Application.h"

namespace Engine {

int Application::_targetFrameRate = -1;
bool Application::_multiTouchEnabled = true;
#ifdef NDEBUG
bool Application::_developmentBuild = false;
#else
bool Application::_developmentBuild = true;
#endif
std::string Application::_identifier = Application::DEFAULT_IDENTIFIER;
bool Application::_quitRequested = false;
bool Application::_quitting = false;
// A fact of the platform, set once by its backend: a new runtime keeps it.
bool Application::_quitAvailable = true;

void Application::Reset() {
    _targetFrameRate = -1;
    _multiTouchEnabled = true;
    _quitRequested = false;
    _quitting = false;
}

} // namespace Engine
