#include "game/app_managers/MData.h"

#include "engine/data/Preferences.h"

namespace Quillmoor::AppManagers {

namespace {

/// Progress and the tutorial are written through at once: losing either would replay content.
constexpr bool SAVE_AT_ONCE = true;
/// Settings and counters reach disk with the next save of the store.
constexpr bool SAVE_LATER = false;

} // namespace

Engine::AsyncTask<> MData::ManagerInitialization() {
    BindBoolRP(SoundEnabled, SOUND_ENABLED_KEY, true, SAVE_LATER);
    BindBoolRP(VibrationEnabled, VIBRATION_ENABLED_KEY, true, SAVE_LATER);
    BindIntRP(Level, LEVEL_KEY, 0, SAVE_AT_ONCE);
    BindIntRP(Money, MONEY_KEY, 0, SAVE_LATER);
    BindBoolRP(TutorialCompleted, TUTORIAL_COMPLETED_KEY, false, SAVE_AT_ONCE);
    BindIntRP(GamesPlayed, GAMES_PLAYED_KEY, 0, SAVE_LATER);
    BindIntRP(RoundsPlayed, ROUNDS_PLAYED_KEY, 0, SAVE_LATER);
    BindIntRP(WinsInARow, WINS_IN_A_ROW_KEY, 0, SAVE_LATER);
    BindIntRP(LosesInARow, LOSES_IN_A_ROW_KEY, 0, SAVE_LATER);
    LevelIndicator.SetValue(Level.Value());
    co_return;
}

int32_t MData::BestMoves(const std::string& levelName) const {
    return GetIntFromPrefs(BEST_MOVES_KEY_PREFIX + levelName, 0);
}

bool MData::RecordWin(const std::string& levelName, int32_t moves) {
    const int32_t best = BestMoves(levelName);
    if (moves < 0 || (best > 0 && moves >= best)) {
        return false;
    }
    SetIntToPrefs(BEST_MOVES_KEY_PREFIX + levelName, moves);
    // A best result is progress the player earned: like the level, it must survive a kill (at a
    // round's end this save is held and made with the rest of the round's outcome).
    SaveData();
    return true;
}

std::string MData::RoundInProgress() const {
    return GetStringFromPrefs(ROUND_IN_PROGRESS_KEY, "");
}

void MData::KeepRoundInProgress(const std::string& record) {
    SetStringToPrefs(ROUND_IN_PROGRESS_KEY, record);
    // The board moved on from the one whose win was reported (a round played on after it).
    Engine::Preferences::Current().DeleteKey(ROUND_WIN_REPORTED_KEY);
    // A kill may come at any moment: the roll just made must already be on disk.
    SaveData();
}

void MData::ForgetRoundInProgress() {
    Engine::Preferences::Current().DeleteKey(ROUND_IN_PROGRESS_KEY);
    Engine::Preferences::Current().DeleteKey(ROUND_WIN_REPORTED_KEY);
    SaveData();
}

bool MData::RoundWinReported() const {
    const std::string round = RoundInProgress();
    return !round.empty() && GetStringFromPrefs(ROUND_WIN_REPORTED_KEY, "") == round;
}

void MData::MarkRoundWinReported() {
    const std::string round = RoundInProgress();
    if (!round.empty()) {
        SetStringToPrefs(ROUND_WIN_REPORTED_KEY, round);
        SaveData();
    }
}

void MData::HoldRoundOutcome() {
    if (!_outcomeHeld) {
        _outcomeHeld = true;
        Engine::Preferences::Current().HoldSaves();
    }
}

void MData::CommitRoundOutcome() {
    if (_outcomeHeld) {
        _outcomeHeld = false;
        Engine::Preferences::Current().ReleaseSaves();
    }
}

} // namespace Quillmoor::AppManagers
