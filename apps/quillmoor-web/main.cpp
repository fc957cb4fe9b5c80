// The game in a browser page: the player's store in local storage, the packed assets, and the
// same boot as every other run, on the web backend. Once start-up has finished the page's title
// says so, which is how the page (and its test) tell a running game from a loading one.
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

void ShowStarted(Engine::Runtime&) {
    static bool shown = false;
    if (!shown && Quillmoor::AppCore::AppCore::AppInitialized().Value()) {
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
    return Backends::Web::WebApp::Start(
        [options](Engine::Runtime& runtime) { Quillmoor::AppCore::GameRunner::Boot(runtime, options); }, ShowStarted);
}
