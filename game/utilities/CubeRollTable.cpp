/*
 * Explores every roll from the upright cube once and stores the outcomes as small numbers. The
 * constructor does all the work, and Get's static local runs it a single time, even when threads
 * race to it.
 */
#include "game/utilities/CubeRollTable.h"

#include <stdexcept>
#include <vector>

#include "game/utilities/CubeOrientation.h"

namespace Quillmoor::Utilities {

const CubeRollTable& CubeRollTable::Get() {
    static const CubeRollTable table;
    return table;
}

CubeRollTable::CubeRollTable() {
    // Number the orientations in the order rolls first reach them from upright.
    std::vector<CubeOrientation> found{CubeOrientation()};
    auto numberOf = [&found](const CubeOrientation& o) {
        for (size_t i = 0; i < found.size(); ++i) {
            if (found[i] == o) {
                return int(i);
            }
        }
        found.push_back(o);
        return int(found.size()) - 1;
    };
    // numberOf appends to the list while this loop walks it, so the loop ends when no roll gives a
    // new orientation. The copy below matters because push_back may move the elements.
    for (size_t i = 0; i < found.size(); ++i) {
        const CubeOrientation current = found[i];
        _upFace[i] = current.UpFace();
        for (size_t d = 0; d < DIRECTIONS.size(); ++d) {
            const int next = numberOf(current.Rolled(DIRECTIONS[d]));
            if (next >= ORIENTATIONS) {
                throw std::logic_error("a cube has more than 24 right-angle orientations");
            }
            _rolled[i][d] = uint8_t(next);
        }
    }
}

} // namespace Quillmoor::Utilities
