#pragma once

#include <string>

#include "engine/base/Value.h"

namespace kerbside::author {

/// Calls "Component.Method" on a template and writes the result back to its file, which keeps its
/// opening comment and its parameters. The application must be in the authoring mode. Throws, and
/// leaves the file alone, when anything goes wrong.
void Perform(const std::string& templateName, const std::string& operation, const Value& argument);

}  // namespace kerbside::author
