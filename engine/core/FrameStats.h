// Frame statistics for --stats: frames per second; the wall-clock milliseconds of a frame spent
// on logic (everything in the frame but drawing and showing it), on drawing and on the buffer
// swap; and the process's CPU time per frame, which counts every thread (a software rasteriser
// draws on several) and none of the time the loop sleeps. Averaged over each second of wall-clock
// time and over the whole run.
#pragma once

#include <optional>
#include <string>

namespace Engine {

class FrameStats {
public:
    /// Wall-clock seconds of one frame's parts.
    struct FrameTimes {
        double logic = 0.0;
        double render = 0.0;
        double swap = 0.0;
    };

    struct Figures {
        long frames = 0;
        double framesPerSecond = 0.0;
        double logicMs = 0.0;    // wall clock, per frame
        double renderMs = 0.0;   // wall clock, per frame
        double swapMs = 0.0;     // wall clock, per frame
        double cpuMs = 0.0;      // process CPU time, per frame
        double cpuPercent = 0.0; // process CPU time over wall-clock time; 100 is one core
    };

    /// Starts measuring at wall-clock `now` and process CPU time `cpuNow` (seconds).
    void Begin(double now, double cpuNow);
    /// Counts a frame ending at wall-clock `now` and CPU time `cpuNow`. Once a second or more has
    /// passed since the current period began, returns the period's line and starts the next one.
    std::optional<std::string> AddFrame(double now, double cpuNow, const FrameTimes& times);
    /// The figures of the whole run so far.
    Figures Total() const { return Average(_total); }
    static std::string Describe(const Figures& figures);
    /// CPU seconds the process has used so far, all threads together.
    static double ProcessCpuSeconds();

    static constexpr double PERIOD_SECONDS = 1.0;

private:
    struct Sums {
        long frames = 0;
        double start = 0.0;
        double end = 0.0;
        double cpuStart = 0.0;
        double cpuEnd = 0.0;
        FrameTimes times;
    };

    static void Add(Sums& sums, double now, double cpuNow, const FrameTimes& times);
    static Sums StartingAt(double now, double cpuNow);
    static Figures Average(const Sums& sums);

    Sums _period;
    Sums _total;
};

} // namespace Engine
