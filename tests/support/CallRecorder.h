// A component that records its lifecycle callbacks into a shared journal ("A.OnEnable"), so tests
// can compare whole callback sequences.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Testing {

using Journal = std::vector<std::string>;

class CallRecorder : public Engine::Component {
public:
    CallRecorder(Journal& journal, std::string tag) : _journal(&journal), _tag(std::move(tag)) {}

protected:
    void OnCreate() override { Record("OnCreate"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnStart() override { Record("OnStart"); }
    void OnUpdate() override { Record("OnUpdate"); }
    void OnFixedUpdate() override { Record("OnFixedUpdate"); }
    void OnLateUpdate() override { Record("OnLateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
    void OnApplicationQuit() override { Record("OnApplicationQuit"); }

private:
    void Record(const char* callback) { _journal->push_back(_tag + "." + callback); }

    Journal* _journal;
    std::string _tag;
};

} // namespace Testing
