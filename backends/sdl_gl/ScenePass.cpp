#include "backends/sdl_gl/ScenePass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace Backends::SdlGl {

namespace {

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

const char* const FRAGMENT_SOURCE = R"(#version 330 core
const int MAX_LIGHTS = 8;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform int uPathPattern;
uniform float uPathStripes;
uniform vec4 uPathStripeColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uLightCount;
uniform vec4 uLightVector[MAX_LIGHTS]; // w 0: direction the light shines; w 1: position
uniform vec4 uLightColor[MAX_LIGHTS];  // rgb colour times intensity; w the range of a point light
uniform int uFogMode;                  // -1 off, 0 linear, 1 exponential, 2 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;               // start, end, density
out vec4 fragColor;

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

vec3 Light(vec3 albedo, vec3 normal) {
    vec3 total = uAmbient * albedo;
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight;
        float reach = 1.0;
        if (uLightVector[i].w == 0.0) {
            toLight = -normalize(uLightVector[i].xyz);
        } else {
            vec3 d = uLightVector[i].xyz - vWorldPosition;
            float distance = length(d);
            toLight = d / max(distance, 1e-4);
            reach = clamp(1.0 - distance / max(uLightColor[i].w, 1e-4), 0.0, 1.0);
            reach *= reach;
        }
        float diffuse = max(dot(normal, toLight), 0.0);
        float shine = diffuse > 0.0 ? pow(max(dot(normal, normalize(toLight + toEye)), 0.0), 48.0) * 0.15 : 0.0;
        total += uLightColor[i].rgb * reach * (albedo * diffuse + vec3(shine));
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

float FogVisibility() {
    if (uFogMode < 0) {
        return 1.0;
    }
    float distance = length(vWorldPosition - uCameraPosition);
    if (uFogMode == 0) {
        return clamp((uFogParams.y - distance) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    }
    float d = uFogParams.z * distance;
    return clamp(exp(uFogMode == 1 ? -d : -d * d), 0.0, 1.0);
}

void main() {
    vec3 albedo = uPathPattern != 0 ? PathMarking(uColor.rgb) : uColor.rgb;
    vec3 normal = normalize(vNormal);
    vec3 color = uLit != 0 ? SoftClip(Light(albedo, normal) + uEmission) : albedo + uEmission;
    fragColor = vec4(mix(uFogColor, color, FogVisibility()), uColor.a);
}
)";

// The light used when a scene has none, so a scene shows before its lights are placed: a
// white sun from above, a little from the front and the left.
const glm::vec3 DEFAULT_SUN_DIRECTION = glm::normalize(glm::vec3(0.35f, -1.f, 0.55f));

int FogModeIndex(const Engine::RenderSettings& settings) {
    return settings.fog ? static_cast<int>(settings.fogMode) : -1;
}

glm::vec3 Rgb(Engine::Color color) {
    return {color.r, color.g, color.b};
}

} // namespace

ScenePass::ScenePass() : _program(VERTEX_SOURCE, FRAGMENT_SOURCE) {}

void ScenePass::Draw(const Engine::FrameScene& scene, const Engine::CameraView& camera, MeshCache& meshes) {
    _program.Use();
    SetFrameUniforms(scene, camera);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);

    _transparent.clear();
    for (const Engine::MeshRenderer* renderer : scene.renderers) {
        const glm::mat4 model = renderer->GetTransform().LocalToWorldMatrix();
        const float distance = glm::distance(glm::vec3(model[3]), camera.position);
        for (const auto& material : renderer->materials) {
            if (!material) {
                continue;
            }
            Pass pass{renderer, Engine::SurfaceStyle::From(*material), model, distance};
            if (!pass.style.visible) {
                continue;
            }
            if (pass.style.transparent) {
                _transparent.push_back(pass);
            } else {
                DrawPass(pass, meshes);
            }
        }
    }

    std::stable_sort(_transparent.begin(), _transparent.end(),
                     [](const Pass& a, const Pass& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Pass& pass : _transparent) {
        DrawPass(pass, meshes);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
}

void ScenePass::SetFrameUniforms(const Engine::FrameScene& scene, const Engine::CameraView& camera) {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Active();
    _program.Set("uViewProjection", camera.viewProjection);
    _program.Set("uCameraPosition", camera.position);
    _program.Set("uAmbient", Rgb(settings.ambientLight));
    _program.Set("uFogMode", FogModeIndex(settings));
    _program.Set("uFogColor", Rgb(settings.fogColor));
    _program.Set("uFogParams", glm::vec3(settings.fogStartDistance, settings.fogEndDistance, settings.fogDensity));
    SetLights(scene);
}

void ScenePass::SetLights(const Engine::FrameScene& scene) {
    glm::vec4 vectors[MAX_LIGHTS];
    glm::vec4 colors[MAX_LIGHTS];
    int count = 0;
    for (const Engine::Light* light : scene.lights) {
        if (count == MAX_LIGHTS) {
            break;
        }
        const Engine::Transform& transform = light->GetTransform();
        const bool point = light->type == Engine::LightType::Point;
        vectors[count] = point ? glm::vec4(transform.GetPosition(), 1.f) : glm::vec4(transform.Forward(), 0.f);
        colors[count] = glm::vec4(Rgb(light->color) * light->intensity, light->range);
        ++count;
    }
    if (count == 0) {
        vectors[0] = glm::vec4(DEFAULT_SUN_DIRECTION, 0.f);
        colors[0] = glm::vec4(1.f, 1.f, 1.f, 0.f);
        count = 1;
    }
    _program.Set("uLightCount", count);
    glUniform4fv(_program.Location("uLightVector"), count, &vectors[0].x);
    glUniform4fv(_program.Location("uLightColor"), count, &colors[0].x);
}

void ScenePass::DrawPass(const Pass& pass, MeshCache& meshes) {
    const glm::mat3 linear(pass.model);
    const float determinant = glm::determinant(linear);
    // A squashed object has no visible surface (and no normal matrix).
    constexpr float FLAT = 1e-12f;
    if (std::abs(determinant) < FLAT) {
        return;
    }
    glFrontFace(determinant > 0.f ? GL_CW : GL_CCW);
    const Engine::SurfaceStyle& style = pass.style;
    _program.Set("uModel", pass.model);
    _program.Set("uNormalMatrix", glm::inverseTranspose(linear));
    _program.Set("uColor", style.color);
    _program.Set("uEmission", Rgb(style.emission));
    _program.Set("uLit", style.lit ? 1 : 0);
    _program.Set("uPathPattern", style.pathPattern ? 1 : 0);
    _program.Set("uPathStripes", style.pathStripes);
    _program.Set("uPathStripeColor", style.pathStripeColor);
    meshes.Get(pass.renderer->mesh).Draw();
}

} // namespace Backends::SdlGl
