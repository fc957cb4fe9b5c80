#include "ResumeTrial.h"

#include <thread>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Logger.h"
#include "engine/host/Host.h"

#include "framework/core/managers/Managers.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/GameRunner.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MWorld.h"
#include "game/systems/RoundResume.h"

#include "CrashTrial.h"
#include "RandomPlayer.h"

namespace ResumeCrashTest {

namespace {

using Bramblekit::Core::ManagersCore::Managers;
using PrefsCrashTest::TrialError;

constexpr float FRAME_SECONDS = 1.f / 60.f;
constexpr int START_UP_FRAMES = 60 * 30;
/// Exit status of a child that could not play or report.
constexpr int CHILD_FAILED = 3;

/// Writes `message` as its length and its bytes; the child gives up when the pipe fails.
void Send(int fd, const std::string& message) {
    const auto length = static_cast<uint32_t>(message.size());
    if (write(fd, &length, sizeof length) != sizeof length ||
        write(fd, message.data(), message.size()) != static_cast<ssize_t>(message.size())) {
        _exit(CHILD_FAILED);
    }
}

bool ReadAll(int fd, char* out, size_t size) {
    while (size > 0) {
        const ssize_t got = read(fd, out, size);
        if (got <= 0) {
            return false;
        }
        out += got;
        size -= size_t(got);
    }
    return true;
}

/// Every whole message on `fd` until the writer's end closes; a message cut by the kill is left.
std::vector<std::string> ReceiveAll(int fd) {
    std::vector<std::string> messages;
    uint32_t length = 0;
    while (ReadAll(fd, reinterpret_cast<char*>(&length), sizeof length)) {
        std::string message(length, '\0');
        if (!ReadAll(fd, message.data(), length)) {
            break;
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

Quillmoor::AppCore::LaunchOptions GameOn(const std::filesystem::path& folder) {
    Quillmoor::AppCore::LaunchOptions options;
    options.headless = true;
    options.dataDir = folder.string();
    return options;
}

/// Starts a child running `body` with the write end of a new pipe; the read end and its pid.
template <class Body> std::pair<int, pid_t> StartChild(Body body) {
    int ends[2];
    if (pipe(ends) != 0) {
        throw TrialError("cannot make a pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        throw TrialError("cannot start the game");
    }
    if (child == 0) {
        close(ends[0]);
        // Dies with the parent, so an interrupted run leaves no game behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        body(ends[1]);
    }
    close(ends[1]);
    return {ends[0], child};
}

/// The store a round's end must lead to once its outcome is saved: a win moves on to the next
/// level with the round's reward paid, a loss keeps both; neither keeps a round.
std::string OutcomeOf(bool victory) {
    using namespace Quillmoor::AppManagers;
    const auto* data = Managers::Resolve<MData>();
    const auto* config = Managers::Resolve<MConfig>();
    const auto* game = Managers::Resolve<MGame>();
    if (data == nullptr || config == nullptr || config->Levels() == nullptr || game == nullptr) {
        _exit(CHILD_FAILED);
    }
    const int32_t level = data->Level.Value();
    const int32_t reward = config->Levels()->GetRoundReward(level) + game->AdditionalRoundReward.Value();
    return victory ? ResumeTrial::State(level + 1, data->Money.Value() + reward, ResumeTrial::NONE)
                   : ResumeTrial::State(level, data->Money.Value(), ResumeTrial::NONE);
}

/// The state with `round` kept, at the progress and money the game holds now.
std::string Keeping(const std::string& round) {
    const auto* data = Managers::Resolve<Quillmoor::AppManagers::MData>();
    if (data == nullptr) {
        _exit(CHILD_FAILED);
    }
    return ResumeTrial::State(data->Level.Value(), data->Money.Value(), round);
}

} // namespace

std::string ResumeTrial::State(int32_t level, int32_t money, const std::string& round) {
    return Engine::Format("level {0} money {1}\n{2}", level, money, round);
}

void ResumeTrial::RunPlayer(int reportFd) const {
    Engine::Logger::SetEnabled(false);
    Engine::Host host(FRAME_SECONDS);
    Quillmoor::AppCore::GameRunner::Boot(host.Runtime(), GameOn(_folder));
    Engine::Disposable keeping = Quillmoor::Events::RoundProgressSaving.Subscribe(
        [reportFd](const std::string& record) { Send(reportFd, Keeping(record)); });
    // The kept round's deletion is part of a round's outcome, announced whole when the round ends.
    Engine::Disposable ending = Quillmoor::Events::RoundFinished.Subscribe(
        [reportFd](const bool& victory) { Send(reportFd, OutcomeOf(victory)); });
    RandomPlayer player(host, _seed);
    if (!player.StartRound()) {
        _exit(CHILD_FAILED);
    }
    for (;;) {
        player.PlayAStep();
    }
}

void ResumeTrial::RunRestart(int reportFd) const {
    Engine::LogCapture logs;
    Engine::Host host(FRAME_SECONDS);
    Quillmoor::AppCore::GameRunner::Boot(host.Runtime(), GameOn(_folder));
    if (!host.RunUntil([] { return Quillmoor::AppCore::AppCore::AppInitialized().Value(); }, START_UP_FRAMES)) {
        _exit(CHILD_FAILED);
    }
    auto* data = Managers::Resolve<Quillmoor::AppManagers::MData>();
    auto* world = Managers::Resolve<Quillmoor::AppManagers::MWorld>();
    const Quillmoor::DataContainers::LevelData* level = world ? world->CurrentLevel.Value().Get() : nullptr;
    if (data == nullptr || level == nullptr) {
        _exit(CHILD_FAILED);
    }
    if (logs.Count(Engine::LogLevel::Warning, "kept round") > 0) {
        Send(reportFd, DROPPED);
    } else {
        const std::string round =
            data->RoundInProgress().empty()
                ? std::string(NONE)
                : Quillmoor::Systems::RoundResume::Record(*level, world->Player.Value().Get()).Write();
        Send(reportFd, State(data->Level.Value(), data->Money.Value(), round));
    }
    // No quit sequence: the store is left exactly as the restart found and resumed it.
    _exit(0);
}

std::vector<std::string> ResumeTrial::KillPlayer(std::chrono::milliseconds killAfter) const {
    const auto [fd, child] = StartChild([this](int reportFd) { RunPlayer(reportFd); });
    std::this_thread::sleep_for(killAfter);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> announced = ReceiveAll(fd);
    close(fd);
    if (!WIFSIGNALED(status)) {
        throw TrialError("the game ended by itself with status " + std::to_string(WEXITSTATUS(status)));
    }
    return announced;
}

std::string ResumeTrial::RestartShows() const {
    const auto [fd, child] = StartChild([this](int reportFd) { RunRestart(reportFd); });
    std::vector<std::string> shown = ReceiveAll(fd);
    close(fd);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || shown.size() != 1) {
        throw TrialError(WIFSIGNALED(status) ? "the restarted game died of signal " + std::to_string(WTERMSIG(status))
                                             : "the restarted game did not start up (status " +
                                                   std::to_string(WEXITSTATUS(status)) + ")");
    }
    return shown.front();
}

} // namespace ResumeCrashTest
