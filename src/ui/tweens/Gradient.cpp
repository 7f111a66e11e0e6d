/*
 * Turns a sorted list of colour keys into a colour for a position, and reads and writes that list
 * as pairs.
 */
#include "ui/tweens/Gradient.h"

#include "engine/scene/Codec.h"

namespace kerbside {

// The first key beyond the position ends the pair to blend. With keys at 0, 0.5 and 1, position
// 0.75 blends the last two halfway.
Colour Gradient::Evaluate(float position) const {
    if (keys.empty()) return colours::white;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (position < to.position) {
            return Lerp(from.colour, to.colour, InverseLerp(from.position, to.position, position));
        }
    }
    return keys.back().colour;
}

void Gradient::ReadFrom(const Value& value, const Scope&) {
    // Reading replaces the old keys. The order of the list is kept without sorting, and Evaluate
    // relies on it rising.
    keys.clear();
    for (const Value& key : value.Items()) {
        if (key.Items().size() != 2) key.Fail("expected a position and a colour");
        keys.push_back({key.Items()[0].AsFloat(), key.Items()[1].AsColour()});
    }
}

Value Gradient::ToValue() const {
    Value list = Value::List();
    for (const Key& key : keys)
        list.Add(Value::List({key.position, kerbside::ToValue(key.colour)}));
    return list;
}

}  // namespace kerbside
