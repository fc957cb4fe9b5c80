// Ties the game's moments to the sound and haptics managers: a sound when a roll ends and when a
// star is picked up, a sound and a vibration for a won or lost round, and a vibration with every
// UI button click (whose click sound the sound manager plays itself). Each manager honours the
// player's stored switch; a manager that never registers leaves its feedback out.
#pragma once

#include "engine/async/AsyncTask.h"
#include "engine/reactive/DisposableBag.h"

#include "framework/utilities/MBWithLog.h"

namespace Quillmoor::AppCore {

class GameFeedback final : public Bramblekit::Utilities::MBWithLog {
protected:
    void OnEnable() override { Bind(); }
    void OnDisable() override { _subscriptions.Clear(); }

private:
    Engine::AsyncTask<> Bind();
    Engine::AsyncTask<> BindSounds();
    Engine::AsyncTask<> BindVibrations();

    Engine::DisposableBag _subscriptions;
};

} // namespace Quillmoor::AppCore
