/*
 * Runs levels in a headless engine: the constructor loads the configuration before it builds the
 * session, the play calls load a level into that session, and the input helpers turn cells into
 * screen points and step the host's frames. Each win event raises a counter that is not reset
 * between levels, so solving by flicks needs a host that has not won yet.
 */
#include "tests/support/game/GameplayHost.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"

#include "game/Events.h"
#include "game/data_containers/LevelFile.h"
#include "game/templates/CharacterTemplate.h"

#include "tests/support/game/ConfigAssetsForTests.h"
#include "tests/support/game/KeyPress.h"

namespace Testing {

using Bramblekit::Utilities::Int2;

GameplayHost::GameplayHost(bool withCharacter, std::optional<float> frameTime) : _host(frameTime) {
    LoadRequiredConfigAssets(false, withCharacter ? Quillmoor::Templates::CharacterTemplate::NAME : "");
    _session = std::make_unique<Quillmoor::AppCore::GameplaySession>(_host.Host());
    _winWatch = Quillmoor::Events::WinConditionReached.Subscribe([this] { ++_wins; });
}

void GameplayHost::Play(const std::string& levelJson) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Parse(levelJson, "test level", error);
    // A fatal assertion leaves only this function, so the calling test runs on unless it checks
    // for the failure itself.
    ASSERT_TRUE(level) << error;
    ASSERT_TRUE(_session->Load(*level));
}

void GameplayHost::PlayShipped(const std::string& fileName) {
    std::string error;
    auto level = Quillmoor::DataContainers::LevelFile::Load(
        std::string(QUILLMOOR_SOURCE_ASSETS) + "/" + Quillmoor::AppManagers::MWorld::LEVELS_FOLDER + "/" + fileName,
        error);
    ASSERT_TRUE(level) << error;
    ASSERT_TRUE(_session->Load(*level));
}

void GameplayHost::PressKey(Engine::Key key, std::optional<Engine::Key> modifier) {
    KeyPress::Make(_host, key, modifier);
    // A second frame, after the one in which the key was down, runs with it released.
    _host.Step();
}

glm::vec2 GameplayHost::ScreenOfCube(Int2 cell) {
    const auto screen = _session->ScreenOfCube(cell);
    EXPECT_TRUE(screen) << "no cube at " << cell.x << "," << cell.y;
    // After the failed expectation the caller still gets a point, (0,0), instead of reading an
    // empty optional.
    return screen.value_or(glm::vec2(0.f));
}

void GameplayHost::FlickCube(Int2 cell, glm::vec2 screenDirection) {
    EXPECT_TRUE(_session->Flick(cell, screenDirection, FLICK_PIXELS)) << "no cube at " << cell.x << "," << cell.y;
}

void GameplayHost::TapCube(Int2 cell) {
    _host.Tap(ScreenOfCube(cell));
}

void GameplayHost::Settle(float seconds) {
    // The product is truncated to whole steps: 2 seconds give 120.
    _host.Step(int(seconds * 60.f));
}

bool GameplayHost::WinWithFlicksAtCells(const std::vector<Quillmoor::Utilities::LevelMove>& moves) {
    for (const auto& move : moves) {
        EXPECT_EQ(_wins, 0) << "won before the last roll";
        const glm::vec3 centre = move.cell.ToXZVector() + glm::vec3(0.5f, 0.5f, 0.5f);
        const glm::vec2 from(Engine::Camera::Main()->WorldToScreenPoint(centre));
        // A move direction of (1,0) ends the drag 60 pixels further along screen x.
        _host.Drag(from, from + glm::vec2(move.direction.x, move.direction.y) * FLICK_PIXELS, 4);
        Settle(3.f);
    }
    return _wins > 0;
}

} // namespace Testing
