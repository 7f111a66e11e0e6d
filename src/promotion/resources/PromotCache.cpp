#include "promotion/resources/PromotCache.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/PerRun.h"
#include "game/Game.h"
#include "promotion/PromotDebug.h"

namespace kerbside::PromotCache {
namespace fs = std::filesystem;

namespace {

RunLocal<fs::path> cachesDir;

fs::path SharedCacheDir() {
    return Launch::Current().folders.cache / "cachePromot/";
}

/// As the local wall clock showed it.
std::string LastAccessText(const fs::path& file) {
    const std::optional<int64_t> seconds = files::LastAccessSeconds(file);
    if (!seconds) return "unknown";
    const DateTime t = Calendar::LocalAt(*seconds);
    return fmt::format("{}/{:02}/{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                       t.second);
}

}  // namespace

const fs::path& CachesDir() {
    fs::path& folder = *cachesDir;
    if (!folder.empty()) return folder;

    folder = SharedCacheDir();
    if (files::ProvideFolder(folder)) {
        PromotDebug::LogError(
            "PromotCache --> Common CacheFolder:{} Access Denied! --> Use Self Cache Folder:{}",
            folder.string(), SelfCacheDir().string());
        folder = SelfCacheDir();
    }
    PromotDebug::PrintMessage("PromotCache.CachesDir:{}", folder.string());
    return folder;
}

fs::path SelfCacheDir() {
    return Launch::Current().folders.cache / gameName / "";
}

fs::path GetCacheFullPath(const std::string& fileName) {
    return CachesDir() / fileName;
}

std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data,
                                bool overrideFile) {
    const fs::path path = GetCacheFullPath(fileName);
    if ((!overrideFile && CheckCachesDirFileExit(fileName)) || files::Write(path, data))
        return path;
    PromotDebug::LogError("SaveFileToCachesDir WriteAllBytes :{}-> bytes:{} --> Error:cannot write",
                          path.string(), data.size());
    return {};
}

bool CheckCachesDirFileExit(const std::string& fileName) {
    std::error_code error;
    const fs::file_status status = fs::status(GetCacheFullPath(fileName), error);
    if (!fs::status_known(status))
        PromotDebug::LogError("CheckCachesDirFileExit Error:{}", error.message());
    return fs::is_regular_file(status);
}

std::string CheckCachesDirFileExitPath(const std::string& fileName) {
    return CheckCachesDirFileExit(fileName) ? GetCacheFullPath(fileName).string() : "";
}

void ClaimCachesDirFiles(int maxVideoCount, int maxImageCount) {
    // Nothing can be held in a cache that no game has made yet, and this one need not make it.
    std::error_code error;
    if (cachesDir->empty() && !fs::exists(SharedCacheDir(), error) &&
        !fs::exists(SelfCacheDir(), error)) {
        return;
    }
    std::vector<fs::path> videos;
    std::vector<fs::path> images;
    for (const fs::path& file : files::List(CachesDir())) {
        (file.filename().string().starts_with("4_") ? videos : images).push_back(file);
    }
    PromotDebug::PrintMessage("Video Count:{} maxVideoCount:{}", videos.size(), maxVideoCount);
    ClampFileCount(videos, maxVideoCount);
    PromotDebug::PrintMessage("Image Count:{} maxImageCount:{}", images.size(), maxImageCount);
    ClampFileCount(images, maxImageCount);
}

void ClampFileCount(std::vector<fs::path>& list, int maxCount) {
    if (maxCount <= 0 || std::ssize(list) <= maxCount) return;

    // Read once, since another application may be writing while the list is sorted.
    std::error_code ignored;
    std::map<fs::path, fs::file_time_type> written;
    for (const fs::path& file : list) written[file] = fs::last_write_time(file, ignored);
    std::ranges::stable_sort(list, std::greater(),
                             [&](const fs::path& file) { return written[file]; });

    for (; std::ssize(list) > maxCount; list.pop_back()) {
        PromotDebug::PrintMessage("Delete Cache File{} -> {}", list.back().filename().string(),
                                  LastAccessText(list.back()));
        fs::remove(list.back(), ignored);
    }
}

}  // namespace kerbside::PromotCache
