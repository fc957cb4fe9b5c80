// Marker component: its scene object (root) is kept when another scene is loaded.
#pragma once

#include "engine/core/Component.h"

namespace Bramblekit::Utilities {

class DontDestroyOnSceneLoad final : public Engine::Component {
protected:
    void OnCreate() override;
};

} // namespace Bramblekit::Utilities
