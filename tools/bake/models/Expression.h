#pragma once

#include <optional>

#include "bake/models/Scope.h"

namespace kerbside::bake {

/// None when the text is no expression, or uses a name that the scope lacks. Throws ContentError
/// when it is one that cannot be worked out.
std::optional<Value> EvaluateExpression(const Value& text, Scope& scope);

}  // namespace kerbside::bake
