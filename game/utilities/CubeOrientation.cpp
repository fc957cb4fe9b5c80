#include "game/utilities/CubeOrientation.h"

namespace Quillmoor::Utilities {

namespace {

using Matrix = std::array<int, 9>;

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            for (int k = 0; k < 3; ++k) {
                r[row * 3 + col] += a[row * 3 + k] * b[k * 3 + col];
            }
        }
    }
    return r;
}

// Rotation by -90 degrees about a unit axis (ax, 0, az) lying in the ground plane.
Matrix QuarterTurnBack(int ax, int az) {
    // R(-90) = I*cos + [a]x*(-sin) + a a^T (1 - cos) with cos 0 and sin 1: a a^T - [a]x.
    const int a[3] = {ax, 0, az};
    Matrix r{};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            r[row * 3 + col] = a[row] * a[col];
        }
    }
    // [a]x = [[0,-az,0],[az,0,-ax],[0,ax,0]]
    r[1] -= -a[2];
    r[3] -= a[2];
    r[5] -= -a[0];
    r[7] -= a[0];
    return r;
}

} // namespace

CubeOrientation CubeOrientation::Rolled(Bramblekit::Utilities::Int2 direction) const {
    // axis = (dir.x, 0, dir.y) x (0, 1, 0) = (-dir.y, 0, dir.x)
    CubeOrientation next;
    next._m = Multiply(QuarterTurnBack(-direction.y, direction.x), _m);
    return next;
}

Components::CubeSides CubeOrientation::UpFace() const {
    // Row y of the matrix says which local axis now points along world +y, and which way.
    using Components::CubeSides;
    if (_m[3] != 0) {
        return _m[3] > 0 ? CubeSides::Right : CubeSides::Left;
    }
    if (_m[4] != 0) {
        return _m[4] > 0 ? CubeSides::Top : CubeSides::Bottom;
    }
    return _m[5] > 0 ? CubeSides::Back : CubeSides::Front;
}

int CubeOrientation::Key() const {
    int key = 0;
    for (int v : _m) {
        key = key * 3 + (v + 1);
    }
    return key;
}

} // namespace Quillmoor::Utilities
