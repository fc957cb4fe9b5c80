// Frame statistics for --stats: frames per second and the CPU milliseconds of a frame spent on
// logic (everything in the frame but drawing) and on rendering, averaged over each second of
// wall-clock time and over the whole run.
#pragma once

#include <optional>
#include <string>

namespace Engine {

class FrameStats {
public:
    struct Figures {
        long frames = 0;
        double framesPerSecond = 0.0;
        double logicMs = 0.0;  // per frame
        double renderMs = 0.0; // per frame
    };

    /// Starts measuring at wall-clock `now` (seconds).
    void Begin(double now);
    /// Counts a frame ending at wall-clock `now`. Once a second or more has passed since the
    /// current period began, returns the period's line and starts the next period.
    std::optional<std::string> AddFrame(double now, double logicSeconds, double renderSeconds);
    /// The figures of the whole run so far.
    Figures Total() const { return Average(_total); }
    static std::string Describe(const Figures& figures);

    static constexpr double PERIOD_SECONDS = 1.0;

private:
    struct Sums {
        long frames = 0;
        double start = 0.0;
        double end = 0.0;
        double logic = 0.0;
        double render = 0.0;
    };

    static void Add(Sums& sums, double now, double logic, double render);
    static Sums StartingAt(double now);
    static Figures Average(const Sums& sums);

    Sums _period;
    Sums _total;
};

} // namespace Engine
