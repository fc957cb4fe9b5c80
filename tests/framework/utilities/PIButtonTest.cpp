/*
 * Drives a two-plate button through real pointer events and fixed frame steps, and checks its look
 * and its press animation. The fixture builds the button with a shadow plate and a main plate, and
 * the tests read radii, offsets, colours and scale back from those objects. Setter changes are
 * checked straight away, whereas scale changes need the host to step frames. Expected scales
 * therefore come from the number of steps since the press or release.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/render/HsvColor.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "framework/utilities/PIButton.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Bramblekit::Utilities::PIButton;
using Engine::Color;
using Engine::Rect;

// A 400 x 160 PIButton in the middle of a 540 x 960 screen, with both plates stretched over it,
// each carrying a uniform-radius modifier.
class PIButtonTest : public ::testing::Test {
protected:
    PIButtonTest() {
        Engine::SceneObject* object = canvas.Add("Play", Rect{70.f, 400.f, 400.f, 160.f});
        shadow = Plate("Shadow", object);
        main = Plate("Main", object);
        button = object->AddComponent<PIButton>();
        // Both plates must be assigned before UpdateView, which is what gives them the radius,
        // height and colours that the first test reads.
        button->ShadowPartPI = Engine::Ref<Engine::Image>(shadow);
        button->MainPartPI = Engine::Ref<Engine::Image>(main);
        button->UpdateView();
        host.Step();
    }

    Engine::Image* Plate(const char* name, Engine::SceneObject* parent) {
        Engine::SceneObject* plate = Engine::SceneObject::CreateUI(name, parent);
        plate->GetRectTransform()->StretchToParent();
        plate->AddComponent<Engine::UniformRadiusModifier>();
        auto* image = plate->AddComponent<Engine::Image>();
        image->SetRounded(true);
        return image;
    }

    float Scale() const { return button->GetTransform().GetLocalScale().x; }
    // The middle of the button: 70 + 400 / 2 = 270 and 400 + 160 / 2 = 480.
    glm::vec2 Centre() const { return {270.f, 480.f}; }
    // Uses pointer 0, as Release does, so that the two calls form one touch; each also runs one
    // frame.
    void Press() {
        Engine::EventSystem::Current().PointerDown(0, Centre());
        host.Step();
    }
    void Release() {
        Engine::EventSystem::Current().PointerUp(0, Centre());
        host.Step();
    }

    // Each step lasts 0.02 s, so five steps cover the 0.1 s animation. The host is declared before
    // the canvas and so is built before it and destroyed after it.
    Testing::EngineHost host{0.02f};
    Testing::UiCanvas canvas;
    Engine::Image* shadow;
    Engine::Image* main;
    PIButton* button;
};

// Compares channel by channel with a small tolerance, because colours that go through HSV or
// division by 255 pick up rounding errors.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(PIButtonTest, ViewTakesRoundnessShadowHeightAndColoursFromTheSettings) {
    EXPECT_FLOAT_EQ(main->GetCornerRadius(), 75.f);
    EXPECT_FLOAT_EQ(shadow->GetCornerRadius(), 75.f);
    // The shadow height lifts the main plate's lower edge by 18, which moves its world position
    // from 400 to 418 and leaves that strip of the shadow showing.
    EXPECT_FLOAT_EQ(main->GetSceneObject().GetRectTransform()->GetOffsetMin().y, 18.f);
    EXPECT_FLOAT_EQ(main->GetSceneObject().GetRectTransform()->GetWorldRect().y, 418.f);
    ExpectColor(main->GetColor(), Color(164.f / 255.f, 225.f / 255.f, 0.f));
    ExpectColor(shadow->GetColor(), Color(113.f / 255.f, 184.f / 255.f, 1.f / 255.f));
}

TEST_F(PIButtonTest, PressShrinksTo95PercentOverATenthOfASecondAndReleaseGrowsBack) {
    Press(); // the first step of the shrink runs in the frame of the press
    host.Step(2);
    // The press frame itself adds no visible progress, so two more steps make 0.04 s, and the
    // scale is 1 - 0.05 * 0.4 = 0.98.
    EXPECT_NEAR(Scale(), 1.f - 0.05f * 0.4f, 1e-4f); // 0.04 s of 0.1 s
    // Five more steps go past the end of the animation, which must stop at 0.95 and not overshoot.
    host.Step(5);
    EXPECT_NEAR(Scale(), 0.95f, 1e-5f);

    Release();
    host.Step(2);
    EXPECT_NEAR(Scale(), 0.95f + 0.05f * 0.4f, 1e-4f);
    host.Step(5);
    EXPECT_NEAR(Scale(), 1.f, 1e-5f);
}

TEST_F(PIButtonTest, PressingAgainDuringTheReleaseShrinksFromTheCurrentScale) {
    Press();
    // Six steps are 0.12 s, enough for the shrink to finish, so the release starts from 0.95.
    host.Step(6);
    Release();
    host.Step(2); // 0.04 s into the release: 0.97
    const float atRepress = Scale();
    ASSERT_NEAR(atRepress, 0.97f, 1e-4f);
    // A mouse press: the touch's release above left the button selected, not pressed.
    Engine::EventSystem::Current().PointerDown(Engine::EventSystem::MOUSE_POINTER_ID, Centre());
    host.Step();
    host.Step(2);

    // Starting from 0.97, the new shrink covers 40 percent of the 0.02 that remains and reaches
    // 0.962. Restarting from full size would show 0.98, a visible jump.
    EXPECT_NEAR(Scale(), atRepress + (0.95f - atRepress) * 0.4f, 1e-4f);
}

TEST_F(PIButtonTest, DisablingSnapsBackToTheRestingScale) {
    Press();
    host.Step(2);
    button->SetEnabled(false);
    // The extra frames show that the interrupted shrink does not carry on after the button is
    // disabled.
    host.Step(3);

    EXPECT_FLOAT_EQ(Scale(), 1.f);
}

TEST_F(PIButtonTest, DarkeningLowersTheValueAndKeepsHueSaturationWithAlphaOne) {
    const Color plate = Engine::HsvColor{0.3f, 0.6f, 0.9f}.ToRgb(0.5f);
    button->SetShadowDarkeningAmount(20);
    button->SetButtonColor(plate);
    button->SetShadowType(PIButton::TypeOfShadow::Darkening);

    const Engine::HsvColor shade = Engine::HsvColor::FromRgb(shadow->GetColor());
    EXPECT_NEAR(shade.h, 0.3f, 1e-4f);
    EXPECT_NEAR(shade.s, 0.6f, 1e-4f);
    // The amount is in hundredths and is subtracted: 0.9 - 0.20 = 0.7. Scaling by 80 percent would
    // give 0.72 instead.
    EXPECT_NEAR(shade.v, 0.7f, 1e-4f);
    // The main plate has alpha 0.5, so this shows that the shade does not inherit it.
    EXPECT_FLOAT_EQ(shadow->GetColor().a, 1.f);
    ExpectColor(main->GetColor(), plate);
}

TEST_F(PIButtonTest, NotInteractableSwitchesBothPlatesToTheirNotInteractableColours) {
    button->SetInteractable(false);

    ExpectColor(main->GetColor(), Color(165.f / 255.f, 165.f / 255.f, 165.f / 255.f));
    ExpectColor(shadow->GetColor(), Color(138.f / 255.f, 138.f / 255.f, 138.f / 255.f));
    EXPECT_EQ(button->GetSelectionState(), Engine::SelectionState::Disabled);
}

TEST_F(PIButtonTest, SettingAnEqualValueDoesNotRedraw) {
    // A hand-changed radius stays when the setter is given the value it already holds.
    main->GetComponent<Engine::UniformRadiusModifier>()->SetRadius(10.f);
    button->SetButtonRoundness(75.f);
    EXPECT_FLOAT_EQ(main->GetCornerRadius(), 10.f);

    button->SetButtonRoundness(40.f);
    EXPECT_FLOAT_EQ(main->GetCornerRadius(), 40.f);
    EXPECT_FLOAT_EQ(shadow->GetCornerRadius(), 40.f);
}

TEST_F(PIButtonTest, AShadowTypeOutsideTheTwoFails) {
    EXPECT_THROW(button->SetShadowType(static_cast<PIButton::TypeOfShadow>(0)), std::out_of_range);
}

TEST_F(PIButtonTest, MissingPlatesAreSkipped) {
    button->MainPartPI = {};
    button->ShadowPartPI = {};
    button->SetButtonColor(Color::White());
    button->SetShadowHeight(30.f);

    // The button no longer refers to the plates, so the setters must run without them and the old
    // objects keep their earlier offset and colour.
    EXPECT_FLOAT_EQ(main->GetSceneObject().GetRectTransform()->GetOffsetMin().y, 18.f);
    ExpectColor(main->GetColor(), Color(164.f / 255.f, 225.f / 255.f, 0.f));
}

} // namespace
