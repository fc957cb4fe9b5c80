/*
 * Builds a fixed demonstration scene in code and returns its camera with a list of landmarks. One
 * set of materials is made first and handed to the helpers that place cubes, waypoint and
 * character. Each helper appends world points to the shared landmark list, with the colour read
 * back from the material it used, so scene and list agree when a colour changes. Lighting, sky and
 * fog go into the active render settings rather than into the returned contents.
 */
#include "apps/showcase/ShowcaseScene.h"

#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "engine/core/RectTransform.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SurfaceStyle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Showcase {

namespace {

using Engine::Color;
using Engine::MeshShape;
using Engine::SceneObject;
using MaterialPtr = std::shared_ptr<Engine::Material>;

// One material per kind of part, shared by every piece of that kind: all four cubes use the same
// `frame` and `path`.
struct Palette {
    MaterialPtr frame;
    MaterialPtr path;
    MaterialPtr waypoint;
    MaterialPtr star;
    MaterialPtr body;
    MaterialPtr head;
};

MaterialPtr MakeMaterial(const char* shader, Color color) {
    auto material = std::make_shared<Engine::Material>(shader);
    material->SetMainColor(color);
    return material;
}

Palette MakePalette() {
    Palette p;
    p.frame = MakeMaterial("Standard", {0.95f, 0.93f, 0.88f});
    p.path = MakeMaterial(Engine::SurfaceStyle::PATH_SHADER, {0.2f, 0.65f, 0.35f});
    p.path->SetFloat(Engine::SurfaceStyle::PATH_PATTERN, 1.f);
    p.waypoint = MakeMaterial("Standard", {0.35f, 0.5f, 0.9f});
    p.star = MakeMaterial(Engine::SurfaceStyle::UNLIT_SHADER, {1.f, 0.82f, 0.2f});
    p.body = MakeMaterial("Standard", {0.9f, 0.3f, 0.2f});
    p.head = MakeMaterial("Standard", {0.95f, 0.15f, 0.1f});
    return p;
}

// `position` is local to `parent`, so a child is placed relative to its parent's centre. The
// object is returned so that callers can turn or scale it afterwards.
SceneObject* AddShape(const char* name, MeshShape shape, glm::vec3 position, const MaterialPtr& material,
                      SceneObject* parent = nullptr) {
    auto* object = SceneObject::Create(name, parent);
    object->GetTransform().SetLocalPosition(position);
    auto* renderer = object->AddComponent<Engine::MeshRenderer>();
    renderer->mesh.shape = shape;
    renderer->SetMaterial(material);
    return object;
}

void AddCube(const Palette& palette, glm::vec3 centre, std::vector<ShowcaseScene::Landmark>& landmarks) {
    auto* cube = AddShape("Cube", MeshShape::RoundedCube, centre, palette.frame);
    // The path face is a quad (facing -z) turned up onto the cube's top, as the game builds faces.
    auto* top = AddShape("PathFace", MeshShape::Quad, {0.f, 0.501f, 0.f}, palette.path, cube);
    // A quarter turn about x that carries the quad's facing from -z to +y; both vectors must be of
    // unit length. The quad's height of 0.501 leaves it 0.001 above the cube's top at 0.5, so the
    // two surfaces do not fight for depth.
    top->GetTransform().SetLocalRotation(glm::rotation(glm::vec3(0.f, 0.f, -1.f), glm::vec3(0.f, 1.f, 0.f)));
    top->GetTransform().SetLocalScale(glm::vec3(0.86f));
    // The middle of the side facing the camera, which stands at negative z.
    landmarks.push_back({"cube frame", centre + glm::vec3(0.f, 0.f, -0.5f), palette.frame->GetMainColor()});
    // Off the centre toward the camera, where a character standing on the cube does not cover it.
    landmarks.push_back({"path face", centre + glm::vec3(-0.3f, 0.5f, -0.3f), palette.path->GetMainColor()});
}

void AddWaypoint(const Palette& palette, glm::vec3 centre, std::vector<ShowcaseScene::Landmark>& landmarks) {
    AddShape("Waypoint", MeshShape::RoundedCube, centre, palette.waypoint);
    const glm::vec3 starAt = centre + glm::vec3(0.f, 1.f, 0.f);
    auto* star = AddShape("Star", MeshShape::Star, starAt, palette.star);
    star->GetTransform().SetLocalScale(glm::vec3(0.6f));
    star->GetTransform().SetLocalEulerAngles({0.f, 20.f, 0.f});
    auto* sparkle = SceneObject::Create("Sparkle")->AddComponent<Engine::ParticleSystem>();
    // The sparkle is an object of its own rather than the star's child, so the star's scale of 0.6
    // and its turn do not reach it.
    sparkle->GetTransform().SetPosition(starAt);
    sparkle->color = palette.star->GetMainColor();
    sparkle->loop = true;
    sparkle->duration = 1.5f;
    sparkle->lifetime = 0.9f;
    sparkle->startSpeed = 0.9f;
    sparkle->count = 24;
    sparkle->Play();
    landmarks.push_back({"waypoint", centre + glm::vec3(0.f, 0.f, -0.5f), palette.waypoint->GetMainColor()});
    landmarks.push_back({"star", starAt, palette.star->GetMainColor()});
}

// `feet` is the point stood on, and the parts are offset upward from it. The landmark repeats the
// head's offset of 0.85, so the two must change together: feet at y 1 put both at 1.85.
void AddCharacter(const Palette& palette, glm::vec3 feet, std::vector<ShowcaseScene::Landmark>& landmarks) {
    auto* character = SceneObject::Create("Character");
    character->GetTransform().SetPosition(feet);
    auto* body = AddShape("Body", MeshShape::Capsule, {0.f, 0.35f, 0.f}, palette.body, character);
    body->GetTransform().SetLocalScale(glm::vec3(0.9f, 0.7f, 0.9f));
    AddShape("Head", MeshShape::Sphere, {0.f, 0.85f, 0.f}, palette.head, character)
        ->GetTransform()
        .SetLocalScale(glm::vec3(0.45f));
    landmarks.push_back({"character", feet + glm::vec3(0.f, 0.85f, 0.f), palette.head->GetMainColor()});
}

// A label across the screen, held to its top (edge 1) or bottom (edge 0) at `offset` pixels.
void AddLabel(const char* text, float edge, float offset, float alpha) {
    auto* object = SceneObject::CreateUI("Label");
    auto* rect = object->GetRectTransform();
    // Anchors and pivot share the same edge, so the offset moves the label inward only with the
    // right sign: negative from the top, positive from the bottom.
    rect->SetAnchorMin({0.f, edge});
    rect->SetAnchorMax({1.f, edge});
    rect->SetPivot({0.5f, edge});
    rect->SetAnchoredPosition({0.f, offset});
    // With the anchors stretched across, the width is a difference from the parent's: 40 pixels
    // less, 20 on either side.
    rect->SetSizeDelta({-40.f, ShowcaseScene::LABEL_HEIGHT});
    // The text keeps its own opaque colour; an alpha of 0 hides it through the group alone.
    object->AddComponent<Engine::CanvasGroup>()->SetAlpha(alpha);
    auto* label = object->AddComponent<Engine::Label>();
    label->SetText(text);
    label->SetFontSize(64.f);
}

void SetLook() {
    auto* sun = SceneObject::Create("Sun");
    sun->AddComponent<Engine::Light>()->intensity = 0.9f;
    sun->GetTransform().LookAt(glm::vec3(0.4f, -1.f, 0.7f));
    Engine::RenderSettings& settings = Engine::RenderSettings::Active();
    settings.skybox = std::make_shared<Engine::Material>("Skybox");
    settings.skyTopColor = {0.23f, 0.33f, 0.62f};
    settings.skyHorizonColor = {0.55f, 0.62f, 0.8f};
    settings.skyBottomColor = {0.36f, 0.4f, 0.55f};
    settings.fog = true;
    settings.fogColor = {0.45f, 0.5f, 0.68f};
    // The camera is about 9.0 from the point it looks at, so fog starts around the middle of the
    // scene: the cube under the character, about 8.1 away, lies before it, the waypoint, about 9.9
    // away, just inside.
    settings.fogStartDistance = 9.f;
    settings.fogEndDistance = 24.f;
}

} // namespace

ShowcaseScene::Contents ShowcaseScene::Build() {
    Contents contents;
    auto* camera = SceneObject::Create("Main Camera")->AddComponent<Engine::Camera>();
    camera->isMain = true;
    camera->GetTransform().SetPosition({1.5f, 7.5f, -3.5f});
    // Aimed after it is placed, since the direction depends on the position: about 56 degrees
    // downward.
    camera->GetTransform().LookAt({1.5f, 0.f, 1.5f});
    contents.camera = camera;
    SetLook();

    const Palette palette = MakePalette();
    // Centres at y 0.5 put the cubes' tops at y 1, the height of the character's feet; it stands
    // on the second cube.
    for (const glm::vec3 centre : {glm::vec3(0.5f, 0.5f, 0.5f), glm::vec3(1.5f, 0.5f, 0.5f),
                                   glm::vec3(2.5f, 0.5f, 1.5f), glm::vec3(0.5f, 0.5f, 2.5f)}) {
        AddCube(palette, centre, contents.landmarks);
    }
    AddWaypoint(palette, {2.5f, 0.5f, 3.5f}, contents.landmarks);
    AddCharacter(palette, {1.5f, 1.f, 0.5f}, contents.landmarks);
    AddLabel(TITLE, 1.f, -TITLE_MARGIN, 1.f);
    AddLabel(HIDDEN_TEXT, 0.f, HIDDEN_MARGIN, 0.f);
    return contents;
}

} // namespace Showcase
