// The hint: on request it asks the solver, on a thread of its own so no frame waits for it, for
// the next roll of a shortest win from the state the player's rolls have led to, then makes the
// cube of that roll glow and turns an arrow on it toward the roll; any change of the rolls made
// (that roll, another one, an undo, a reset) or a new level takes the hint away, or drops a
// search that was still running. A state no roll can win from any more is reported instead.
#pragma once

#include <future>
#include <optional>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/core/ecs/OnEntitySystem.h"

#include "game/components/CRollingCube.h"
#include "game/utilities/LevelHint.h"

namespace Quillmoor::AppManagers {
class MWorld;
}

namespace Quillmoor::Systems {

class ESHintBehaviour final : public Bramblekit::Core::ECS::OnEntitySystem {
public:
    /// Starts looking for the hint (unless a search is running); it shows on the first update
    /// after the search ends.
    void RequestHint();
    bool HintPending() const { return _search.valid(); }
    /// The roll the hint on screen names, if one is shown.
    const std::optional<Utilities::LevelMove>& ShownHint() const { return _shown; }
    /// What the last search that was not dropped found.
    const std::optional<Utilities::HintResult>& LastResult() const { return _lastResult; }
    void ClearHint();

protected:
    void Declare(Bramblekit::Core::ECS::SystemDeclarations& declare) const override;
    Engine::AsyncTask<> OnSystemEnable() override;
    void OnSystemUpdate() override;
    void OnSystemDisable() override;

private:
    DataContainers::LevelData* Level() const;
    /// Whether the level and its rolls are still what they were when the hint was asked for.
    bool StillAsked() const;
    void Present(const Utilities::HintResult& hint);
    static void ShowOn(Components::CRollingCube& cube, Bramblekit::Utilities::Int2 direction, bool shown);

    Engine::Ref<AppManagers::MWorld> _mWorld;
    std::optional<Utilities::LevelMove> _shown;
    Engine::Ref<Components::CRollingCube> _cube;
    std::future<Utilities::HintResult> _search;
    std::optional<Utilities::HintResult> _lastResult;
    /// The level and how many rolls had been made on it when the hint was asked for.
    Engine::Ref<DataContainers::LevelData> _askedOn;
    size_t _turnsWhenAsked = 0;
};

} // namespace Quillmoor::Systems
