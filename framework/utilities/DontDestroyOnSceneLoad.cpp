/*
 * Asks for persistence once, at creation; nothing else happens during the component's life.
 */
#include "framework/utilities/DontDestroyOnSceneLoad.h"

#include "engine/core/SceneObject.h"

namespace Bramblekit::Utilities {

void DontDestroyOnSceneLoad::OnCreate() {
    GetSceneObject().DontDestroyOnLoad();
}

} // namespace Bramblekit::Utilities
