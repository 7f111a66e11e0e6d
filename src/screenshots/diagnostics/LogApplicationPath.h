#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class InputField;
class Text;

/// A test panel that lists the application's folders and copies shipped files into the promotion
/// cache.
class LogApplicationPath : public Component {
public:
    std::string timeFormat = "{0}";  ///< "{0}" stands for the seconds since launch.
    Ref<Text> timeText;
    Ref<InputField> infoText;            ///< The panel's log; without it, the game's is used.
    std::vector<std::string> ItemPaths;  ///< Files below the assets.

    static void Describe(TypeInfo<LogApplicationPath>& type);

    void OnFrame() override;

    static std::string CachesDir();
    /// Keeps a file that is there already. Returns its path, which is empty after a failure.
    static std::string SaveFileToCachesDir(const std::string& fileName, std::string_view data);

    void LogApplicationPathInfo();
    void AsppendInfo(const std::string& info);
    void TryToCacheItem();
    void OpenCacheFolder();
    void Reload();
    void Quit();

private:
    /// One file a frame.
    Task WriteItemToCache(std::vector<std::string> names);
    /// Returns the outcome as a line for the log.
    static std::string CacheItem(const std::string& name);
};

}  // namespace kerbside
