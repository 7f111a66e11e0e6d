/*
 * Reads and writes anchors and insets as content values. Anchors are written by name where a
 * preset matches exactly and as four numbers otherwise; insets are written in full.
 */
#include "engine/ui/Anchors.h"

namespace kerbside {
namespace {

struct Preset {
    const char* name;
    Anchors anchors;
};

// Each holds the lower left and the upper right corner, with y upwards: top is 1.
const Preset presets[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"stretch", {{0, 0}, {1, 1}}},
    {"left-stretch", {{0, 0}, {0, 1}}},
    {"right-stretch", {{1, 0}, {1, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},
    {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"horizontal-stretch", {{0, 0.5f}, {1, 0.5f}}},
    {"vertical-stretch", {{0.5f, 0}, {0.5f, 1}}},
};

}  // namespace

void Anchors::ReadFrom(const Value& value, const Scope&) {
    if (value.IsList()) {
        const Vec4 edges = value.AsVec4();
        *this = {{edges.x, edges.y}, {edges.z, edges.w}};
        return;
    }
    const auto* preset = std::ranges::find(presets, value.AsText(), &Preset::name);
    if (preset == std::end(presets)) value.Fail("unknown anchor '" + value.AsText() + "'");
    *this = preset->anchors;
}

Value Anchors::ToValue() const {
    // An area from (0, 0) to (1, 1) is written as "stretch", one from (0, 0) to (1, 0.5) as [0, 0,
    // 1, 0.5].
    const auto* preset = std::ranges::find(presets, *this, &Preset::anchors);
    if (preset != std::end(presets)) return preset->name;
    return Value::List({min.x, min.y, max.x, max.y});
}

void Insets::ReadFrom(const Value& value, const Scope&) {
    // A pair is doubled up: [10, 20] becomes 10, 20, 10, 20, so 10 at the left and right and 20 at
    // the top and bottom.
    const bool isPair = value.IsList() && value.Items().size() == 2;
    const Vec4 edges = isPair ? Vec4(value.AsVec2(), value.AsVec2()) : value.AsVec4();
    *this = {edges.x, edges.y, edges.z, edges.w};
}

Value Insets::ToValue() const {
    return Value::List({left, top, right, bottom});
}

}  // namespace kerbside
