// The shared materials of a level's pieces. Renderers share them, so restyling one (a colour
// scheme, the selection fade) restyles every piece that uses it.
#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Quillmoor::Components {

struct LevelMaterials {
    /// A rolling cube's faces; walkable faces add the path material on top.
    std::shared_ptr<Engine::Material> side;
    /// The path marking on a walkable face (its "pathPattern" float asks the renderer for stripes).
    std::shared_ptr<Engine::Material> path;
    /// A rolling cube's frame.
    std::shared_ptr<Engine::Material> frame;
    /// Added on top of a selected cube's frame and faces.
    std::shared_ptr<Engine::Material> masking;
    /// The selection cube around the selected cube; its colour fades in on selection.
    std::shared_ptr<Engine::Material> selection;
    std::shared_ptr<Engine::Material> waypoint;
    std::shared_ptr<Engine::Material> star;
    /// The board: a tile per cell over a darker base that frames the level.
    std::shared_ptr<Engine::Material> floorTile;
    std::shared_ptr<Engine::Material> floorBase;
    /// The marks of walkable faces the camera cannot see.
    std::shared_ptr<Engine::Material> pathMark;
    /// The hint: the glow around the hinted cube and the arrow of its roll.
    std::shared_ptr<Engine::Material> hintGlow;
    std::shared_ptr<Engine::Material> hintArrow;
    /// The outline on elements a cube may roll onto.
    std::shared_ptr<Engine::Material> passableMark;

    /// The game's default look.
    static LevelMaterials Default();
};

} // namespace Quillmoor::Components
