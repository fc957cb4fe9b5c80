/*
 * Draws the frame's mesh renderers in two halves that share one set of members. DrawOpaque has to
 * come first: it advances the frame counter, gathers camera, fog and light values, splits the
 * materials into opaque and transparent passes, and draws the opaque ones. DrawTransparent later
 * draws the list kept from that call with the same gathered values. Both send each pass through
 * DrawPass, which gets a matching shader variant from Use; Use compiles it on first need and
 * uploads the frame's values to it once per frame.
 */
#include "backends/sdl_gl/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace Backends::SdlGl {

namespace {

// The locations 0, 1 and 2 are fixed here, so a mesh's vertex array has to feed position, normal
// and uv in that order. The normal leaves unnormalised, because interpolation across the triangle
// would change its length anyway; the lit fragment code normalises it per pixel.
const char* const VERTEX_SOURCE = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
}
)";

// Compiled once per surface kind and set of lights: the preamble defines PATH (stripes), LIT
// (lighting), FOG (-1 off, 0 linear, 1 exponential, 2 exponential squared), DIRECTIONAL_LIGHTS
// and POINT_LIGHTS, so every pixel runs only the code its surface needs and the light loops
// unroll. A software rasteriser runs both sides of a branch on every pixel and pays for each
// uniform read through a loop index; a GPU does not mind either way.
const char* const FRAGMENT_SOURCE = R"(
const int MAX_LIGHTS = 8;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uPathStripes;
uniform vec4 uPathStripeColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec4 uLightVector[MAX_LIGHTS]; // directional lights first: the direction toward the light;
                                       // then point lights: the position
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb colour times intensity; w the range of a point light
uniform vec3 uFogColor;
uniform vec3 uFogParams;               // start, end, density
out vec4 fragColor;

#if PATH
// Stripes across the face and darker kerbs along its sides, antialiased by the pixel footprint.
vec3 PathMarking(vec3 base) {
    float x = vUv.y * uPathStripes;
    float wave = abs(fract(x) - 0.5);
    float w = max(fwidth(x), 1e-4);
    float stripe = smoothstep(0.25 - w, 0.25 + w, wave);
    vec3 marked = mix(base, uPathStripeColor.rgb, stripe * uPathStripeColor.a);
    float side = min(vUv.x, 1.0 - vUv.x);
    float kerb = 1.0 - smoothstep(0.08, 0.08 + max(fwidth(vUv.x), 1e-4) * 1.5, side);
    return mix(marked, base * 0.7, kerb);
}
#endif

#if LIT
// Diffuse light and a small highlight (Blinn-Phong, exponent 48 by repeated squaring).
vec3 Reflected(vec3 albedo, vec3 normal, vec3 toEye, vec3 toLight, vec3 light) {
    float diffuse = max(dot(normal, toLight), 0.0);
    float h = max(dot(normal, normalize(toLight + toEye)), 0.0);
    float h4 = (h * h) * (h * h);
    float h16 = (h4 * h4) * (h4 * h4);
    float shine = diffuse > 0.0 ? h16 * h16 * h16 * 0.15 : 0.0;
    return light * (albedo * diffuse + vec3(shine));
}

vec3 Light(vec3 albedo, vec3 normal) {
    vec3 total = uAmbient * albedo;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    for (int i = 0; i < DIRECTIONAL_LIGHTS; ++i) {
        total += Reflected(albedo, normal, toEye, uLightVector[i].xyz, uLightColor[i].rgb);
    }
    for (int i = DIRECTIONAL_LIGHTS; i < DIRECTIONAL_LIGHTS + POINT_LIGHTS; ++i) {
        vec3 d = uLightVector[i].xyz - vWorldPosition;
        float distance = length(d);
        float reach = clamp(1.0 - distance / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
        total += Reflected(albedo, normal, toEye, d / max(distance, 1e-4), uLightColor[i].rgb * (reach * reach));
    }
    return total;
}

// Where ambient light and the sun add up past 1, light surfaces would burn out to one flat
// white and lose their shape. Up to the knee a colour stays as lit; above it, it eases toward 1.
vec3 SoftClip(vec3 color) {
    const float KNEE = 0.8;
    vec3 over = max(color - KNEE, 0.0);
    return min(color, vec3(KNEE)) + (1.0 - KNEE) * (1.0 - exp(-over / (1.0 - KNEE)));
}
#endif

float FogVisibility() {
#if FOG < 0
    return 1.0;
#else
    float distance = length(vWorldPosition - uCameraPosition);
#if FOG == 0
    return clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
#elif FOG == 1
    return clamp(exp(-uFogParams.z * distance), 0.0, 1.0);
#else
    float d = uFogParams.z * distance;
    return clamp(exp(-d * d), 0.0, 1.0);
#endif
#endif
}

void main() {
#if PATH
    vec3 albedo = PathMarking(uColor.rgb);
#else
    vec3 albedo = uColor.rgb;
#endif
#if LIT
    vec3 color = SoftClip(Light(albedo, normalize(vNormal)) + uEmission);
#else
    vec3 color = albedo + uEmission;
#endif
    fragColor = vec4(mix(uFogColor, color, FogVisibility()), uColor.a);
}
)";

// The light used when a scene has none, so a scene shows before its lights are placed: a
// white sun from above, a little from the front and the left.
const glm::vec3 DEFAULT_SUN_DIRECTION = glm::normalize(glm::vec3(0.35f, -1.f, 0.55f));

// The enum's numeric order matters: the shader treats 0 as linear, 1 as exponential and anything
// higher as exponential squared.
int FogModeIndex(const Engine::RenderSettings& settings) {
    return settings.fog ? static_cast<int>(settings.fogMode) : -1;
}

glm::vec3 Rgb(Engine::Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

// Each field has its own bits, so different keys never collide: fog + 1 turns -1..2 into 0..3 for
// two bits, and up to 8 directional lights fit in four. Lit without stripes, linear fog, one
// directional and two point lights give 2 + 4 + 16 + 512 = 534.
uint32_t ScenePass::VariantKey::Packed() const {
    return uint32_t(path) | uint32_t(lit) << 1 | uint32_t(fog + 1) << 2 | uint32_t(directional) << 4 |
           uint32_t(point) << 8;
}

// GLSL wants #version before everything else, so it is written here ahead of the defines and
// FRAGMENT_SOURCE carries none. The two bools become 0 or 1, which #if can test.
std::string ScenePass::VariantKey::FragmentSource() const {
    auto define = [](const char* name, int value) {
        return "#define " + std::string(name) + " " + std::to_string(value) + "\n";
    };
    return "#version 330 core\n" + define("PATH", path) + define("LIT", lit) + define("FOG", fog) +
           define("DIRECTIONAL_LIGHTS", directional) + define("POINT_LIGHTS", point) + FRAGMENT_SOURCE;
}

void ScenePass::DrawOpaque(const Engine::FrameScene& scene, const Engine::CameraView& camera, MeshCache& meshes) {
    // Moving the counter first makes every variant's stored frame out of date. It starts at 0, so
    // the first frame is 1 and a new variant, holding 0, also counts as not yet filled.
    ++_frame;
    _current = nullptr;
    CollectFrameUniforms(scene, camera);
    glEnable(GL_DEPTH_TEST);
    // Equal depth passes, so a second material on the same renderer can draw over the first, which
    // has the same mesh and matrix.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    // Emptying the lists keeps their capacity for the next frame. The passes hold plain renderer
    // pointers, so the renderers must outlive the DrawTransparent call that follows.
    _opaque.clear();
    _transparent.clear();
    for (const Engine::MeshRenderer* renderer : scene.renderers) {
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        // Measured to the object's origin, the translation column of its matrix, so all materials
        // of one renderer share a distance and keep their list order when sorted.
        const float distance = glm::distance(glm::vec3(model[3]), camera.position);
        for (const auto& material : renderer->materials) {
            // An empty material slot draws nothing and does not stop the slots after it.
            if (!material) {
                continue;
            }
            Pass pass{renderer, Engine::SurfaceStyle::From(*material), model, distance};
            if (!pass.style.visible) {
                continue;
            }
            (pass.style.transparent ? _transparent : _opaque).push_back(pass);
        }
    }
    // The nearest first: a pixel hidden by one already drawn fails the depth test before its
    // shader runs, so fewer covered pixels are shaded for nothing.
    for (uint32_t index : SortedByDistance(_opaque, true)) {
        DrawPass(_opaque[index], meshes);
    }
    // The last pass may have been a mirrored object, which leaves counter-clockwise as the front
    // face; the usual winding is put back for whatever draws next.
    glFrontFace(GL_CW);
}

void ScenePass::DrawTransparent(MeshCache& meshes) {
    if (_transparent.empty()) {
        return;
    }
    // This refers to the shared _order list, valid until the next SortedByDistance call; nothing
    // in the loop below sorts again.
    const std::vector<uint32_t>& order = SortedByDistance(_transparent, false);
    _current = nullptr; // the passes between may have used other programs
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up: 0.5 drawn over 0.5 gives 0.5 + 0.5 * 0.5
    // = 0.75, where the colour factors would give only 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still hidden by opaque ones in front, but write no depth
    // themselves, so they cannot reject one another.
    glDepthMask(GL_FALSE);
    for (uint32_t index : order) {
        DrawPass(_transparent[index], meshes);
    }
    // Depth writes have to come back on: glClear obeys the mask too, and would leave the old
    // depths in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
}

const std::vector<uint32_t>& ScenePass::SortedByDistance(const std::vector<Pass>& passes, bool nearestFirst) {
    // Indices, not the passes themselves, and equal distances in list order: an unstable sort
    // with the index as the tie-break, which, unlike a stable sort's buffer, allocates nothing
    // once the order list has grown to the scene's size.
    _order.resize(passes.size());
    for (uint32_t i = 0; i < _order.size(); ++i) {
        _order[i] = i;
    }
    // Distances 5, 2, 5 give the order 1, 0, 2 with the nearest first, and 0, 2, 1 with the
    // farthest first.
    std::sort(_order.begin(), _order.end(), [&passes, nearestFirst](uint32_t a, uint32_t b) {
        const float da = passes[a].distance;
        const float db = passes[b].distance;
        if (da != db) {
            return nearestFirst ? da < db : da > db;
        }
        return a < b;
    });
    return _order;
}

// Settings and camera are copied once here, so every variant used in the frame, in either half,
// sees the same values.
void ScenePass::CollectFrameUniforms(const Engine::FrameScene& scene, const Engine::CameraView& camera) {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Active();
    FrameUniforms& u = _uniforms;
    u.viewProjection = camera.viewProjection;
    u.cameraPosition = camera.position;
    u.ambient = Rgb(settings.ambientLight);
    u.fogMode = FogModeIndex(settings);
    u.fogColor = Rgb(settings.fogColor);
    u.fogParams = glm::vec3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity);
    CollectLights(scene);
}

void ScenePass::CollectLights(const Engine::FrameScene& scene) {
    FrameUniforms& u = _uniforms;
    u.lightCount = 0;
    u.directionalCount = 0;
    // The first MAX_LIGHTS lights of the scene: directional ones first, then point lights.
    const size_t used = std::min(scene.lights.size(), size_t(MAX_LIGHTS));
    // Two rounds over the same lights put the directional ones at the front, as the shader's loops
    // expect. Point, directional, point is stored as lights 1, 0, 2, with directionalCount 1 and
    // lightCount 3. The limit applies to the scene's order before this grouping, so a ninth light
    // is left out whatever its type.
    for (const bool point : {false, true}) {
        for (size_t i = 0; i < used; ++i) {
            const Engine::Light& light = *scene.lights[i];
            // Every type other than Point is handled as directional.
            if ((light.type == Engine::LightType::Point) != point) {
                continue;
            }
            const Engine::Transform& transform = light.GetTransform();
            // Forward is the way the light travels, while the shader wants the direction back
            // toward it, hence the minus sign.
            u.vectors[u.lightCount] =
                point ? glm::vec4(transform.GetPosition(), 1.f) : glm::vec4(-glm::normalize(transform.Forward()), 0.f);
            u.colors[u.lightCount] = glm::vec4(Rgb(light.color) * light.intensity, light.range);
            ++u.lightCount;
        }
        if (!point) {
            u.directionalCount = u.lightCount;
        }
    }
    // Besides giving light, the default keeps lightCount at 1 or more, so the uploads always have
    // an element to send. Its range of 0 does not matter, as only point lights read it.
    if (u.lightCount == 0) {
        u.vectors[0] = glm::vec4(-DEFAULT_SUN_DIRECTION, 0.f);
        u.colors[0] = glm::vec4(1.f, 1.f, 1.f, 0.f);
        u.lightCount = u.directionalCount = 1;
    }
}

ShaderProgram& ScenePass::Use(const Engine::SurfaceStyle& style) {
    const FrameUniforms& u = _uniforms;
    VariantKey key{style.pathPattern, style.lit, u.fogMode, 0, 0};
    // Unlit surfaces keep both counts at 0, so one variant serves them however many lights the
    // scene has.
    if (style.lit) {
        key.directional = u.directionalCount;
        key.point = u.lightCount - u.directionalCount;
    }
    const uint32_t packed = key.Packed();
    auto found = std::find_if(_variants.begin(), _variants.end(),
                              [packed](const Variant& variant) { return variant.key == packed; });
    if (found == _variants.end()) {
        // The program sits behind a unique_ptr, so _current and references already handed out stay
        // valid when the vector grows and moves its variants.
        _variants.push_back({packed, std::make_unique<ShaderProgram>(VERTEX_SOURCE, key.FragmentSource().c_str())});
        found = std::prev(_variants.end());
    }
    ShaderProgram& program = *found->program;
    if (_current != &program) {
        program.Use();
        _current = &program;
    }
    // A GL program keeps its uniforms while others are bound, so returning to it in the same frame
    // needs no second upload. This has to follow the bind above, since glUniform calls write to
    // the bound program.
    if (found->frame != _frame) {
        found->frame = _frame;
        SetFrameUniforms(program);
    }
    return program;
}

void ScenePass::SetFrameUniforms(ShaderProgram& program) const {
    const FrameUniforms& u = _uniforms;
    program.Set("uViewProjection", u.viewProjection);
    program.Set("uCameraPosition", u.cameraPosition);
    program.Set("uAmbient", u.ambient);
    program.Set("uFogColor", u.fogColor);
    program.Set("uFogParams", u.fogParams);
    // Only the filled entries are sent. A lit variant's loops end at this same count, so it never
    // reads the stale ones beyond.
    glUniform4fv(program.Location("uLightVector"), u.lightCount, &u.vectors[0].x);
    glUniform4fv(program.Location("uLightColor"), u.lightCount, &u.colors[0].x);
}

void ScenePass::DrawPass(const Pass& pass, MeshCache& meshes) {
    // The upper-left 3x3 part holds rotation and scale without the translation, which must not
    // affect normals or winding.
    const glm::mat3 linear(pass.model);
    const float determinant = glm::determinant(linear);
    // A squashed object has no visible surface (and no normal matrix).
    constexpr float FLAT = 1e-12f;
    // A uniform scale of 0.001 gives 1e-9 and still draws; a zero scale on one axis gives 0 and
    // stops here, before the inverse below would divide by it.
    if (std::abs(determinant) < FLAT) {
        return;
    }
    // A negative determinant means the object is mirrored, which reverses its triangles on screen.
    // Scale (-1, 1, 1) gives -1 and swaps the front face, or culling would remove the visible
    // side; (-1, -1, 1) gives 1 and needs no swap.
    glFrontFace(determinant > 0.f ? GL_CW : GL_CCW);
    const Engine::SurfaceStyle& style = pass.style;
    ShaderProgram& program = Use(style);
    program.Set("uModel", pass.model);
    // The inverse transpose keeps normals perpendicular under uneven scale: with (2, 1, 1), normal
    // (1, 1, 0) becomes (0.5, 1, 0), still at right angles to the stretched edge (2, -1, 0).
    program.Set("uNormalMatrix", glm::inverseTranspose(linear));
    program.Set("uColor", style.color);
    program.Set("uEmission", Rgb(style.emission));
    // Only variants compiled with PATH use these two uniforms.
    if (style.pathPattern) {
        program.Set("uPathStripes", style.pathStripes);
        program.Set("uPathStripeColor", style.pathStripeColor);
    }
    meshes.Get(pass.renderer->mesh).Draw();
}

} // namespace Backends::SdlGl
