/*
 * Brackets one stepped frame with key events, the modifier going down first and up last.
 */
#include "tests/support/game/KeyPress.h"

namespace Testing {

void KeyPress::Make(EngineHost& host, Engine::Key key, std::optional<Engine::Key> held) {
    if (held) {
        host.Host().KeyDown(*held);
    }
    host.Host().KeyDown(key);
    host.Step();
    host.Host().KeyUp(key);
    if (held) {
        host.Host().KeyUp(*held);
    }
}

} // namespace Testing
