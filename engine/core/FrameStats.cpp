#include "engine/core/FrameStats.h"

#include <cstdio>

namespace Engine {

FrameStats::Sums FrameStats::StartingAt(double now) {
    Sums sums;
    sums.start = now;
    sums.end = now;
    return sums;
}

void FrameStats::Begin(double now) {
    _period = StartingAt(now);
    _total = StartingAt(now);
}

void FrameStats::Add(Sums& sums, double now, double logic, double render) {
    ++sums.frames;
    sums.end = now;
    sums.logic += logic;
    sums.render += render;
}

FrameStats::Figures FrameStats::Average(const Sums& sums) {
    Figures figures;
    figures.frames = sums.frames;
    if (sums.frames == 0) {
        return figures;
    }
    const double elapsed = sums.end - sums.start;
    figures.framesPerSecond = elapsed > 0.0 ? double(sums.frames) / elapsed : 0.0;
    figures.logicMs = sums.logic * 1000.0 / double(sums.frames);
    figures.renderMs = sums.render * 1000.0 / double(sums.frames);
    return figures;
}

std::optional<std::string> FrameStats::AddFrame(double now, double logicSeconds, double renderSeconds) {
    Add(_period, now, logicSeconds, renderSeconds);
    Add(_total, now, logicSeconds, renderSeconds);
    if (_period.end - _period.start < PERIOD_SECONDS) {
        return std::nullopt;
    }
    const Figures figures = Average(_period);
    _period = StartingAt(now);
    return Describe(figures);
}

std::string FrameStats::Describe(const Figures& figures) {
    char line[128];
    std::snprintf(line, sizeof line, "%.1f fps, logic %.2f ms, render %.2f ms per frame (%ld frames)",
                  figures.framesPerSecond, figures.logicMs, figures.renderMs, figures.frames);
    return line;
}

} // namespace Engine
