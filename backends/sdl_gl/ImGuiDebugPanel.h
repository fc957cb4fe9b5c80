// The debug options panel of the desktop: a Dear ImGui window listing the game's entries, a
// button per operation and a number field per property, drawn over the game into the frame (so
// screenshots show it). Shown once the game initialises it, or from the start when asked for on
// the command line. While the pointer is over it or a field is being typed into, it takes the
// input, so taps on the panel never reach the game.
#pragma once

#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/services/IDebugPanel.h"

namespace Backends::SdlGl {

class ImGuiDebugPanel final : public Engine::IDebugPanel {
public:
    static constexpr const char* TITLE = "Debug options";

    /// `window` and its current OpenGL `context` must outlive the panel.
    ImGuiDebugPanel(SDL_Window* window, SDL_GLContext context, bool shownFromStart);
    ~ImGuiDebugPanel() override;
    ImGuiDebugPanel(const ImGuiDebugPanel&) = delete;
    ImGuiDebugPanel& operator=(const ImGuiDebugPanel&) = delete;

    void Initialize() override { _shown = true; }
    void SetOptions(std::vector<Engine::DebugOption> options) override { _options = std::move(options); }

    bool IsShown() const { return _shown && !_options.empty(); }
    /// Hands `event` to the panel; true when the panel takes it and the game should not see it.
    bool ProcessEvent(const SDL_Event& event);
    /// Draws the panel into the bound framebuffer of `size` pixels, when shown.
    void Draw(glm::ivec2 size);

private:
    void DrawOptions();

    bool _shown;
    std::vector<Engine::DebugOption> _options;
};

} // namespace Backends::SdlGl
