#include "backends/sdl_gl/CameraView.h"

namespace Backends::SdlGl {

std::optional<CameraView> CameraView::OfMainCamera() {
    if (const Engine::Camera* main = Engine::Camera::Main()) {
        return Of(*main);
    }
    const auto& enabled = Engine::Camera::AllEnabled();
    if (enabled.empty()) {
        return std::nullopt;
    }
    return Of(*enabled.front());
}

CameraView CameraView::Of(const Engine::Camera& camera) {
    CameraView view;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.viewProjection = view.projection * view.view;
    view.position = camera.GetTransform().GetPosition();
    view.clearColor = camera.clearColor;
    return view;
}

} // namespace Backends::SdlGl
