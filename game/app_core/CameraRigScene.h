// Builds the camera manager's part of the main scene: the main camera with its brain, the
// manager with the overview, follow and focus virtual cameras under it, and the flick catcher,
// a wide collider plane below the level that takes the drags and taps no cube takes.
#pragma once

#include <glm/vec3.hpp>

#include "game/app_managers/MCamera.h"

namespace Quillmoor::AppCore {

class CameraRigScene {
public:
    /// Scene data of the rig: offsets from the targets and the catcher's placement.
    struct Settings {
        // Overview offsets at which a level 3 (7) columns wide fills most of a portrait screen's width.
        glm::vec3 minFollowOffset{0.f, 5.4f, -2.7f};  // overview, narrowest level; default steep, close
        glm::vec3 maxFollowOffset{0.f, 12.4f, -6.2f}; // overview, widest level; default higher, farther back
        glm::vec3 followOffset{0.f, 7.f, -4.f};       // follow camera from the character
        glm::vec3 focusOffset{0.f, 4.f, -2.5f};       // focus camera from its target
        glm::vec3 damping{0.4f};                      // seconds per axis for every virtual camera's body
        float catcherHeight = -1.f;                   // world y of the catcher plane, below the cubes
        float catcherSize = 200.f;                    // edge length of the catcher plane in x and z
    };

    static constexpr const char* MAIN_CAMERA = "Main Camera";
    static constexpr const char* MANAGER = "CameraManager";
    static constexpr const char* OVERVIEW_CAMERA = "OverviewCamera";
    static constexpr const char* FOLLOW_CAMERA = "FollowCamera";
    static constexpr const char* FOCUS_CAMERA = "FocusCamera";
    static constexpr const char* FLICK_CATCHER = "FlickCatcher";
    static constexpr float CATCHER_THICKNESS = 0.1f;

    /// Builds the rig in the active scene with default settings and returns its manager, which
    /// has initialised and registered by the time this returns. Also makes pointer raycasts skip
    /// the GameLayers::IGNORE_POINTER layer.
    static AppManagers::MCamera* Build();
    static AppManagers::MCamera* Build(const Settings& settings);
};

} // namespace Quillmoor::AppCore
