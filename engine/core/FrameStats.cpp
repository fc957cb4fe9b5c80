/*
 * Keeps two running sums, one for the current period and one for the whole run, and turns either
 * into averages. Begin gives both the same starting point and has to come before the first
 * AddFrame, since elapsed time is measured from there. AddFrame feeds both sums and, once the
 * period is full, averages it, restarts it and returns the text.
 */
#include "engine/core/FrameStats.h"

#include <cstdio>
#include <ctime>

namespace Engine {

FrameStats::Sums FrameStats::StartingAt(double now, double cpuNow) {
    Sums sums;
    sums.start = sums.end = now;
    sums.cpuStart = sums.cpuEnd = cpuNow;
    return sums;
}

void FrameStats::Begin(double now, double cpuNow) {
    _period = StartingAt(now, cpuNow);
    _total = StartingAt(now, cpuNow);
}

void FrameStats::Add(Sums& sums, double now, double cpuNow, const FrameTimes& times) {
    ++sums.frames;
    sums.end = now;
    sums.cpuEnd = cpuNow;
    sums.times.logic += times.logic;
    sums.times.render += times.render;
    sums.times.swap += times.swap;
}

FrameStats::Figures FrameStats::Average(const Sums& sums) {
    Figures figures;
    figures.frames = sums.frames;
    // Leaves every figure at zero instead of dividing by a frame count of zero.
    if (sums.frames == 0) {
        return figures;
    }
    const double elapsed = sums.end - sums.start;
    const double cpu = sums.cpuEnd - sums.cpuStart;
    // Turns summed seconds into milliseconds per frame: 50 frames give a factor of 20, so 0.25 s
    // of logic reads as 5 ms.
    const double msPerFrame = 1000.0 / double(sums.frames);
    figures.framesPerSecond = elapsed > 0.0 ? double(sums.frames) / elapsed : 0.0;
    figures.logicMs = sums.times.logic * msPerFrame;
    figures.renderMs = sums.times.render * msPerFrame;
    figures.swapMs = sums.times.swap * msPerFrame;
    figures.cpuMs = cpu * msPerFrame;
    figures.cpuPercent = elapsed > 0.0 ? cpu * 100.0 / elapsed : 0.0;
    return figures;
}

std::optional<std::string> FrameStats::AddFrame(double now, double cpuNow, const FrameTimes& times) {
    Add(_period, now, cpuNow, times);
    Add(_total, now, cpuNow, times);
    if (_period.end - _period.start < PERIOD_SECONDS) {
        return std::nullopt;
    }
    const Figures figures = Average(_period);
    // Restarts at this frame's end, so a period that ran to 1.3 s does not shorten the next one.
    _period = StartingAt(now, cpuNow);
    return Describe(figures);
}

std::string FrameStats::Describe(const Figures& figures) {
    char line[192];
    std::snprintf(line, sizeof line,
                  "%.1f fps; wall ms per frame: logic %.2f, render %.2f, swap %.2f; process CPU %.2f ms per "
                  "frame (%.0f %% of a core) (%ld frames)",
                  figures.framesPerSecond, figures.logicMs, figures.renderMs, figures.swapMs, figures.cpuMs,
                  figures.cpuPercent, figures.frames);
    return line;
}

double FrameStats::ProcessCpuSeconds() {
    // clock() counts the CPU time of the whole process, every thread included.
    return double(std::clock()) / double(CLOCKS_PER_SEC);
}

} // namespace Engine
