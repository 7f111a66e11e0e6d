#include "screenshots/diagnostics/LogApplicationPath.h"

#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Quit.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/content/Scenes.h"
#include "engine/net/Links.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "promotion/resources/PromotCache.h"

namespace kerbside {

void LogApplicationPath::Describe(TypeInfo<LogApplicationPath>& type) {
    type.Field("timeFormat", &LogApplicationPath::timeFormat)
        .Field("timeText", &LogApplicationPath::timeText)
        .Field("infoText", &LogApplicationPath::infoText)
        .Field("ItemPaths", &LogApplicationPath::ItemPaths)
        .Method("LogApplicationPathInfo", &LogApplicationPath::LogApplicationPathInfo)
        .Method("AsppendInfo", &LogApplicationPath::AsppendInfo)
        .Method("TryToCacheItem", &LogApplicationPath::TryToCacheItem)
        .Method("OpenCacheFolder", &LogApplicationPath::OpenCacheFolder)
        .Method("Reload", &LogApplicationPath::Reload)
        .Method("Quit", &LogApplicationPath::Quit);
}

void LogApplicationPath::OnFrame() {
    if (timeText) {
        timeText->text = ReplaceAll(timeFormat, "{0}", fmt::format("{:.3f}", Time::Real()));
    }
}

std::string LogApplicationPath::CachesDir() {
    return PromotCache::CachesDir();
}

std::string LogApplicationPath::SaveFileToCachesDir(const std::string& fileName,
                                                    std::string_view data) {
    return PromotCache::SaveFileToCachesDir(fileName, data, false);
}

void LogApplicationPath::LogApplicationPathInfo() {
    const auto list = [this](std::string_view label, const std::string& folder) {
        AsppendInfo(fmt::format(" {:32}{}", label, folder));
    };
    if (infoText) infoText->text.clear();
    list("Caculate CachesDir:", CachesDir());
    list("Program folder:", files::ProgramPath().parent_path());
    list("Cache folder:", PromotCache::SelfCacheDir());
    list("Data folder:", Launch::Current().folders.data);
    list("Asset folder:", Launch::ShippedAssets());
}

void LogApplicationPath::AsppendInfo(const std::string& info) {
    const std::string line = fmt::format("{} ->Time  {:.3f}", info, Time::Real());
    if (infoText) {
        infoText->text += "\n" + line;
    } else {
        Log::Error("{}", line);
    }
}

void LogApplicationPath::TryToCacheItem() {
    StartTask(WriteItemToCache(ItemPaths));
}

Task LogApplicationPath::WriteItemToCache(std::vector<std::string> names) {
    AsppendInfo(fmt::format("Start ToCache Item Count:{}", names.size()));
    for (const std::string& name : names) {
        AsppendInfo("WriteItemToCache:  " + name);
        AsppendInfo("WriteItemToCache:  " + (Launch::ShippedAssets() / name).string());
        AsppendInfo(CacheItem(name));
        co_await EndOfFrame();
    }
    AsppendInfo(fmt::format("End ToCache Item Count:{}", names.size()));
}

std::string LogApplicationPath::CacheItem(const std::string& name) {
    const std::optional<std::string> bytes = Resources::Read(name);
    if (!bytes) return "Read File Error:" + name + " is not among the assets";
    if (Contains(CachesDir(), Launch::ShippedAssets().string())) {
        return "Ignore Same streamingAssetsPath:";
    }
    const std::string path = SaveFileToCachesDir(name, *bytes);
    return path.empty() ? "Write ToCache File Error:" + name + " cannot be written"
                        : "Write ToCache File :" + path;
}

void LogApplicationPath::OpenCacheFolder() {
    Links::OpenFolder(CachesDir());
}

void LogApplicationPath::Reload() {
    Scenes::Load(Scenes::ActiveName());
}

void LogApplicationPath::Quit() {
    kerbside::Quit();
}

}  // namespace kerbside
