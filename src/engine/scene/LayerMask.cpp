/*
 * Converts between a mask with one bit for each layer number and the forms that content writes,
 * with Project translating names and numbers.
 */
#include "engine/scene/LayerMask.h"

#include <bit>

#include "engine/scene/Project.h"

namespace kerbside {

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // ReadLayer returns 0 to 31 or throws, so the shift stays within the 32 bits.
        mask.bits |= 1u << Project::Current().ReadLayer(std::string(name));
    }
    return mask;
}

void LayerMask::ReadFrom(const Value& value, const Scope& scope) {
    bits = 0;
    if (value.IsMap()) {
        value.AllowKeys({"except"});
        ReadFrom(value["except"], scope);
        // The nested read has filled `bits` with the exceptions: layer 3 alone gives 0x8, which
        // flips to 0xFFFFFFF7.
        bits = ~bits;
    } else if (value.IsText()) {
        bits = value.AsText() == "all" ? All().bits : 1u << Project::Current().ReadLayer(value);
    } else {
        for (const Value& layer : value.Items()) bits |= 1u << Project::Current().ReadLayer(layer);
    }
}

Value LayerMask::ToValue() const {
    // Picks the shorter form: 17 layers are written as the 15 missing ones. The inverse has at
    // most 15 bits, so this recurses only once.
    if (std::popcount(bits) > 16) {
        Value inverse = Value::Map();
        inverse.Set("except", (~*this).ToValue());
        return inverse;
    }
    Value names = Value::List();
    for (int layer = 0; layer < 32; ++layer) {
        if (Contains(layer)) names.Add(Project::Current().WriteLayer(layer));
    }
    return names;
}

}  // namespace kerbside
