/*
 * Converts easing presets to and from text through one shared table, so the two directions cannot
 * disagree.
 */
#include "game/configs/CurveType.h"

namespace Quillmoor::Configs {

namespace {

struct Named {
    CurveType type;
    std::string_view name;
};

// A new preset needs a row here; without one it prints as its number and its name is not
// recognised.
constexpr Named NAMES[] = {
    {CurveType::EaseInOut, "EaseInOut"}, {CurveType::SlowIn, "SlowIn"}, {CurveType::FastIn, "FastIn"}};

} // namespace

std::ostream& operator<<(std::ostream& out, CurveType type) {
    for (const Named& entry : NAMES) {
        if (entry.type == type) {
            return out << entry.name;
        }
    }
    return out << static_cast<int32_t>(type);
}

std::optional<CurveType> CurveTypeFromName(std::string_view name) {
    for (const Named& entry : NAMES) {
        if (entry.name == name) {
            return entry.type;
        }
    }
    return std::nullopt;
}

} // namespace Quillmoor::Configs
