/*
 * Looks up a label's entry by address, redoes its layout through RichText and TextLayout if an
 * input differs, and marks it used. Sweep erases unmarked entries and clears the other marks, so a
 * returned reference holds until its entry is swept.
 */
#include "engine/ui/TextBlockCache.h"

#include "engine/ui/RichText.h"

namespace Engine {

const TextBlock& TextBlockCache::Get(const void* key, const std::string& text, Color baseColor, float pixelSize,
                                     float maxWidth, const IGlyphMetrics& font) {
    auto [found, added] = _entries.try_emplace(key);
    Entry& entry = found->second;
    entry.used = true;
    // A new entry must be laid out even when the inputs equal its defaults.
    if (added || entry.text != text || entry.baseColor != baseColor || entry.pixelSize != pixelSize ||
        entry.maxWidth != maxWidth) {
        entry.text = text;
        entry.baseColor = baseColor;
        entry.pixelSize = pixelSize;
        entry.maxWidth = maxWidth;
        entry.block = TextLayout::Layout(RichText::Parse(text, baseColor), font, pixelSize, maxWidth);
    }
    return entry.block;
}

void TextBlockCache::Sweep() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (!it->second.used) {
            it = _entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

} // namespace Engine
