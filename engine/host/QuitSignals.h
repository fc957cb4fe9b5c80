// Catches SIGINT and SIGTERM while it lives, so that an interrupted or terminated run ends its
// frame loop the way a quit request does (quit sequence, saved data) instead of dying mid-frame.
// The handler only notes the signal; the previous handlers come back when the object goes.
#pragma once

#include <csignal>

namespace Engine {

class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    /// Whether SIGINT or SIGTERM arrived since the newest QuitSignals was made.
    static bool Received();

private:
    static void Note(int signal);

    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};

} // namespace Engine
