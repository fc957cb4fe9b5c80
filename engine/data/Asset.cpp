/*
 * Destroying an asset only marks it, whatever the flag says, and database lookups then skip it.
 */
#include "engine/data/Asset.h"

namespace Engine {

void Asset::DestroyObject(bool) {
    MarkDestroyed();
}

} // namespace Engine
