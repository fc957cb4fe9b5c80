/*
 * Assembles the objects a level is played with. Build registers the character template, builds the
 * camera rig, creates the world manager and gives it the callbacks that dress level elements, then
 * creates the systems object. The callbacks do no work during Build; they are stored for the
 * moment a waypoint, cube or board needs its pieces. One LevelMaterials value made in Build goes
 * to both the callbacks and the systems.
 */
#include "game/app_core/GameplayScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/AssetDatabase.h"
#include "engine/ui/EventTrigger.h"

#include "framework/utilities/Triggerable.h"

#include "game/app_core/CameraRigScene.h"
#include "game/app_core/GameplayKeys.h"
#include "game/components/CClickable.h"
#include "game/components/CDraggable.h"
#include "game/configs/WaypointConfig.h"
#include "game/systems/CSGridElementBehaviour.h"
#include "game/systems/ESCharacterBehaviour.h"
#include "game/systems/ESCharacterView.h"
#include "game/systems/ESHintBehaviour.h"
#include "game/systems/ESRollingCubeBehaviour.h"
#include "game/systems/ESWaypointCubeBehaviour.h"
#include "game/templates/BoardMarks.h"
#include "game/templates/CharacterTemplate.h"
#include "game/templates/RollingCubeParts.h"
#include "game/templates/WaypointCubeParts.h"

namespace Quillmoor::AppCore {

AppManagers::MWorld* GameplayScene::Build() {
    // The character the levels configuration names, by its template's name.
    Engine::TemplateLibrary::Register(Templates::CharacterTemplate::Make());
    CameraRigScene::Build();
    const Components::LevelMaterials materials = Components::LevelMaterials::Default();
    auto* world = Engine::SceneObject::Create("MWorld")->AddComponent<AppManagers::MWorld>();
    world->SetLevelParts(LevelPartsFor(materials));
    BuildSystems(materials);
    return world;
}

DataContainers::LevelParts GameplayScene::LevelPartsFor(const Components::LevelMaterials& materials) {
    // Each callback captures its own copy of the materials, since the returned parts outlive the
    // caller's reference: in Build it points to a local that ends with the function.
    DataContainers::LevelParts parts;
    parts.waypoint = [materials](Engine::SceneObject& element, const DataContainers::WaypointDescription& waypoint,
                                 size_t index) {
        Templates::WaypointCubeParts::Build(element, waypoint, index, materials);
    };
    parts.cube = [materials](Engine::SceneObject& element, const DataContainers::CubeDescription& cube) {
        BuildCube(element, cube, materials);
    };
    parts.board = [materials](Engine::SceneObject& root, const DataContainers::LevelDescription& level) {
        Templates::BoardMarks::AddFloor(root, level, materials);
    };
    return parts;
}

// Splits a cube over two objects: the body gets the event trigger and the Triggerable, while the
// clickable and draggable components sit on the element. Both are given the same Triggerable, so
// clicks and drags come from one source.
void GameplayScene::BuildCube(Engine::SceneObject& element, const DataContainers::CubeDescription& cube,
                              const Components::LevelMaterials& materials) {
    Engine::SceneObject& body = Templates::RollingCubeParts::Build(element, cube, materials);
    body.AddComponent<Engine::EventTrigger>();
    auto* triggerable = body.AddComponent<Bramblekit::Utilities::Triggerable>();
    element.AddComponent<Components::CClickable>(triggerable);
    element.AddComponent<Components::CDraggable>(triggerable);
}

void GameplayScene::BuildSystems(const Components::LevelMaterials& materials) {
    auto* systems = Engine::SceneObject::Create("Systems");
    // The object stays inactive while it is put together and is switched on after the last
    // component is added, so a new system belongs between the two SetActive calls.
    systems->SetActive(false);
    systems->AddComponent<Systems::CSGridElementBehaviour>();
    auto* cubes = systems->AddComponent<Systems::ESRollingCubeBehaviour>(materials);
    systems->AddComponent<GameplayKeys>(cubes);
    systems->AddComponent<Systems::ESHintBehaviour>();
    systems->AddComponent<Systems::ESCharacterBehaviour>();
    systems->AddComponent<Systems::ESCharacterView>();
    // Stands in when no WaypointConfig asset is loaded, so the star curve then has the class's
    // default value.
    const Configs::WaypointConfig fallback;
    const auto* waypoints = Engine::AssetDatabase::Current().FindFirst<Configs::WaypointConfig>();
    systems->AddComponent<Systems::ESWaypointCubeBehaviour>(
        (waypoints ? *waypoints : fallback).StarCollectionScaleCurve);
    systems->SetActive(true);
}

} // namespace Quillmoor::AppCore
