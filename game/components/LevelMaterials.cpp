#include "game/components/LevelMaterials.h"

namespace Quillmoor::Components {

namespace {
std::shared_ptr<Engine::Material> Make(const char* name, Engine::Color color, const char* shader = "Standard") {
    auto material = std::make_shared<Engine::Material>(shader, name);
    material->SetMainColor(color);
    return material;
}
} // namespace

LevelMaterials LevelMaterials::Default() {
    LevelMaterials m;
    m.side = Make("CubeSide", {0.93f, 0.89f, 0.80f, 1.f});
    m.path = Make("CubePath", {0.36f, 0.62f, 0.42f, 1.f}, "Path");
    m.path->SetFloat("pathPattern", 1.f);
    m.frame = Make("CubeFrame", {0.33f, 0.29f, 0.27f, 1.f});
    m.masking = Make("Masking", {1.f, 1.f, 1.f, 0.25f}, "Transparent");
    m.selection = Make("Selection", {1.f, 1.f, 1.f, 0.f}, "Transparent");
    m.waypoint = Make("Waypoint", {0.42f, 0.55f, 0.85f, 1.f});
    m.star = Make("Star", {1.f, 0.82f, 0.2f, 1.f}, "Unlit");
    return m;
}

} // namespace Quillmoor::Components
