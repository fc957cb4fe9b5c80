/*
 * Runs single levels on the gameplay scene, without going through the game's menus. The
 * constructor loads the configuration, then builds the managers and the scene; Play parses a level
 * from JSON, makes it the whole level library and loads it. Cubes are looked up by cell in that
 * level, so Play comes before the calls that take a cell.
 */
#include "tests/support/GameplayHost.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "game/app_core/GameScenes.h"
#include "game/app_core/GameplayScene.h"
#include "game/data_containers/LevelFile.h"
#include "game/templates/CharacterTemplate.h"

#include "tests/support/ConfigAssetsForTests.h"

namespace Testing {

using Bramblekit::Utilities::Int2;

GameplayHost::GameplayHost(bool withCharacter) {
    LoadRequiredConfigAssets(false, withCharacter ? Quillmoor::Templates::CharacterTemplate::NAME : "");
    Quillmoor::AppCore::GameScenes::BuildManagers();
    _world = Quillmoor::AppCore::GameplayScene::Build();
}

void GameplayHost::Play(const std::string& levelJson) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(levelJson, "test level", error);
    // A failed ASSERT leaves Play, not the test that called it.
    ASSERT_TRUE(level) << error;
    _world->UseLevels(Quillmoor::DataContainers::LevelLibrary::Of({*level}));
    ASSERT_TRUE(_host.RunUntil(
        [this] { return _world->IsActiveAndEnabled() && Quillmoor::AppManagers::MWorld::Resolve(); }, 10));
    auto load = _world->LoadLevel();
    ASSERT_TRUE(_host.RunUntil([&] { return load.IsCompleted(); }, 10));
    load.GetResult();
    _host.Step(40); // the systems register the level's entities and the camera settles
}

Quillmoor::Components::CRollingCube* GameplayHost::CubeAt(Int2 cell) {
    auto* element = Level().GetElement(cell);
    return element ? element->GetComponent<Quillmoor::Components::CRollingCube>() : nullptr;
}

glm::vec2 GameplayHost::ScreenOfCube(Int2 cell) {
    auto* cube = CubeAt(cell);
    EXPECT_NE(cube, nullptr) << "no cube at " << cell.x << "," << cell.y;
    // The test has already failed when the cube is missing; the world origin keeps the null from
    // being followed.
    glm::vec3 world = cube ? cube->OffsetTrans->GetTransform().GetPosition() : glm::vec3(0.f);
    return glm::vec2(Engine::Camera::Main()->WorldToScreenPoint(world));
}

void GameplayHost::FlickCube(Int2 cell, glm::vec2 screenDirection) {
    const glm::vec2 from = ScreenOfCube(cell);
    // Normalizing makes every flick FLICK_PIXELS long whatever the length of the direction, which
    // must not be zero.
    _host.Drag(from, from + glm::normalize(screenDirection) * FLICK_PIXELS, 4);
}

void GameplayHost::TapCube(Int2 cell) {
    _host.Tap(ScreenOfCube(cell));
}

void GameplayHost::Settle(float seconds) {
    // Counts frames of 1/60 s and drops the fraction: 0.5 s gives 30 frames, 0.01 s none.
    _host.Step(int(seconds * 60.f));
}

} // namespace Testing
