// A 40-element UI for benchmarks, on a canvas scaled from the 1080 x 1920 reference: ten buttons
// (a rounded plate with a label each), ten filled images and ten labels.
#pragma once

namespace Bench {

class UiBenchScene {
public:
    static constexpr int ELEMENTS = 40;

    /// Builds the canvas into the active scene of the running runtime.
    static void Build();
};

} // namespace Bench
