#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/base/Value.h"

namespace kerbside {

class Scope;

/// A set of layers. In content: a name, a list of names, `all`, or `{except: [names]}`.
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    /// Throws ContentError for a name that is no layer.
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < 32 && (bits >> layer & 1) != 0;
    }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    void ReadFrom(const Value& value, const Scope& scope);
    Value ToValue() const;
};

}  // namespace kerbside
