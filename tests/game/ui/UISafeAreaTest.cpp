/*
 * Checks how a safe-area component turns the screen's safe rectangle into the anchors of a UI
 * object. Each test builds an object, adds the component and steps the host, and only then reads
 * the anchors or the log.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"

#include "game/ui/UISafeArea.h"

#include "tests/support/EngineHost.h"

namespace {

class UISafeAreaTest : public ::testing::Test {
protected:
    Testing::EngineHost host;
};

TEST_F(UISafeAreaTest, AnchorsTheRectTransformToTheSafeArea) {
    Engine::Screen::SetSize(1080, 2340);
    Engine::Screen::SetSafeArea(Engine::Rect{0.f, 80.f, 1080.f, 2200.f});
    Engine::SceneObject* panel = Engine::SceneObject::CreateUI("SafeArea");
    panel->GetRectTransform()->SetOffsetMin({4.f, 5.f});
    panel->AddComponent<Quillmoor::UI::UISafeArea>();
    host.Step();

    const Engine::RectTransform& rect = *panel->GetRectTransform();
    EXPECT_NEAR(rect.GetAnchorMin().x, 0.f, 1e-4f);
    // The rectangle is x, y, width, height, so the lower edge is 80 / 2340 = 0.0342 and the upper
    // edge (80 + 2200) / 2340 = 0.9744.
    EXPECT_NEAR(rect.GetAnchorMin().y, 0.0342f, 1e-4f);
    EXPECT_NEAR(rect.GetAnchorMax().x, 1.f, 1e-4f);
    EXPECT_NEAR(rect.GetAnchorMax().y, 0.9744f, 1e-4f);
    EXPECT_EQ(rect.GetOffsetMin(), glm::vec2(4.f, 5.f)) << "offsets are left alone";
}

TEST_F(UISafeAreaTest, IsAppliedOnceAndDoesNotFollowLaterChanges) {
    Engine::SceneObject* panel = Engine::SceneObject::CreateUI("SafeArea");
    panel->AddComponent<Quillmoor::UI::UISafeArea>();
    host.Step();
    // The new rectangle is inset, so anchors that followed it would no longer be 0 and 1.
    Engine::Screen::SetSafeArea(Engine::Rect{0.f, 96.f, 540.f, 768.f});
    host.Step();

    EXPECT_EQ(panel->GetRectTransform()->GetAnchorMin(), glm::vec2(0.f));
    EXPECT_EQ(panel->GetRectTransform()->GetAnchorMax(), glm::vec2(1.f));
}

TEST_F(UISafeAreaTest, WithoutARectTransformLogsAndDestroysItsObject) {
    Engine::SceneObject* object = Engine::SceneObject::Create("NotUI");
    // The reference turns false once the object is destroyed, where the raw pointer would dangle.
    const Engine::Ref<Engine::SceneObject> ref(object);
    object->AddComponent<Quillmoor::UI::UISafeArea>();
    host.Step();

    EXPECT_FALSE(ref);
    EXPECT_EQ(host.Logs().Count(Engine::LogLevel::Error, "Cannot apply safe area - "), 1u);
}

} // namespace
