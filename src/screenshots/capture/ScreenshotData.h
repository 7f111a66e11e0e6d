#pragma once

#include <memory>
#include <string>

#include "engine/base/Resources.h"

namespace kerbside {

class ScreenshotData;
class Sprite;
class Texture;

/// The manager, the gallery and its pages all see a record's picture come and go.
using SharedScreenshot = std::shared_ptr<ScreenshotData>;

/// One screenshot's file, and its picture while that is loaded.
class ScreenshotData {
public:
    Asset<Texture> tex;
    Asset<Sprite> sprite;
    std::string path;  ///< Empty in an empty record.

    ScreenshotData() = default;
    explicit ScreenshotData(std::string filePath) : path(std::move(filePath)) {}

    /// Stands wherever there is no screenshot.
    static const SharedScreenshot& Empty();
    static bool IsNullOrEmpty(const SharedScreenshot& data) { return !data || data->path.empty(); }
    /// Both are absent, or both are of one file.
    static bool Equals(const SharedScreenshot& one, const SharedScreenshot& other);
    bool operator==(const ScreenshotData& other) const { return path == other.path; }

    std::string shotFileName() const;

    /// Decodes the file unless that has been done. None when it is gone or is no picture.
    Asset<Sprite> Load();
    static Asset<Texture> LoadTextureByIO(const std::string& path);
    void Dispose();
};

}  // namespace kerbside
