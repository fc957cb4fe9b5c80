// Silences the ALSA library's own error lines (printed straight to stderr while SDL probes for a
// sound card), so a machine without one sees only the game's single warning. ALSA is looked up at
// run time: a machine without it needs nothing.
#pragma once

namespace Backends::SdlGl {

class AlsaQuiet {
public:
    /// Installs a handler that drops ALSA's messages; does nothing when ALSA is not there.
    static void Install();
};

} // namespace Backends::SdlGl
