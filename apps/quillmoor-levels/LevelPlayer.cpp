#include "LevelPlayer.h"

#include "engine/core/ManualClock.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

#include "game/Events.h"
#include "game/app_core/GameScenes.h"
#include "game/app_core/GameplayScene.h"
#include "game/components/CRollingCube.h"
#include "game/configs/ConfigAssets.h"

namespace Quillmoor::Tools {

namespace {

using Bramblekit::Utilities::Int2;

class Session {
public:
    Session(const std::string& assetFolder, float frameTime) : _frameTime(frameTime), _runtime(_clock) {
        Configs::ConfigAssets::Load(assetFolder);
        AppCore::GameScenes::BuildManagers();
        _world = AppCore::GameplayScene::Build();
    }

    void Step() {
        _clock.Advance(_frameTime);
        _runtime.Step(_frameTime);
        ++_frames;
    }

    template <class Done> bool StepUntil(Done done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Step();
        }
        return done();
    }

    bool Load(const DataContainers::LevelDescription& level) {
        _world->UseLevels(DataContainers::LevelLibrary::Of({level}));
        StepUntil([] { return AppManagers::MWorld::Resolve() != nullptr; }, 10);
        auto load = _world->LoadLevel();
        if (!StepUntil([&] { return load.IsCompleted(); }, 10)) {
            return false;
        }
        load.GetResult();
        for (int i = 0; i < 40; ++i) {
            Step(); // entities register, the camera settles
        }
        return true;
    }

    /// Drags the cube on `move.cell` along the move; false when no cube stands there.
    bool Flick(const Utilities::LevelMove& move) {
        auto* level = _world->CurrentLevel.Value().Get();
        auto* element = level ? level->GetElement(move.cell) : nullptr;
        auto* cube = element ? element->GetComponent<Components::CRollingCube>() : nullptr;
        if (cube == nullptr || Engine::Camera::Main() == nullptr) {
            return false;
        }
        const glm::vec2 from(
            Engine::Camera::Main()->WorldToScreenPoint(cube->OffsetTrans->GetTransform().GetPosition()));
        // Screen up is grid up whatever the camera shows: the flick mapping is fixed.
        const glm::vec2 to = from + glm::vec2(move.direction.x, move.direction.y) * 60.f;
        Engine::EventSystem& events = Engine::EventSystem::Current();
        events.PointerDown(0, from);
        Step();
        for (int i = 1; i <= 4; ++i) {
            events.PointerMove(0, from + (to - from) * (float(i) / 4.f));
            Step();
        }
        events.PointerUp(0, to);
        Step();
        return true;
    }

    AppManagers::MWorld& World() { return *_world; }
    long Frames() const { return _frames; }

private:
    float _frameTime;
    Engine::ManualClock _clock;
    Engine::Runtime _runtime;
    AppManagers::MWorld* _world = nullptr;
    long _frames = 0;
};

} // namespace

PlayResult LevelPlayer::Play(const std::string& assetFolder, const DataContainers::LevelDescription& level,
                             const std::vector<Utilities::LevelMove>& moves, float frameTime) {
    Session session(assetFolder, frameTime);
    PlayResult result;
    if (!session.Load(level)) {
        return result;
    }
    int rolls = 0;
    int walking = 0;
    bool won = false;
    auto moved = Events::CubeMoved.Subscribe([&] { ++rolls; });
    auto walks = Events::PlayerMoved.Subscribe([&](const bool& starts) { walking += starts ? 1 : -1; });
    auto wins = Events::WinConditionReached.Subscribe([&] {
        won = true;
        walking = 0;
    });
    for (const auto& move : moves) {
        const int before = rolls;
        if (!session.Flick(move) || !session.StepUntil([&] { return rolls > before; }, MAX_FRAMES_PER_MOVE)) {
            break;
        }
        // A roll that opens a path starts a walk at once; wait for it to end.
        session.StepUntil([&] { return walking == 0; }, MAX_FRAMES_PER_MOVE);
        session.Step(); // the wobble and the arrival settle before the next flick
        for (int i = 0; i < 30; ++i) {
            session.Step();
        }
    }
    result.won = won;
    result.frames = session.Frames();
    return result;
}

} // namespace Quillmoor::Tools
