#pragma once

#include <string_view>

/// Each source holds both stages; see `Program`. All colours written are multiplied by their alpha.
namespace kerbside::shaders {

/// Everything a camera sees. Options: TEXTURED, LIT, and with LIT also SHADOWS, SOFT_SHADOWS,
/// POOLS and SPOTS (1 or 2).
extern const std::string_view scene;

/// Depth as seen from the sun.
extern const std::string_view shadow;

/// The overlay. Option: DISTANCE_FIELD.
extern const std::string_view overlay;

}  // namespace kerbside::shaders
