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

DataContainers::CubeSides CubeOrientation::UpFace() const {
    // The face whose rotated normal has world y = +1: the column of _m whose middle entry is 1.
    for (DataContainers::CubeSides side : DataContainers::ALL_CUBE_SIDES) {
        glm::vec3 n = DataContainers::CubeSideNormal(side);
        int y = _m[3] * int(n.x) + _m[4] * int(n.y) + _m[5] * int(n.z);
        if (y == 1) {
            return side;
        }
    }
    return DataContainers::CubeSides::Top;
}

int CubeOrientation::Key() const {
    int key = 0;
    for (int v : _m) {
        key = key * 3 + (v + 1);
    }
    return key;
}

} // namespace Quillmoor::Utilities
