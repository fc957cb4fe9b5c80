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
    // A plain square: stripes would point one way, and a walkable face leads every way.
    m.path->SetFloat("pathPattern", 0.f);
    m.frame = Make("CubeFrame", {0.33f, 0.29f, 0.27f, 1.f});
    m.masking = Make("Masking", {1.f, 1.f, 1.f, 0.25f}, "Transparent");
    m.selection = Make("Selection", {1.f, 1.f, 1.f, 0.f}, "Transparent");
    // Darker than the star and the floor tiles, so the star stands out in grey too.
    m.waypoint = Make("Waypoint", {0.22f, 0.32f, 0.62f, 1.f});
    m.star = Make("Star", {1.f, 0.86f, 0.25f, 1.f}, "Unlit");
    m.floorTile = Make("FloorTile", {0.46f, 0.5f, 0.56f, 1.f});
    m.floorBase = Make("FloorBase", {0.1f, 0.12f, 0.16f, 1.f}, "Unlit");
    m.pathMark = Make("PathMark", {0.13f, 0.36f, 0.2f, 1.f}, "Unlit");
    m.hintGlow = Make("HintGlow", {1.f, 0.72f, 0.12f, 0.5f}, "Transparent");
    m.hintArrow = Make("HintArrow", {0.62f, 0.14f, 0.02f, 1.f}, "Unlit");
    m.passableMark = Make("ObjectPassableMark", {0.97f, 0.97f, 0.97f, 1.f}, "Unlit");
    return m;
}

} // namespace Quillmoor::Components
