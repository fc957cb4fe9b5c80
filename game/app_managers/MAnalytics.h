// Reports the life of every round to the analytics services: counts the game and reports its
// start, then its end, result and (for a win) the levels completed before it, with the level's
// record from the world manager, plus the progression start, complete or fail. A win that was
// reported before a kill on its round-end screen, and won again when its round came back, is not
// reported a second time.
#pragma once

#include <string>

#include "engine/async/AsyncTask.h"
#include "engine/core/Ref.h"

#include "framework/core/managers/Manager.h"

namespace Quillmoor::AppManagers {

class MData;
class MWorld;

class MAnalytics : public Bramblekit::Core::ManagersCore::Manager<MAnalytics> {
public:
    /// `logEnabled`: echo every event to the console.
    explicit MAnalytics(bool logEnabled) : _logEnabled(logEnabled) {}

    /// The echo switch of the running manager, copied as it initialises.
    static inline bool LogEnabled = false;

    /// Reports the running round as left for the menu, with the seconds since it started.
    void TrackLeaveToMenu();
    void TrackAdTryShow(const std::string& type, const std::string& placement, bool readyState);
    void TrackAdShow(const std::string& type, const std::string& placement);
    void TrackAdWatch(const std::string& type, const std::string& placement, bool finished);

protected:
    /// Resolves MData and MWorld, initialises the progression service and follows the rounds
    /// for the manager's enabled lifetime.
    Engine::AsyncTask<> ManagerInitialization() override;

private:
    void OnRoundStarted();
    void OnRoundFinished(bool won);
    /// Whole seconds of game time since the round started, cut toward zero.
    int32_t SecondsSinceRoundStart() const;
    /// 1 when the internet is reachable or no network manager says otherwise, else 0.
    static int32_t GetConnection();

    bool _logEnabled;
    Engine::Ref<MData> _data;
    Engine::Ref<MWorld> _world;
    double _roundStartTime = 0.;
};

} // namespace Quillmoor::AppManagers
