#pragma once

#include <vector>

#include "engine/render/Model.h"
#include "engine/render/View.h"

namespace kerbside {

/// A coarse picture of the nearest solid surfaces that a camera sees, against which whatever lies
/// wholly behind them is left out of the frame.
///
/// Only large things that stand still are drawn into it. A cell is covered where one of them covers
/// the cell's centre, and it holds the farthest that the surface reaches within the cell. A box is
/// hidden only if every cell that it touches, and every cell next to those, lies nearer than the
/// box's nearest corner. So what shows past an edge is never lost, but a gap narrower than a cell
/// can hide what would be seen through it.
class Occlusion {
public:
    static constexpr int columns = 160;

    /// Starts an empty picture for a camera with perspective.
    void Begin(const View& view, float aspect);

    /// Draws the triangles of a mesh that face the camera, or all of them if it is double-sided.
    void Add(const Model::Mesh& mesh, const Mat4& matrix, bool doubleSided);

    bool Hides(const Bounds& box) const;

    int Rows() const { return rows; }

private:
    /// A corner as the camera sees it: in cells, and one over its depth.
    struct Corner {
        Vec2 cell;
        float nearness = 0;
    };

    void Fill(const Corner& a, const Corner& b, const Corner& c, bool doubleSided);

    Mat4 viewProjection;
    /// The sign of twice the area, in cells, of a triangle that faces the camera.
    float facing = 1;
    int rows = 0;
    /// One over the depth, so 0 where nothing is drawn, row by row from the bottom.
    std::vector<float> nearness;
};

}  // namespace kerbside
