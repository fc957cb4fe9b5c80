/*
 * Loads an offset and a rotation for each of two camera presets; an absent field keeps its current
 * value, and rotations come back normalised, so [0, 0, 0, 2] is stored as no rotation.
 */
#include "game/configs/CameraConfig.h"

#include "game/configs/ConfigFields.h"

namespace Quillmoor::Configs {

void CameraConfig::ReadFields(const Engine::JsonFields& fields) {
    DefaultCameraOffset = ConfigFields::Vector3Or(fields, "DefaultCameraOffset", DefaultCameraOffset);
    DefaultCameraRotation = ConfigFields::RotationOr(fields, "DefaultCameraRotation", DefaultCameraRotation);
    FocusedCameraOffset = ConfigFields::Vector3Or(fields, "FocusedCameraOffset", FocusedCameraOffset);
    FocusedCameraRotation = ConfigFields::RotationOr(fields, "FocusedCameraRotation", FocusedCameraRotation);
}

} // namespace Quillmoor::Configs
