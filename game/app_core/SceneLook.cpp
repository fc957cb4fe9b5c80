#include "game/app_core/SceneLook.h"

#include <memory>

#include "engine/render/MaterialLibrary.h"
#include "engine/render/RenderSettings.h"

namespace Quillmoor::AppCore {

void SceneLook::Apply(const Components::LevelMaterials& materials) {
    for (const auto& material :
         {materials.side, materials.path, materials.frame, materials.masking, materials.selection, materials.waypoint,
          materials.star, materials.floorTile, materials.floorBase, materials.pathMark, materials.hintGlow,
          materials.hintArrow, materials.passableMark}) {
        Engine::MaterialLibrary::Register(material);
    }
    Engine::RenderSettings& look = Engine::RenderSettings::Active();
    // The sky shader reads its gradient from these three colours.
    auto sky = std::make_shared<Engine::Material>("Skybox", SKY_MATERIAL);
    sky->SetColor("_TopColor", {0.19f, 0.3f, 0.47f, 1.f});
    sky->SetColor("_HorizonColor", {0.42f, 0.52f, 0.66f, 1.f});
    sky->SetColor("_BottomColor", {0.16f, 0.2f, 0.27f, 1.f});
    Engine::MaterialLibrary::Register(sky);
    look.skybox = std::move(sky);
    // Starts beyond the level, so it only softens what lies far behind it.
    look.fog = true;
    look.fogMode = Engine::FogMode::Linear;
    look.fogColor = {0.42f, 0.52f, 0.66f, 1.f};
    look.fogStartDistance = 14.f;
    look.fogEndDistance = 45.f;
}

} // namespace Quillmoor::AppCore
