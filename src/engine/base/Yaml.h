#pragma once

#include <filesystem>
#include <string>

#include "engine/base/Value.h"

namespace kerbside::yaml {

/// `fileName` is what errors call the text. Throws ContentError, also for a repeated key.
Value Parse(const std::string& text, std::string_view fileName);

/// Throws ContentError, also when the file cannot be read.
Value Load(const std::filesystem::path& file);

/// Lists and maps stay on one line where they fit.
std::string Format(const Value& value);

}  // namespace kerbside::yaml
