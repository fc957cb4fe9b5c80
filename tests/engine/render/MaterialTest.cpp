/*
 * Checks the material's value and sharing behaviour. Copying a Material gives independent
 * properties, while renderers holding the same shared pointer see each other's changes. Properties
 * that were never set read as defaults, and colour blending is checked at and beyond its ends.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "tests/support/EngineHost.h"

namespace {

using Engine::Color;
using Engine::Material;

TEST(MaterialTest, CopyIsASnapshotThatLaterChangesDoNotReach) {
    Material original("Lit", "Side");
    original.SetMainColor({1, 0, 0});
    original.SetFloat("_Glossiness", 0.25f);
    const Material snapshot = original;
    original.SetMainColor({0, 1, 0});
    original.SetShaderName("Unlit");
    EXPECT_EQ(snapshot.GetMainColor(), Color(1, 0, 0));
    EXPECT_EQ(snapshot.GetShaderName(), "Lit");
    EXPECT_FLOAT_EQ(snapshot.GetFloat("_Glossiness"), 0.25f);
    // Assignment must bring back the shader name as well as the properties, undoing both changes
    // above.
    original = snapshot;
    EXPECT_EQ(original.GetMainColor(), Color(1, 0, 0));
    EXPECT_EQ(original.GetShaderName(), "Lit");
}

TEST(MaterialTest, MissingPropertiesReadAsTransparentBlackAndZero) {
    Material material;
    // Has is the only way to tell a missing property from one set to its default, since the
    // getters return a value either way.
    EXPECT_FALSE(material.HasColor("_EmissionColor"));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Clear());
    EXPECT_FALSE(material.HasFloat("_Cutoff"));
    EXPECT_EQ(material.GetFloat("_Cutoff"), 0.f);
    material.SetColor("_EmissionColor", Color::White());
    material.SetColor("_EmissionColor", Color::Black());
    EXPECT_TRUE(material.HasColor("_EmissionColor"));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color::Black());
}

TEST(MaterialTest, RenderersSharingAMaterialSeeOneChange) {
    Testing::EngineHost host;
    auto shared = std::make_shared<Material>();
    auto* a = Engine::SceneObject::Create("A")->AddComponent<Engine::MeshRenderer>();
    auto* b = Engine::SceneObject::Create("B")->AddComponent<Engine::MeshRenderer>();
    a->SetMaterial(shared);
    // The list is filled directly here, and GetMaterial is expected to return its first entry, the
    // shared one.
    b->materials = {shared, std::make_shared<Material>("Mask")};
    shared->SetMainColor({0.2f, 0.4f, 0.6f});
    EXPECT_EQ(b->GetMaterial()->GetMainColor(), Color(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(a->GetMaterial(), b->GetMaterial());
    // Replaces the entry in a instead of appending, so the list keeps its size of one.
    a->SetMaterial(std::make_shared<Material>("Other"));
    EXPECT_EQ(a->materials.size(), 1u);
    EXPECT_EQ(a->GetMaterial()->GetShaderName(), "Other");
}

TEST(MaterialTest, ColorLerpClampsItsWeight) {
    const Color from(0, 0, 0, 0);
    const Color to(1, 0.5f, 0.25f, 1);
    // These halves are exact in binary floating point, so comparing for equality is sound.
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, -1.f), from);
    EXPECT_EQ(Color::Lerp(from, to, 2.f), to);
}

} // namespace
