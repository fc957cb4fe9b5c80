#include "engine/host/QuitSignals.h"

namespace Engine {

namespace {
volatile std::sig_atomic_t received = 0;
} // namespace

QuitSignals::QuitSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = &QuitSignals::Note;
    sigemptyset(&action.sa_mask);
    // Restart interrupted system calls: a frame in the middle of a file write finishes it.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &_previousInterrupt);
    sigaction(SIGTERM, &action, &_previousTerminate);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

bool QuitSignals::Received() {
    return received != 0;
}

void QuitSignals::Note(int) {
    received = 1;
}

} // namespace Engine
