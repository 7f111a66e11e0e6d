#include "engine/render/Occlusion.h"

#include <algorithm>
#include <cmath>

namespace kerbside {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Held to just outside the picture, so that far-off corners make no overflow.
int Cell(float place, int count) {
    return static_cast<int>(std::clamp(place, -2.0f, count + 1.0f));
}

}  // namespace

void Occlusion::Begin(const View& view, float aspect) {
    viewProjection = view.viewProjection;
    rows = std::clamp(static_cast<int>(std::lround(columns / aspect)), 1, 4 * columns);
    nearness.assign(static_cast<std::size_t>(columns) * rows, 0.0f);

    // A triangle ahead whose front is turned to the camera tells which way round fronts are seen.
    const Vec3 ahead = view.position + view.Forward() * 10.0f;
    const Vec3 right = view.rotation * axis::right, up = view.rotation * axis::up;
    const bool wound = Dot(Cross(right, up), -view.Forward()) > 0;
    const auto seen = [&](Vec3 point) {
        const Vec4 clip = viewProjection * Vec4(point, 1);
        return Vec2(clip) / clip.w;
    };
    const Vec2 a = seen(ahead), b = seen(ahead + (wound ? right : up)),
               c = seen(ahead + (wound ? up : right));
    facing = Cross(b - a, c - a) > 0 ? 1.0f : -1.0f;
}

void Occlusion::Add(const Model::Mesh& mesh, const Mat4& matrix, bool doubleSided) {
    const Mat4 toClip = viewProjection * matrix;
    const std::vector<ModelVertex>& vertices = mesh.source->vertices;
    const std::vector<std::uint32_t>& indices = mesh.source->indices;
    const Vec2 size(columns, rows);
    const auto project = [&](const Vec4& clip) {
        return Corner{(Vec2(clip) / clip.w * 0.5f + 0.5f) * size, 1 / clip.w};
    };

    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
        Vec4 clip[3];
        float inFront[3];  // Of the near plane, where it is positive.
        for (int i = 0; i < 3; ++i) {
            clip[i] = toClip * Vec4(vertices[indices[first + i]].position + mesh.offset, 1);
            inFront[i] = clip[i].z + clip[i].w;
        }
        if (inFront[0] >= 0 && inFront[1] >= 0 && inFront[2] >= 0) {
            Fill(project(clip[0]), project(clip[1]), project(clip[2]), doubleSided);
            continue;
        }

        // The part in front of the near plane has three or four corners.
        Corner kept[4];
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const int next = (i + 1) % 3;
            if (inFront[i] >= 0) kept[count++] = project(clip[i]);
            if ((inFront[i] >= 0) != (inFront[next] >= 0)) {
                const float along = inFront[i] / (inFront[i] - inFront[next]);
                kept[count++] = project(glm::mix(clip[i], clip[next], along));
            }
        }
        for (int i = 2; i < count; ++i) Fill(kept[0], kept[i - 1], kept[i], doubleSided);
    }
}

void Occlusion::Fill(const Corner& a, const Corner& givenB, const Corner& givenC,
                     bool doubleSided) {
    float area = Cross(givenB.cell - a.cell, givenC.cell - a.cell);
    if (area * facing <= 0 && !doubleSided) return;
    // Counter-clockwise in cells from here on.
    const bool swapped = area < 0;
    const Corner& b = swapped ? givenC : givenB;
    const Corner& c = swapped ? givenB : givenC;
    area = std::abs(area);
    if (area == 0) return;

    const Vec2 lowest = glm::min(a.cell, glm::min(b.cell, c.cell));
    const Vec2 highest = glm::max(a.cell, glm::max(b.cell, c.cell));
    const int left = std::max(0, Cell(std::ceil(lowest.x - 0.5f), columns));
    const int right = std::min(columns - 1, Cell(std::floor(highest.x - 0.5f), columns));
    const int bottom = std::max(0, Cell(std::ceil(lowest.y - 0.5f), rows));
    const int top = std::min(rows - 1, Cell(std::floor(highest.y - 0.5f), rows));
    if (left > right || bottom > top) return;

    // Nearness is linear across the picture. Each cell takes the least that it reaches there, and
    // never less than at the farthest corner.
    const Vec2 ab = b.cell - a.cell, ac = c.cell - a.cell;
    const float toB = b.nearness - a.nearness, toC = c.nearness - a.nearness;
    const Vec2 slope = Vec2(toB * ac.y - toC * ab.y, toC * ab.x - toB * ac.x) / area;
    const float farthest = std::min(a.nearness, std::min(b.nearness, c.nearness));
    const float lean = 0.5f * (std::abs(slope.x) + std::abs(slope.y));

    // In each row the inside is a run of cells, bounded on each side by the edges that rise
    // (which bound it on the right) or fall (on the left) across that row. A centre on an edge
    // belongs to the triangle on its right, so that triangles that share the edge leave no gap.
    struct Edge {
        Vec2 from;
        float run = 0;  ///< Across for each cell up.
        bool rises = false;
    };
    Edge edges[3];
    int count = 0;
    const Corner* const corners[] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = corners[i]->cell, along = corners[(i + 1) % 3]->cell - from;
        // A level edge lies along the top or the bottom, where the rows stop anyway.
        if (along.y != 0) edges[count++] = {from, along.x / along.y, along.y > 0};
    }

    constexpr float infinity = std::numeric_limits<float>::infinity();
    for (int row = bottom; row <= top; ++row) {
        const float y = row + 0.5f;
        float first = left + 0.5f, last = right + 0.5f;
        for (int i = 0; i < count; ++i) {
            const float bound = edges[i].from.x + edges[i].run * (y - edges[i].from.y);
            if (edges[i].rises) {
                last = std::min(last, std::nextafter(bound, -infinity));
            } else {
                first = std::max(first, bound);
            }
        }
        const int from = std::max(left, Cell(std::ceil(first - 0.5f), columns));
        const int to = std::min(right, Cell(std::floor(last - 0.5f), columns));
        float near = a.nearness + glm::dot(slope, Vec2(from + 0.5f, y) - a.cell) - lean;
        float* cell = nearness.data() + static_cast<std::size_t>(row) * columns;
        for (int column = from; column <= to; ++column, near += slope.x)
            cell[column] = std::max(cell[column], std::max(near, farthest));
    }
}

bool Occlusion::Hides(const Bounds& box) const {
    if (box.IsEmpty() || rows == 0) return false;
    Vec2 lowest(std::numeric_limits<float>::max()), highest(std::numeric_limits<float>::lowest());
    float nearest = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner(i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                          i & 4 ? box.max.z : box.min.z);
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        // What reaches the near plane may cover the whole picture.
        if (clip.z + clip.w <= 0) return false;
        const Vec2 cell = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(columns, rows);
        lowest = glm::min(lowest, cell);
        highest = glm::max(highest, cell);
        nearest = std::max(nearest, 1 / clip.w);
    }

    // The cells that the box touches, and one more all round.
    const int left = std::max(0, Cell(std::floor(lowest.x), columns) - 1);
    const int right = std::min(columns - 1, Cell(std::floor(highest.x), columns) + 1);
    const int bottom = std::max(0, Cell(std::floor(lowest.y), rows) - 1);
    const int top = std::min(rows - 1, Cell(std::floor(highest.y), rows) + 1);
    if (left > right || bottom > top) return false;
    for (int row = bottom; row <= top; ++row) {
        const float* cell = nearness.data() + static_cast<std::size_t>(row) * columns;
        for (int column = left; column <= right; ++column) {
            if (cell[column] <= nearest) return false;
        }
    }
    return true;
}

}  // namespace kerbside
