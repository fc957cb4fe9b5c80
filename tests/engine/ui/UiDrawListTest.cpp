/*
 * Builds small canvases, runs them through an engine step, a UiFrame rebuild and
 * UiDrawList::Build, and checks the draw commands that come out. The commands follow the order in
 * which the objects were added, with lengths halved by the canvas scaler, so the tests pick them
 * by index. A separate test steps a particle player without a draw list and watches its particles
 * rise, lose speed and end.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UiParticlePlayer.h"
#include "engine/ui/UniformRadiusModifier.h"

#include "tests/support/EngineHost.h"
#include "tests/support/UiCanvas.h"

namespace {

using Engine::Rect;
using Engine::UiDrawCommand;

// A canvas scaled from the 1080 x 1920 reference onto the default 540 x 960 screen: half size.
class UiDrawListTest : public ::testing::Test {
protected:
    UiDrawListTest() { canvas.Root().AddComponent<Engine::CanvasScaler>(); }

    // The step runs before the rebuild, so the frame collects its elements from a canvas that has
    // already been through an engine frame; only then does the list turn those elements into
    // commands.
    const std::vector<UiDrawCommand>& Build() {
        host.Step();
        Engine::UiFrame& frame = Engine::UiFrame::Current();
        frame.Rebuild(host.Runtime());
        list.Build(frame);
        return list.Commands();
    }

    Testing::EngineHost host;
    Testing::UiCanvas canvas;
    Engine::UiDrawList list;
};

TEST_F(UiDrawListTest, ImagesBecomeShapesInScreenPixelsWithTheirCornersAndFill) {
    Engine::Image* plate = canvas.AddImage("Plate", Rect{100.f, 200.f, 400.f, 100.f});
    plate->SetRounded(true);
    plate->GetSceneObject().AddComponent<Engine::UniformRadiusModifier>()->SetRadius(75.f);
    Engine::Image* bar = canvas.AddImage("Bar", Rect{0.f, 0.f, 1000.f, 40.f});
    bar->SetType(Engine::Image::Type::Filled);
    bar->SetFillAmount(0.4f);

    const auto& commands = Build();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].rect, (Rect{50.f, 100.f, 200.f, 50.f}));
    // Halving gives 37.5, which is then capped at 50 / 2 = 25.
    EXPECT_FLOAT_EQ(commands[0].radius, 25.f) << "75 reference units, at most half the 50 px height";
    EXPECT_EQ(commands[1].rect, (Rect{0.f, 0.f, 500.f, 20.f}));
    // The fill cuts only the visible part, 0.4 * 500 = 200 pixels, while rect keeps the full bar.
    EXPECT_EQ(commands[1].visible, (Rect{0.f, 0.f, 200.f, 20.f}));
}

TEST_F(UiDrawListTest, EffectsCanvasGroupAlphaLabelsAndParticles) {
    Engine::Image* glass = canvas.AddImage("Glass", Rect{0.f, 0.f, 1080.f, 1920.f});
    glass->SetMaterial(Engine::UiMaterials::Blur(20.f));
    Engine::SceneObject* faded = canvas.Add("Faded", Rect{0.f, 0.f, 1080.f, 1920.f});
    faded->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.5f);
    faded->AddComponent<Engine::Label>()->SetText("Hi");
    canvas.AddImage("Wipe", Rect{0.f, 0.f, 1080.f, 1920.f})->SetMaterial(Engine::UiMaterials::Transition(0.25f));
    canvas.AddImage("Invisible", Rect{0.f, 0.f, 10.f, 10.f})->SetColor(Engine::Color::Clear());
    auto* confetti = canvas.Add("Confetti", Rect{0.f, 1800.f, 1080.f, 100.f})->AddComponent<Engine::UiParticlePlayer>();
    confetti->Play(5);

    const auto& commands = Build();
    // One blur, one text, one transition and five particles; the image with the clear colour
    // yields no command.
    ASSERT_EQ(commands.size(), 8u);
    EXPECT_EQ(commands[0].kind, UiDrawCommand::Kind::Blur);
    // The 20 given to Blur is scaled with the canvas like a length, whereas the transition's 0.25
    // below comes through unchanged.
    EXPECT_FLOAT_EQ(commands[0].amount, 10.f);
    EXPECT_EQ(commands[1].kind, UiDrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(commands[1].amount, 0.5f);
    EXPECT_FLOAT_EQ(commands[1].color.a, 0.5f);
    EXPECT_EQ(commands[2].kind, UiDrawCommand::Kind::Transition);
    EXPECT_FLOAT_EQ(commands[2].amount, 0.25f);
    for (size_t i = 3; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].kind, UiDrawCommand::Kind::Shape) << "particle " << i;
    }
}

TEST(UiParticlePlayerTest, ParticlesFallAndDieOutAfterTheirLifetime) {
    Testing::EngineHost host;
    Testing::UiCanvas canvas;
    auto* player = canvas.Add("Confetti", Rect{0.f, 0.f, 100.f, 100.f})->AddComponent<Engine::UiParticlePlayer>();
    player->GetSettings().direction = 90.f;
    // With no spread the particles all start straight up, so the first one is enough for the
    // velocity checks.
    player->GetSettings().spread = 0.f;
    player->Play(20);
    // Play creates the whole burst at once, before a single step has run.
    ASSERT_EQ(player->Particles().size(), 20u);
    host.Step(6);
    const float rising = player->Particles()[0].velocity.y;
    EXPECT_GT(rising, 0.f);
    host.Step(30);
    EXPECT_LT(player->Particles()[0].velocity.y, rising) << "gravity pulls down";

    host.Step(150); // 3 s: past the longest lifetime of 2.4 s
    EXPECT_FALSE(player->IsPlaying());
}

} // namespace
