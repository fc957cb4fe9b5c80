// Keeps each label's laid-out text between frames: a label is parsed and laid out again only
// when its text, colour, size or width changed, so steady labels cost no allocations. Entries of
// labels not drawn since the previous sweep are dropped.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/Color.h"
#include "engine/ui/IGlyphMetrics.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

class TextBlockCache {
public:
    /// The layout of `text` for the label `key`, reused while the inputs stay the same.
    const TextBlock& Get(const void* key, const std::string& text, Color baseColor, float pixelSize, float maxWidth,
                         const IGlyphMetrics& font);
    /// Drops the entries not asked for since the previous sweep; once a frame.
    void Sweep();
    size_t Size() const { return _entries.size(); }

private:
    struct Entry {
        std::string text;
        Color baseColor;
        float pixelSize = 0.f;
        float maxWidth = 0.f;
        TextBlock block;
        bool used = false;
    };

    std::unordered_map<const void*, Entry> _entries;
};

} // namespace Engine
