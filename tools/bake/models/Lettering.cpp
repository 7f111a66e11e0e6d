/*
 * Draws text by looking up each character's strokes, turning every stroke into a ribbon of
 * four-cornered faces and moving a pen to the right. Everything is measured in grid units until
 * the end, when the whole line is centred and shrunk in one step. Small letters come out as
 * capitals, and a single unknown character discards the line.
 */
#include "bake/models/Lettering.h"

#include <cctype>
#include <map>
#include <sstream>

#include <glm/ext/matrix_transform.hpp>

namespace kerbside::bake {
namespace {

constexpr float gridHeight = 6;

/// Strokes, separated by blanks; each is a run of points, two digits apiece, on a grid 6 high.
const std::map<char, std::string> glyphs = {
    {' ', ""},
    {'A', "000516364540 0242"},
    {'B', "0333424130000636454433"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "0006"},
    {'J', "464130100102"},
    {'K', "0006 461303 1340"},
    {'L', "060040"},
    {'M', "0006 053265 6660"},
    {'N', "0006 0541 4046"},
    {'O', "100105163645413010"},
    {'P', "00063645433202"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "0646 2620"},
    {'U', "060110304146"},
    {'V', "0602204246"},
    {'W', "0600 013461 6066"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "064645010040"},
    {'0', "100105163645413010"},
    {'1', "0516 1610"},
    {'2', "0516364544010040"},
    {'3', "05163645443323 334241301001"},
    {'4', "3036 060242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "06464510"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "0333"},
    {'+', "0343 2125"},
    {'.', "0010"},
    {'!', "0603 0100"},
    {'/', "0036"},
    {'\'', "0604"},
    {'&', "400405162635340201102042"},
};

/// Draws the stroke as a mitred ribbon with square ends.
void AddStroke(Surface& surface, const std::vector<Vec2>& points, float width,
               const Finish& finish) {
    // Needs at least two points, and no two neighbours alike, or there is no heading to normalise.
    const size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    const auto heading = [&](size_t leg) { return glm::normalize(points[leg + 1] - points[leg]); };
    std::vector<Vec3> left, right;
    for (size_t i = 0; i <= last; ++i) {
        // A closed stroke, such as that of O, wraps round for the leg beyond its ends. An open one
        // uses its end leg twice.
        const Vec2 in = heading(i > 0 ? i - 1 : (closed ? last - 1 : 0));
        const Vec2 out = heading(i < last ? i : (closed ? 0 : last - 1));
        // Lengthens the offset at a corner so that the ribbon keeps its width: width / 2 going
        // straight on, about 0.71 * width at a right angle. The bound of 0.6 stops sharp turns
        // from growing long spikes.
        const Vec2 mitre = (in + out) * width / 2.f / std::max(1 + glm::dot(in, out), 0.6f);
        Vec2 point = points[i];
        if (!closed && (i == 0 || i == last)) point += i == 0 ? -mitre : mitre;
        left.emplace_back(point.x - mitre.y, point.y + mitre.x, 0);
        right.emplace_back(point.x + mitre.y, point.y - mitre.x, 0);
    }
    for (size_t i = 1; i <= last; ++i) {
        AddFace(surface, {left[i - 1], left[i], right[i], right[i - 1]}, finish);
    }
}

}  // namespace

std::optional<Surface> Lettering(std::string_view text, float weight, const Finish& finish) {
    const float width = weight * gridHeight;
    // Leaves one clear unit between letters, as half a stroke sticks out on either side.
    const float gap = width + 1;
    Surface surface;
    float pen = 0;
    for (unsigned char character : text) {
        const auto glyph = glyphs.find(static_cast<char>(std::toupper(character)));
        if (glyph == glyphs.end()) return std::nullopt;
        float end = glyph->second.empty() ? pen + 1 : pen;
        std::istringstream strokes(glyph->second);
        for (std::string stroke; strokes >> stroke;) {
            std::vector<Vec2> points;
            for (size_t i = 0; i < stroke.size(); i += 2) {
                points.emplace_back(pen + (stroke[i] - '0'), stroke[i + 1] - '0');
                end = std::max(end, points.back().x);
            }
            AddStroke(surface, points, width, finish);
        }
        pen = end + gap;
    }
    // The translation applies first, in grid units: a lone H ends at 4, so `pen` is 4 + gap and
    // the shift is -2. The height includes `width` because half a stroke stands out above and
    // below.
    const Mat4 shrink = glm::scale(Mat4(), Vec3(1 / (gridHeight + width)));
    Transform(surface, glm::translate(shrink, {(gap - pen) / 2, -gridHeight / 2, 0}));
    return surface;
}

}  // namespace kerbside::bake
