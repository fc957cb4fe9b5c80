/*
 * Shows on a rolling cube which of its sides hold an active marker, by switching side stubs and a
 * bottom mark to match where the markers stand at the time of the call.
 */
#include "game/systems/HiddenPathMarks.h"

#include <glm/geometric.hpp>

#include "game/templates/BoardMarks.h"

namespace Quillmoor::Systems {

namespace {
// A face marker stands 0.45 from the centre; one pointing along a direction has a dot above this.
constexpr float ALONG = 0.3f;
} // namespace

void HiddenPathMarks::Show(Components::CRollingCube& cube) {
    if (!cube.HiddenPathMarks || !cube.OffsetTrans) {
        return;
    }
    const glm::vec3 centre = cube.OffsetTrans->GetTransform().GetPosition();
    std::array<bool, 4> sides{};
    bool bottom = false;
    for (const auto& [side, marker] : cube.Sides) {
        if (!marker || !marker->IsActiveSelf()) {
            continue;
        }
        const glm::vec3 toward = marker->GetTransform().GetPosition() - centre;
        // Height is measured from the cube's centre: a marker underneath lies at -0.45 and counts,
        // one on a side lies near 0 and does not.
        bottom = bottom || toward.y < -ALONG;
        for (size_t i = 0; i < sides.size(); ++i) {
            sides[i] = sides[i] || glm::dot(toward, Templates::BoardMarks::STUB_DIRECTIONS[i]) > ALONG;
        }
    }
    for (size_t i = 0; i < sides.size(); ++i) {
        if (cube.SideStubs[i]) {
            // Stubs without a marker are switched off too, so none stays lit from an earlier
            // orientation.
            cube.SideStubs[i]->SetActive(sides[i]);
        }
    }
    if (cube.BottomMark) {
        cube.BottomMark->SetActive(bottom);
    }
    cube.HiddenPathMarks->SetActive(true);
}

void HiddenPathMarks::Hide(Components::CRollingCube& cube) {
    if (cube.HiddenPathMarks) {
        cube.HiddenPathMarks->SetActive(false);
    }
}

} // namespace Quillmoor::Systems
