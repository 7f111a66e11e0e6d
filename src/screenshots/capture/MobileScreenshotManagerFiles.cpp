/*
 * Decides where screenshots are stored and what they are called, writes them and lists them. The
 * file name carries the order: the local time is written with fixed widths, so sorting names in
 * reverse gives the newest first without asking for file dates. The folder is chosen once and
 * remembered, with the save's folder as the fallback. In that case the listing is narrowed to
 * names of the kind made here, because `ClearAllScreenshots` deletes whatever is listed.
 */
#include <algorithm>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Launch.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/net/Device.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view invalidCharList = R"(\/:*?"|<>)";
// The year's four digits and two each for month, day, hour, minute and second. It must change
// together with the format in `GetFullFileName`.
constexpr size_t timeStampDigits = 14;
constexpr int jpegQuality = 100;

#ifdef __ANDROID__
constexpr bool onAndroid = true;
#else
constexpr bool onAndroid = false;
#endif

std::string WithSeparator(const std::string& folder) {
    const std::string separator = MobileScreenshotManager::FolderSeparatedStr(folder);
    return folder.ends_with(separator) ? folder : folder + separator;
}

std::string SaveFolder() {
    return WithSeparator(Launch::Current().folders.data);
}

/// On a phone that is among the player's other pictures, at the root of the same storage.
std::string PicturesFolder() {
    std::string save = SaveFolder();
    if (!onAndroid || !Contains(save, "Android")) return save;
    // For example, "/storage/Android/data/x/" is cut before "Android" and becomes
    // "/storage/Pictures/Screenshots/".
    return save.substr(0, save.find("Android")) + "Pictures/Screenshots/";
}

/// Whether `GetFullFileName` could have made it.
bool HasScreenshotName(const fs::path& file) {
    // "20261220045207_02.jpg" splits into a part of 14 digits and a part of 2, and passes.
    // "save_1.png" fails because its first part is not 14 digits.
    const std::vector<std::string> numbers = Split(file.stem().string(), '_');
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    };
    return (file.extension() == ".jpg" || file.extension() == ".png") && numbers.size() <= 2 &&
           numbers.front().size() == timeStampDigits && std::ranges::all_of(numbers, isNumber);
}

}  // namespace

SharedScreenshot MobileScreenshotManager::TextureToFile(Asset<Texture> tex,
                                                        const std::string& path) {
    auto record = std::make_shared<ScreenshotData>();
    if (path.empty()) {
        Log::Info("invalid file path");
        return record;
    }

    // The path's extension decides, in either case of letters; whatever is not ".png" is written
    // as JPEG.
    const bool isPng = ToLower(fs::path(path).extension().string()) == ".png";
    const std::string bytes =
        isPng ? EncodePng(tex->Pixels()) : EncodeJpeg(tex->Pixels(), jpegQuality);
    if (bytes.empty() || !files::Write(path, bytes)) {
        Log::Error("The screenshot {} cannot be written", path);
        return record;
    }
    Log::Info("Save Screenshot {}", path);
    // The path is filled in only after the write has succeeded, since an empty path is how callers
    // recognise a failure. The texture is kept as well, so `ScreenshotData::Load` need not decode
    // the new file.
    record->path = path;
    record->tex = std::move(tex);
    return record;
}

std::string MobileScreenshotManager::GetFullFileName(const std::string& formatStr) {
    const std::string extension = formatStr.empty() || formatStr == "jpg" ? ".jpg" : ".png";
    const DateTime now = Calendar::Local();
    // Zero padding makes the order of names the order of times: 20 December 2026, 04:52:07 gives
    // "20261220045207".
    const std::string stem =
        fmt::format("{}{:04}{:02}{:02}{:02}{:02}{:02}", GetScreenshotFolder(), now.year, now.month,
                    now.day, now.hour, now.minute, now.second);

    // An underscore sorts after a full stop, so the later ones of a second still count as newer.
    std::string path = stem + extension;
    std::error_code ignored;
    // A second picture in the same second gets "_02", the next "_03". If the check itself fails,
    // `exists` returns false and the loop ends.
    for (int number = 2; fs::exists(path, ignored); ++number) {
        path = fmt::format("{}_{:02}{}", stem, number, extension);
    }
    return path;
}

const std::string& MobileScreenshotManager::GetScreenshotFolder() {
    std::string& folder = *targetSaveFolderPath;
    // The choice, fallback included, is kept while this string is filled, so one run does not
    // spread its pictures over two folders.
    if (!folder.empty()) return folder;

    // Separators are stripped from the product name so that it stays a single folder: "A/B: C"
    // becomes "AB C".
    folder = WithSeparator(PicturesFolder() + RemoveInvlidFileNameChar(Device::ProductName()));
    if (files::ProvideFolder(folder)) {
        Log::Error(
            "ScreenShot --> Save Folder:{} Access Denied! --> Use Self persistentDataPath "
            "Folder:{}",
            folder, Launch::Current().folders.data.string());
        folder = SaveFolder();
    }
    Log::Info("ScreenShot Folder: {}", folder);
    return folder;
}

std::vector<std::string> MobileScreenshotManager::LoadScreenshotPaths() {
    const std::string& folder = GetScreenshotFolder();
    if (const std::error_code error = files::ProvideFolder(folder)) {
        Log::Error("Search screenshots path error :{}", error.message());
    }

    // What is listed may be deleted, and the save must never be.
    const bool besideTheSave = folder == SaveFolder();
    std::vector<std::string> paths;
    for (const fs::path& file : files::List(folder)) {
        if (!besideTheSave || HasScreenshotName(file)) paths.push_back(file);
    }
    // All paths share one folder, so the file names decide the order.
    std::ranges::sort(paths, std::greater());
    return paths;
}

std::string MobileScreenshotManager::FolderSeparatedStr(const std::string& path) {
    // An empty path is judged by the save's folder instead. A path without a slash gives a
    // backslash.
    const std::string sample = path.empty() ? Launch::Current().folders.data.string() : path;
    return Contains(sample, "/") ? "/" : "\\";
}

std::string MobileScreenshotManager::RemoveInvlidFileNameChar(std::string filename) {
    std::erase_if(filename, [](char c) { return invalidCharList.find(c) != std::string::npos; });
    return filename;
}

}  // namespace kerbside
