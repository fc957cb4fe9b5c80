// The UI configuration file as it loads: entries name registered templates, and a template
// without the component its list needs is reported and cleared, the transition's key kept.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/AssetTypes.h"

#include "tests/framework/core/ui/UITestEntities.h"

namespace {

using namespace UITesting;
using Engine::LogLevel;

class UIConfigTest : public ::testing::Test {
protected:
    // Templates are registered before any text is loaded, because the entries refer to them by
    // name and are resolved during loading.
    void SetUp() override {
        Engine::AssetTypes::Register<UIConfig>(UIConfig::TYPE_NAME);
        Engine::TemplateLibrary::Register(EntityTemplate<WindowA>("ConfigTestWindow"));
        // Has the canvas parts that ScreenTemplate adds but neither UIWindow nor UITransition, so
        // it fails in both lists.
        Engine::TemplateLibrary::Register(ScreenTemplate("ConfigTestBare", [](Engine::SceneObject&) {}));
        Engine::TemplateLibrary::Register(ScreenTemplate(
            "ConfigTestTransition", [](Engine::SceneObject& root) { root.AddComponent<UITransition>(); }));
    }
    // Gives null when the loaded asset is not a UIConfig, so callers must check the result before
    // using it.
    UIConfig* Load(const std::string& text) {
        return dynamic_cast<UIConfig*>(Engine::AssetDatabase::Current().LoadText(text, "UIConfig.json"));
    }
    ::Testing::EngineHost host;
};

TEST_F(UIConfigTest, TemplatesWithoutTheirComponentAreReportedAndCleared) {
    const UIConfig* config = Load(R"({"type": "UIConfig", "name": "UIConfig",
        "UIEntities": [{"Prefab": "ConfigTestWindow", "LoadAtStartUp": true}, {"Prefab": "ConfigTestBare"},
                       {"Prefab": ""}, {"Prefab": "ConfigTestMissing"}],
        "Transitions": [{"Key": "Fine", "Prefab": "ConfigTestTransition"}, {"Key": "Broken", "Prefab": "ConfigTestBare"}]})");
    ASSERT_NE(config, nullptr);
    // Entries that fail the check keep their place with a null Prefab, so indices still match the
    // order in the text.
    ASSERT_EQ(config->UIEntities.size(), 4u);
    // Compares addresses: the entry points at the library's own template, not at a copy.
    EXPECT_EQ(config->UIEntities[0].Prefab, Engine::TemplateLibrary::Find("ConfigTestWindow"));
    EXPECT_TRUE(config->UIEntities[0].LoadAtStartUp);
    for (size_t cleared : {1u, 2u, 3u}) {
        EXPECT_EQ(config->UIEntities[cleared].Prefab, nullptr) << "entry " << cleared;
    }
    ASSERT_EQ(config->Transitions.size(), 2u);
    EXPECT_EQ(config->Transitions[0].first, "Fine");
    EXPECT_NE(config->Transitions[0].second, nullptr);
    EXPECT_EQ(config->Transitions[1].first, "Broken") << "the key stays";
    EXPECT_EQ(config->Transitions[1].second, nullptr);

    // The three errors are ConfigTestBare as an entity, ConfigTestBare as a transition, and the
    // unknown ConfigTestMissing. The same template is reported once per list, each time naming the
    // component that list needs.
    EXPECT_EQ(host.Logs().Count(LogLevel::Error), 3u);
    EXPECT_EQ(host.Logs().CountExact("[UIConfig]: ConfigTestBare should contain attached UIWindow script."), 1u);
    EXPECT_EQ(host.Logs().CountExact("[UIConfig]: ConfigTestBare should contain attached UITransition script."), 1u);
    EXPECT_EQ(host.Logs().CountExact("[UIConfig]: ConfigTestMissing is not a registered template."), 1u);
    // The check brought nothing to life and left nothing behind.
    host.Step();
    size_t alive = 0;
    // Counts by IsAlive, so an object still listed after its destruction does not fail the check.
    for (const auto& object : host.Runtime().Objects()) {
        alive += object->IsAlive() ? 1 : 0;
    }
    EXPECT_EQ(alive, 0u);
    // WindowA writes a line from each of its hooks, so an empty journal shows that none of them
    // ran during loading.
    EXPECT_TRUE(Journal().empty());
}

} // namespace
