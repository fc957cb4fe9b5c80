// Makes the process a development build, or not, for the scope's life and puts the previous
// setting back at its end. Declared before a game host, it decides what the main scene adds
// (the testers' round shortcuts exist only in a development build).
#pragma once

#include "engine/core/Application.h"

namespace Testing {

class DevelopmentBuildScope {
public:
    explicit DevelopmentBuildScope(bool development) { Engine::Application::SetDevelopmentBuild(development); }
    ~DevelopmentBuildScope() { Engine::Application::SetDevelopmentBuild(_was); }
    DevelopmentBuildScope(const DevelopmentBuildScope&) = delete;
    DevelopmentBuildScope& operator=(const DevelopmentBuildScope&) = delete;

private:
    bool _was = Engine::Application::IsDevelopmentBuild();
};

} // namespace Testing
