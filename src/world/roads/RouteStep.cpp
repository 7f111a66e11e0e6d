/*
 * Reads and writes one tile of a written route as a line of words, and works out how the tile must
 * be turned and in which direction the road leaves it.
 */
#include "world/roads/RouteStep.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "world/roads/RoadGrid.h"

namespace kerbside {

float RouteStep::TileYaw(Vec2 entry) const {
    // Every turning tile is built as a right turn; a left turn is the same tile driven backwards.
    const float extra = turn == Turn::Left ? 90.0f : turn == Turn::None && reversed ? 180.0f : 0.0f;
    // A left turn entered at a yaw of 270 gives 360, which wraps to 0. On a turning tile
    // "reversed" changes nothing.
    return Wrap(std::round(Yaw(grid::PositionOf(entry))) + extra, 360);
}

Vec2 RouteStep::Exit(Vec2 entry) const {
    // A quarter turn clockwise: entering by (0, 1), a right turn leaves by (1, 0) and a left turn
    // by (-1, 0).
    const Vec2 right{entry.y, -entry.x};
    return turn == Turn::None ? entry : turn == Turn::Right ? right : -right;
}

void RouteStep::ReadFrom(const Value& value, const Scope&) {
    const std::vector<std::string> words = Split(value.AsText(), ' ');
    *this = {.tile = words.front()};
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "left" || word == "right") {
            turn = word == "left" ? Turn::Left : Turn::Right;
        } else if (word == "reversed") {
            reversed = true;
        } else if (word == "stop") {
            stop = true;
        } else if (word == "as" && i + 1 < words.size()) {
            // The word after "as" is consumed here; an "as" with nothing after it fails below.
            name = words[++i];
        } else {
            value.Fail(fmt::format("'{}' says nothing about a tile", word));
        }
    }
}

Value RouteStep::ToValue() const {
    std::string text = tile;
    if (turn != Turn::None) text += turn == Turn::Left ? " left" : " right";
    if (reversed) text += " reversed";
    if (stop) text += " stop";
    if (!name.empty()) text += " as " + name;
    return text;
}

}  // namespace kerbside
