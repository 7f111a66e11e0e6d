#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The folder of downloaded promotion files, which the makers' applications share.
namespace kerbside::PromotCache {

/// Made on first use. It is the game's own folder when the shared one cannot be used.
const std::filesystem::path& CachesDir();
std::filesystem::path SelfCacheDir();

std::filesystem::path GetCacheFullPath(const std::string& fileName);

/// Writes the whole file or none of it. Returns its path, which is empty after a failure.
std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data,
                                bool overrideFile);

bool CheckCachesDirFileExit(const std::string& fileName);
/// Empty when the file is not there.
std::string CheckCachesDirFileExitPath(const std::string& fileName);

/// Keeps the newest videos and the newest other files, whoever wrote them. A limit of 0 is none.
void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount);
void ClampFileCount(std::vector<std::filesystem::path>& list, int maxCount);

}  // namespace kerbside::PromotCache
