// Flow step that takes the player from the round-end window back to the main menu: with a level
// shown behind the menu it loads the level for the new progress under the fade (unless one is
// already loaded); without one it unloads the level first.
#pragma once

#include <memory>

#include "framework/core/operations/OperationBase.h"

#include "game/app_operations/IMainMenuStage.h"

namespace Quillmoor::AppOperations {

class OpenMainMenuOperation final : public Bramblekit::Core::OperationsCore::OperationBase<> {
public:
    explicit OpenMainMenuOperation(std::unique_ptr<IMainMenuStage> stage) : _stage(std::move(stage)) {}

    using OperationBase<>::Run;
    Engine::AsyncTask<> Run() override;

    static constexpr float FADE_SECONDS = 0.5f;

private:
    Engine::AsyncTask<> ReloadUnderFade();

    std::unique_ptr<IMainMenuStage> _stage;
};

} // namespace Quillmoor::AppOperations
