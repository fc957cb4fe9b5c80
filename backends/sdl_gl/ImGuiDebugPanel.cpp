#include "backends/sdl_gl/ImGuiDebugPanel.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

namespace Backends::SdlGl {

namespace {
// The panel's text is ImGui's own small font, enlarged to stay readable on a phone-sized window.
constexpr float FONT_SCALE = 1.6f;
constexpr float MARGIN = 16.f;
constexpr float NUMBER_FIELD_EMS = 7.f;
} // namespace

ImGuiDebugPanel::ImGuiDebugPanel(SDL_Window* window, SDL_GLContext context, bool shownFromStart)
    : _shown(shownFromStart) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written beside the game
    io.FontGlobalScale = FONT_SCALE;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScaleAllSizes(FONT_SCALE);
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330");
}

ImGuiDebugPanel::~ImGuiDebugPanel() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool ImGuiDebugPanel::ProcessEvent(const SDL_Event& event) {
    if (!IsShown()) {
        return false;
    }
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

void ImGuiDebugPanel::Draw(glm::ivec2 size) {
    if (!IsShown()) {
        return;
    }
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(MARGIN, MARGIN), ImGuiCond_FirstUseEver);
    if (ImGui::Begin(TITLE, nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        DrawOptions();
    }
    ImGui::End();
    ImGui::Render();
    glViewport(0, 0, size.x, size.y);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void ImGuiDebugPanel::DrawOptions() {
    // Room for a money sum; the panel stays narrow enough for a phone-shaped window.
    ImGui::PushItemWidth(ImGui::GetFontSize() * NUMBER_FIELD_EMS);
    for (const Engine::DebugOption& option : _options) {
        if (option.IsOperation()) {
            if (ImGui::Button(option.name.c_str())) {
                option.invoke();
            }
            continue;
        }
        if (!option.read) {
            continue;
        }
        int value = option.read();
        // Written when a step button is pressed, or once the field is left after typing, not
        // at every typed digit.
        const bool stepped = ImGui::InputInt(option.name.c_str(), &value) && !ImGui::IsItemActive();
        if ((stepped || ImGui::IsItemDeactivatedAfterEdit()) && option.write) {
            option.write(value);
        }
    }
    ImGui::PopItemWidth();
}

} // namespace Backends::SdlGl
