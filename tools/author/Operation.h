#pragma once

#include <string>

#include "engine/base/Value.h"

namespace kerbside::author {

/// Calls "Component.Method" on a template and writes the changes back to its file; see
/// docs/authoring.md. Several calls are separated by commas, and the argument goes to the last. The
/// application must be in the authoring mode. Throws, and leaves the file alone, when anything goes
/// wrong.
void Perform(const std::string& templateName, const std::string& operations, const Value& argument);

}  // namespace kerbside::author
