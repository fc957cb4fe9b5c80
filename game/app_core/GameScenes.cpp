/*
 * Registers the start and main scenes and builds their object trees in code. The start scene holds
 * the loading screen, which survives the change to the main scene; the main scene is put together
 * by a fixed sequence of build steps. Objects whose components rely on one another are built
 * inactive and switched on when complete. Configuration comes from the current asset database, so
 * that has to be loaded before a scene is built.
 */
#include "game/app_core/GameScenes.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/services/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FocusRing.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Label.h"

#include "framework/core/operations/Operations.h"
#include "framework/core/ui/UIConfig.h"
#include "framework/core/ui/UIFocus.h"
#include "framework/core/ui/manager/UIManager.h"
#include "framework/modules/network/MNetwork.h"
#include "framework/utilities/DontDestroyOnSceneLoad.h"

#include "game/analytics/AnalyticsHelper.h"
#include "game/app_core/AppCore.h"
#include "game/app_core/AppLoader.h"
#include "game/app_core/AppParameters.h"
#include "game/app_core/GameFeedback.h"
#include "game/app_core/GameplayScene.h"
#include "game/app_core/InputScene.h"
#include "game/app_core/MainMenuStage.h"
#include "game/app_managers/MAnalytics.h"
#include "game/app_managers/MColorSchemes.h"
#include "game/app_managers/MConfig.h"
#include "game/app_managers/MData.h"
#include "game/app_managers/MDynamicDifficulty.h"
#include "game/app_managers/MGame.h"
#include "game/app_managers/MSound.h"
#include "game/app_managers/MVibrations.h"
#include "game/app_operations/OnGameplayFinishOperation.h"
#include "game/app_operations/OnGameplayStartOperation.h"
#include "game/app_operations/OnLevelLoadedOperation.h"
#include "game/app_operations/OpenMainMenuOperation.h"
#include "game/app_operations/PreloadOperation.h"
#include "game/app_operations/ShowRateUsOperation.h"
#include "game/configs/ColorSchemesConfig.h"
#include "game/configs/Curves.h"
#include "game/configs/DynamicDifficultyConfig.h"
#include "game/configs/SoundsConfig.h"
#include "game/configs/StoreConfig.h"
#include "game/configs/VibrationsConfig.h"
#include "game/systems/CSColorSchemePictureColor.h"
#include "game/systems/CSColorSchemePictureSprite.h"
#include "game/systems/STempRoundEnd.h"
#include "game/systems/STutor.h"
#include "game/ui/RoundScreens.h"

namespace Quillmoor::AppCore {

namespace {
// The level is shown behind the main menu.
constexpr bool LOAD_LEVEL_IN_MENU = true;
} // namespace

// Hands over builder functions without running them. The objects are made when a scene is loaded,
// so the asset database has to be filled by then, not necessarily by the time of this call.
void GameScenes::Register(Engine::SceneManager& scenes) {
    scenes.RegisterScene(START_SCENE, &GameScenes::BuildStartScene);
    scenes.RegisterScene(AppLoader::MAIN_SCENE, &GameScenes::BuildMainScene);
    Configs::Curves::FillAfterFirstSceneLoad(scenes);
}

void GameScenes::BuildStartScene() {
    auto* loader = Engine::SceneObject::CreateUI("AppLoader");
    // Inactive while it is put together, so the canvas, its group and the label all exist when
    // AppLoader starts.
    loader->SetActive(false);
    loader->GetRectTransform()->StretchToParent();
    // Keeps the loading screen alive when the main scene replaces the start scene.
    loader->AddComponent<Bramblekit::Utilities::DontDestroyOnSceneLoad>();
    // Drawn above the UI manager's overlay, which starts opaque: the loading screen stays in
    // sight until the loader fades it.
    loader->AddComponent<Engine::Canvas>()->SetSortOrder(LOADER_SORT_ORDER);
    loader->AddComponent<Engine::CanvasScaler>();
    loader->AddComponent<Engine::CanvasGroup>();
    auto* text = Engine::SceneObject::CreateUI("LoadingText", loader);
    auto* label = text->AddComponent<Engine::Label>();
    label->SetText("Loading");
    // The label sits on a child object, so it is handed over instead of being looked for among the
    // loader's own components.
    loader->AddComponent<AppLoader>(label);
    loader->SetActive(true);
}

// The order of the steps matters. Anything that sets up the scene's look belongs before
// BuildFeedbackAndLook, because the colour schemes record that look.
void GameScenes::BuildMainScene() {
    auto* core = Engine::SceneObject::Create("AppCore");
    // Added before AppCore because this object is active from the start: the parameters are
    // already beside AppCore when it initialises.
    core->AddComponent<AppParameters>(LOAD_LEVEL_IN_MENU);
    core->AddComponent<AppCore>();

    BuildOperations();
    BuildManagers();
    BuildUIManager();
    InputScene::Build();
    // The keys play only during rounds, like the board's pointer input behind the windows.
    GameplayScene::Build(true);
    // After the gameplay scene: the colour schemes remember the look the scene set up.
    BuildFeedbackAndLook();
    Engine::SceneObject::Create("STutor")->AddComponent<Systems::STutor>();
    BuildDevelopmentTools();
}

void GameScenes::BuildDevelopmentTools() {
    // The result may be null. A missing development configuration counts as the panel being
    // switched off.
    const auto* dev = Engine::AssetDatabase::Current().FindFirst<Configs::DevConfig>();
    // Space would win every round: players' release builds never get the shortcuts.
    if (!Engine::Application::IsDevelopmentBuild() && !(dev && dev->EnableDevPanel)) {
        // A release build whose EnableDevPanel is false ends here. One started with --debug goes
        // on, since GameRunner sets that flag on the loaded configuration before the scenes are
        // built.
        return;
    }
    Engine::SceneObject::Create("STempRoundEnd")->AddComponent<Systems::STempRoundEnd>();
}

void GameScenes::BuildUIManager() {
    using Bramblekit::Core::UI::Manager::UIManager;
    auto* root = Engine::SceneObject::CreateUI("UIManager");
    // Nothing on this object starts until the switch-on at the end, so UIManager begins with its
    // canvas, raycaster, group and focus components in place.
    root->SetActive(false);
    root->SetLayer(UIManager::UI_LAYER);
    root->GetRectTransform()->StretchToParent();
    root->AddComponent<Engine::Canvas>();
    root->AddComponent<Engine::CanvasScaler>();
    root->AddComponent<Engine::GraphicRaycaster>();
    root->AddComponent<Engine::CanvasGroup>();
    // The configuration is passed as found, so the manager receives null when none was loaded.
    root->AddComponent<UIManager>(Engine::AssetDatabase::Current().FindFirst<Bramblekit::Core::UI::UIConfig>());
    // The screens play from the keyboard and a controller too; the focus ring keeps the house's
    // dark text colour with a white gap.
    root->AddComponent<Bramblekit::Core::UI::UIFocus>();
    root->AddComponent<Engine::FocusRing>();
    root->SetActive(true);
}

void GameScenes::BuildOperations() {
    namespace Ops = Quillmoor::AppOperations;
    auto* operations = Engine::SceneObject::Create("Operations");
    // Held inactive so that Operations, the last component added, starts with the complete set of
    // operations beside it. A new operation belongs between this line and the switch-on.
    operations->SetActive(false);
    operations->AddComponent<Ops::PreloadOperation>();
    operations->AddComponent<Ops::OnLevelLoadedOperation>();
    operations->AddComponent<Ops::OnGameplayStartOperation>();
    operations->AddComponent<Ops::OnGameplayFinishOperation>();
    // Ownership of the stage moves into the operation; no pointer to it is kept here.
    operations->AddComponent<Ops::OpenMainMenuOperation>(std::make_unique<MainMenuStage>());
    operations->AddComponent<Ops::ShowRateUsOperation>(
        Engine::AssetDatabase::Current().FindFirst<Configs::StoreConfig>());
    operations->AddComponent<Bramblekit::Core::OperationsCore::Operations>();
    operations->SetActive(true);
}

// Collects the four configurations that MConfig is given. The braces fill References by position,
// so the order here has to follow the order of its fields, and a configuration that was not loaded
// leaves a null entry.
AppManagers::MConfig::References GameScenes::ConfigReferences() {
    const Engine::AssetDatabase& assets = Engine::AssetDatabase::Current();
    return {assets.FindFirst<Configs::DevConfig>(), assets.FindFirst<Configs::CoreConfig>(),
            assets.FindFirst<Configs::CameraConfig>(), assets.FindFirst<Configs::LevelsConfig>()};
}

// These objects are active from the start, so what a manager needs at initialisation is passed to
// its constructor. Code that needs a manager from elsewhere can await it through
// Managers::ResolveAsync, as GameFeedback does, and then does not depend on the order of these
// lines.
void GameScenes::BuildManagers() {
    // Each manager on an object of its own, named after its class as the editor names them.
    Engine::SceneObject::Create("MConfig")->AddComponent<AppManagers::MConfig>(ConfigReferences());
    Engine::SceneObject::Create("MData")->AddComponent<AppManagers::MData>();
    Engine::SceneObject::Create("MDynamicDifficulty")
        ->AddComponent<AppManagers::MDynamicDifficulty>(
            Engine::AssetDatabase::Current().FindFirst<Configs::DynamicDifficultyConfig>());
    // MGame takes ownership of the round screens through the unique_ptr.
    Engine::SceneObject::Create("MGame")->AddComponent<AppManagers::MGame>(std::make_unique<UI::RoundScreens>());
    Engine::SceneObject::Create("MNetwork")->AddComponent<Bramblekit::Modules::Network::MNetwork>();
    // Development builds echo every analytics event to the console for testers.
    Engine::SceneObject::Create("MAnalytics")
        ->AddComponent<AppManagers::MAnalytics>(Engine::Application::IsDevelopmentBuild());
    Engine::SceneObject::Create("AnalyticsHelper")->AddComponent<Analytics::AnalyticsHelper>();
}

// The vibration and sound managers are made before GameFeedback, which binds to both. It awaits
// them, so this order spares it a wait but is not what makes the binding work.
void GameScenes::BuildFeedbackAndLook() {
    const Engine::AssetDatabase& assets = Engine::AssetDatabase::Current();
    Engine::SceneObject::Create("MVibrations")
        ->AddComponent<AppManagers::MVibrations>(assets.FindFirst<Configs::VibrationsConfig>());
    BuildSoundManager();
    Engine::SceneObject::Create("GameFeedback")->AddComponent<GameFeedback>();
    Engine::SceneObject::Create("MColorSchemes")
        ->AddComponent<AppManagers::MColorSchemes>(assets.FindFirst<Configs::ColorSchemesConfig>());
    auto* pictures = Engine::SceneObject::Create("ColorSchemePictures");
    pictures->AddComponent<Systems::CSColorSchemePictureColor>();
    pictures->AddComponent<Systems::CSColorSchemePictureSprite>();
}

void GameScenes::BuildSoundManager() {
    auto* sound = Engine::SceneObject::Create("MSound");
    // Keeps the manager and its two child sources from starting until MSound has been given both
    // of them.
    sound->SetActive(false);
    auto* music = Engine::SceneObject::Create("MusicSource", sound)->AddComponent<Engine::AudioSource>();
    auto* effects = Engine::SceneObject::Create("SoundSource", sound)->AddComponent<Engine::AudioSource>();
    // Filled by position: configuration, music source, effects source. The last two have the same
    // type, so swapping them would still compile and send music and effects to each other's
    // source.
    sound->AddComponent<AppManagers::MSound>(AppManagers::MSound::References{
        Engine::AssetDatabase::Current().FindFirst<Configs::SoundsConfig>(), music, effects});
    sound->SetActive(true);
}

} // namespace Quillmoor::AppCore
