/*
 * Snapshots a camera's matrices, position and clear colour into a plain value, so later changes to
 * the camera do not reach a view already taken.
 */
#include "engine/render/CameraView.h"

namespace Engine {

std::optional<CameraView> CameraView::OfMainCamera() {
    if (const Camera* main = Camera::Main()) {
        return Of(*main);
    }
    const auto& enabled = Camera::AllEnabled();
    if (enabled.empty()) {
        return std::nullopt;
    }
    return Of(*enabled.front());
}

CameraView CameraView::Of(const Camera& camera) {
    CameraView view;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    // Order matters: a column vector is multiplied by the view first, then the projection.
    view.viewProjection = view.projection * view.view;
    view.position = camera.GetTransform().GetPosition();
    view.clearColor = camera.clearColor;
    return view;
}

} // namespace Engine
