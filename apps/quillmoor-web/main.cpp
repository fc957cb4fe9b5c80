// The game in a browser page: the player's store in local storage, the packed assets, and the
// same boot as every other run, on the web backend. The page's address may ask for a level in the
// sandbox (`?level=N`, as --level N does) or for the game to play N rounds itself
// (`?autoplay=N`, as --autoplay N does). Once start-up has finished the page's title says so,
// which is how the page (and its test) tell a running game from a loading one; while the game
// plays itself, the title also counts the rounds won and names the level reached
// ("won 1, level=2"). The body's data-round says where the round stands: "playing", "paused" or
// "over" (absent before the first round), which the page's test waits on after its key presses.
#include <array>
#include <memory>
#include <string>

#include <emscripten/emscripten.h>

#include "engine/core/Runtime.h"
#include "engine/data/Preferences.h"
#include "engine/reactive/Disposable.h"

#include "game/Events.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/AutoPlayer.h"
#include "game/app_core/GameRunner.h"
#include "game/app_core/LaunchOptions.h"
#include "game/app_managers/MData.h"

#include "backends/web/LocalStoragePreferenceStore.h"
#include "backends/web/WebApp.h"

namespace {

// Where the build packs the assets folder.
constexpr const char* PACKED_ASSETS = "/assets";

// The parameter `name` of the page's address as a whole number from 1 to 1000000; 0 when there is
// none or it is something else.
// JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, PageNumber, (const char* name), {
    var text = new URLSearchParams(window.location.search).get(UTF8ToString(name));
    var number = Number(text);
    return text !== null && Number.isInteger(number) && number >= 1 && number <= 1000000 ? number : 0;
});

EM_JS(void, SetTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

EM_JS(void, SetRoundState, (const char* state), {
    document.body.dataset.round = UTF8ToString(state);
});
// clang-format on

// Follows the round's signals into data-round; the page lives as long as the game, so the
// subscriptions are kept for good.
void ShowRoundState() {
    using Quillmoor::Events;
    static const std::array<Engine::Disposable, 3> followed = {
        Events::RoundStarted.Subscribe([] { SetRoundState("playing"); }),
        Events::RoundPaused.Subscribe([](const bool& paused) { SetRoundState(paused ? "paused" : "playing"); }),
        Events::RoundFinished.Subscribe([](const bool&) { SetRoundState("over"); }),
    };
}

// The sandbox has no start sequence: it runs from its first frame.
void ShowStarted(bool sandbox) {
    static bool shown = false;
    if (!shown && (sandbox || Quillmoor::AppCore::AppCore::AppInitialized().Value())) {
        shown = true;
        SetTitle("Quillmoor");
        emscripten_run_script("document.body.dataset.game = 'running';");
    }
}

void ShowRoundsWon(const Engine::Runtime& runtime) {
    static int shown = 0;
    const auto* player = runtime.FindObjectOfType<Quillmoor::AppCore::AutoPlayer>();
    if (player && player->RoundsPlayed() > shown) {
        shown = player->RoundsPlayed();
        const int level = Engine::Preferences::Current().GetInt(Quillmoor::AppManagers::MData::LEVEL_KEY);
        SetTitle(("Quillmoor: won " + std::to_string(shown) + ", level=" + std::to_string(level)).c_str());
    }
}

} // namespace

int main() {
    Engine::Preferences::SetPlayerStoreOpener(
        [] { return std::make_unique<Backends::Web::LocalStoragePreferenceStore>(); });
    Quillmoor::AppCore::LaunchOptions options;
    options.assetsDir = PACKED_ASSETS;
    if (const int level = PageNumber("level"); level > 0) {
        options.level = level;
    }
    if (const int rounds = PageNumber("autoplay"); rounds > 0) {
        options.autoplay = rounds;
    }
    const bool sandbox = options.InSandbox();
    const bool autoplay = options.autoplay.has_value();
    return Backends::Web::WebApp::Start(
        [options](Engine::Runtime& runtime) {
            Quillmoor::AppCore::GameRunner::Boot(runtime, options);
            ShowRoundState();
        },
        [sandbox, autoplay](Engine::Runtime& runtime) {
            ShowStarted(sandbox);
            if (autoplay) {
                ShowRoundsWon(runtime);
            }
        });
}
