// The stars a won round earns from its rolls and the level's par: three for a win in at most par
// rolls, two for at most twice par, one for any other win.
#pragma once

#include <optional>

namespace Quillmoor::Utilities {

class RoundStars {
public:
    static constexpr int MAX = 3;

    /// Stars for a win in `moves` rolls; without a par only the win itself counts (one star).
    static int For(int moves, std::optional<int> par) {
        if (!par || *par <= 0) {
            return 1;
        }
        return moves <= *par ? MAX : moves <= 2 * *par ? 2 : 1;
    }
};

} // namespace Quillmoor::Utilities
