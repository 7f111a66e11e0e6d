#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes travel as std::string. Nothing here throws.
namespace kerbside::files {

/// None when it is no regular file or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);

/// Writes the whole file or, on failure, changes nothing. Makes its folder when that is missing.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view bytes);

/// Makes a folder when it is missing. Returns what, if anything, keeps it from being listed.
std::error_code ProvideFolder(const std::filesystem::path& folder);

/// The regular files in a folder, sorted by name; a missing folder has none.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

/// The files with an extension, such as ".yaml", in a folder and all below it, sorted by path.
std::vector<std::filesystem::path> ListTree(const std::filesystem::path& folder,
                                            std::string_view extension);

/// A file's path below a folder without its extension, which is how content names it.
std::string NameBelow(const std::filesystem::path& folder, const std::filesystem::path& file);

/// When the file was last read, in whole seconds since 1970; none when it cannot be looked at.
std::optional<int64_t> LastAccessSeconds(const std::filesystem::path& file);

std::filesystem::path ProgramPath();

}  // namespace kerbside::files
