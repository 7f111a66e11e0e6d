/*
 * Ties a screenshot's file to its picture, which is decoded on demand and can be dropped again.
 * The path is the record's identity and outlives `Dispose`, so a later `Load` can bring the
 * picture back.
 */
#include "screenshots/capture/ScreenshotData.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "screenshots/capture/MobileScreenshotManager.h"

namespace kerbside {
namespace {

/// No picture that can be decoded is larger, so a stray film is not read in to find that out.
constexpr uintmax_t largestFile = sizeof(Pixel) * maxImagePixels;

}  // namespace

const SharedScreenshot& ScreenshotData::Empty() {
    // One record is shared by all callers, so it must not be filled in; replace the pointer
    // instead.
    static const SharedScreenshot empty = std::make_shared<ScreenshotData>();
    return empty;
}

bool ScreenshotData::Equals(const SharedScreenshot& one, const SharedScreenshot& other) {
    // Two nulls are equal, but null and an empty record are not.
    return one && other ? *one == *other : one == other;
}

std::string ScreenshotData::shotFileName() const {
    const size_t separator = path.rfind(MobileScreenshotManager::FolderSeparatedStr(path));
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

Asset<Sprite> ScreenshotData::Load() {
    // A sprite made for another texture does not count, so replacing `tex` leads to a new sprite.
    if (sprite && sprite->texture == tex) return sprite;
    if (std::error_code error; !std::filesystem::exists(path, error)) return nullptr;

    if (!tex) tex = LoadTextureByIO(path);
    if (tex) sprite = std::make_shared<Sprite>(tex);
    return sprite;
}

Asset<Texture> ScreenshotData::LoadTextureByIO(const std::string& path) {
    std::optional<Bitmap> picture;
    // On an error `file_size` returns the largest possible value, so a file that cannot be
    // measured also ends in the warning.
    if (std::error_code error; std::filesystem::file_size(path, error) <= largestFile) {
        picture = DecodeImage(files::Read(path).value_or(""));
    }
    if (picture) return std::make_shared<Texture>(std::move(*picture));
    Log::Warning("{} cannot be read as a picture", path);
    return nullptr;
}

void ScreenshotData::Dispose() {
    sprite.reset();
    tex.reset();
}

}  // namespace kerbside
