/*
 * Formats a cell as coloured rich text; the stream operator goes through ToString, so both give
 * the same text.
 */
#include "framework/utilities/Int2.h"

#include "engine/core/Format.h"

namespace Bramblekit::Utilities {

std::string Int2::ToString() const {
    return Engine::Format("(<color=red><b>{0}</b></color>:<color=#00db03><b>{1}</b></color>)", x, y);
}

std::ostream& operator<<(std::ostream& out, Int2 value) {
    return out << value.ToString();
}

} // namespace Bramblekit::Utilities
