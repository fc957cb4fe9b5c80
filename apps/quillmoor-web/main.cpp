// The game in a browser page: the player's store in local storage, the packed assets, and the
// same boot as every other run, on the web backend. The page's address may ask for a level in the
// sandbox (`?level=N`, as --level N does). Once start-up has finished the page's title says so,
// which is how the page (and its test) tell a running game from a loading one.
#include <memory>

#include <emscripten/emscripten.h>

#include "engine/data/Preferences.h"

#include "game/app_core/AppCore.h"
#include "game/app_core/GameRunner.h"
#include "game/app_core/LaunchOptions.h"

#include "backends/web/LocalStoragePreferenceStore.h"
#include "backends/web/WebApp.h"

namespace {

// Where the build packs the assets folder.
constexpr const char* PACKED_ASSETS = "/assets";

// The `level` parameter of the page's address as a whole positive number; 0 when there is none.
// JavaScript, which the formatter would break.
// clang-format off
EM_JS(int, RequestedLevel, (), {
    var text = new URLSearchParams(window.location.search).get('level');
    var level = Number(text);
    return text !== null && Number.isInteger(level) && level >= 1 && level <= 100000 ? level : 0;
});
// clang-format on

// The sandbox has no start sequence: it runs from its first frame.
void ShowStarted(bool sandbox) {
    static bool shown = false;
    if (!shown && (sandbox || Quillmoor::AppCore::AppCore::AppInitialized().Value())) {
        shown = true;
        emscripten_run_script("document.title = 'Quillmoor'; document.body.dataset.game = 'running';");
    }
}

} // namespace

int main() {
    Engine::Preferences::SetPlayerStoreOpener(
        [] { return std::make_unique<Backends::Web::LocalStoragePreferenceStore>(); });
    Quillmoor::AppCore::LaunchOptions options;
    options.assetsDir = PACKED_ASSETS;
    if (const int level = RequestedLevel(); level > 0) {
        options.level = level;
    }
    return Backends::Web::WebApp::Start(
        [options](Engine::Runtime& runtime) { Quillmoor::AppCore::GameRunner::Boot(runtime, options); },
        [sandbox = options.level.has_value()](Engine::Runtime&) { ShowStarted(sandbox); });
}
