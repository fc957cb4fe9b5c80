/*
 * Checks which components of a running scene are gathered for drawing, and in what order. Each
 * test builds objects through static calls while an engine host is alive, then hands the host's
 * runtime to FrameScene, either collecting a new one or refilling an existing one. The result is
 * lists of component pointers, and for labels a pointer with its final alpha. Comparing whole
 * lists by address catches a missing entry, an extra one and a wrong order alike.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/frame/FrameScene.h"
#include "engine/ui/CanvasGroup.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::FrameScene;
using Engine::SceneObject;

class FrameSceneTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(FrameSceneTest, DrawsOnlyEnabledComponentsOfActiveObjects) {
    auto* shown = SceneObject::Create("Shown")->AddComponent<Engine::MeshRenderer>();
    auto* hiddenParent = SceneObject::Create("HiddenParent");
    // The child and its renderer stay switched on themselves. It must be left out only because its
    // parent is inactive.
    SceneObject::Create("Child", hiddenParent)->AddComponent<Engine::MeshRenderer>();
    hiddenParent->SetActive(false);
    auto* disabled = SceneObject::Create("Disabled")->AddComponent<Engine::MeshRenderer>();
    disabled->SetEnabled(false);
    auto* light = SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    auto* burst = SceneObject::Create("Burst")->AddComponent<Engine::ParticleSystem>();
    // Lights obey the enabled flag as renderers do, so only "Sun" may be listed.
    SceneObject::Create("Off")->AddComponent<Engine::Light>()->SetEnabled(false);

    const FrameScene scene = FrameScene::Collect(host.Runtime());
    EXPECT_EQ(scene.renderers, std::vector<const Engine::MeshRenderer*>{shown});
    EXPECT_EQ(scene.lights, std::vector<const Engine::Light*>{light});
    EXPECT_EQ(scene.particles, std::vector<const Engine::ParticleSystem*>{burst});
}

TEST_F(FrameSceneTest, LabelsComeInHierarchyOrderFadedByTheirCanvasGroups) {
    auto* panel = SceneObject::CreateUI("Panel");
    // The alphas of nested groups multiply: a label under this group alone gets 0.5, and one under
    // the inner group as well gets 0.5 * 0.5 = 0.25.
    panel->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    auto* title = SceneObject::CreateUI("Title", panel)->AddComponent<Engine::Label>();
    auto* inner = SceneObject::CreateUI("Inner", panel);
    inner->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    // Sits on the same object as its group, which must fade it just as it would a child.
    auto* innerLabel = inner->AddComponent<Engine::Label>();
    auto* later = SceneObject::CreateUI("Later")->AddComponent<Engine::Label>();
    // Created last, but a child of the panel: drawn with it, before "Later".
    auto* footnote = SceneObject::CreateUI("Footnote", panel)->AddComponent<Engine::Label>();
    auto* switchedOff = SceneObject::CreateUI("SwitchedOff", panel);
    // A disabled group has no say, so the label here is still faded by the panel alone, to 0.5.
    switchedOff->AddComponent<Engine::CanvasGroup>()->SetEnabled(false);
    auto* unfaded = switchedOff->AddComponent<Engine::Label>();
    // A label on an object without a RectTransform has no rect to sit in.
    SceneObject::Create("NotUi")->AddComponent<Engine::Label>();

    const FrameScene scene = FrameScene::Collect(host.Runtime());
    // Six labels were created and the one without a rect is dropped. This has to stop the test on
    // failure, because the loop below indexes an array of five.
    ASSERT_EQ(scene.labels.size(), 5u);
    // The order is the hierarchy walked depth first: the panel's children in the order they were
    // added, with their own contents, and then the next root.
    const std::pair<const Engine::Label*, float> expected[] = {
        {title, 0.5f}, {innerLabel, 0.25f}, {footnote, 0.5f}, {unfaded, 0.5f}, {later, 1.f}};
    for (size_t i = 0; i < scene.labels.size(); ++i) {
        EXPECT_EQ(scene.labels[i].label, expected[i].first) << i;
        EXPECT_FLOAT_EQ(scene.labels[i].alpha, expected[i].second) << i;
    }
}

TEST_F(FrameSceneTest, ObjectsKeptAcrossLoadsAreDrawnAfterTheActiveScene) {
    auto* kept = SceneObject::Create("Kept");
    // Created before the other object yet expected after it, so the order cannot come from
    // creation time.
    kept->DontDestroyOnLoad();
    auto* keptRenderer = kept->AddComponent<Engine::MeshRenderer>();
    auto* sceneRenderer = SceneObject::Create("InScene")->AddComponent<Engine::MeshRenderer>();
    const FrameScene scene = FrameScene::Collect(host.Runtime());
    EXPECT_EQ(scene.renderers, (std::vector<const Engine::MeshRenderer*>{sceneRenderer, keptRenderer}));
}

TEST_F(FrameSceneTest, RefillingShowsOnlyTheCurrentFrame) {
    auto* first = SceneObject::Create("First")->AddComponent<Engine::MeshRenderer>();
    auto* label = SceneObject::CreateUI("Title")->AddComponent<Engine::Label>();
    FrameScene scene;
    // The first fill puts a renderer and a label into the lists, giving the second fill something
    // to drop.
    scene.Refill(host.Runtime());
    first->SetEnabled(false);
    // Hides the label through its object, while the renderer above goes through its own flag. Both
    // must vanish from the reused lists, even though no new label takes the old one's place.
    label->GetSceneObject().SetActive(false);
    auto* second = SceneObject::Create("Second")->AddComponent<Engine::MeshRenderer>();
    scene.Refill(host.Runtime());
    EXPECT_EQ(scene.renderers, std::vector<const Engine::MeshRenderer*>{second});
    EXPECT_TRUE(scene.labels.empty());
}

} // namespace
