/*
 * Takes the bytes of one promotion resource from the cache or a download, verifies them and turns
 * them into a sprite on demand; it also keeps lists of such loaders. LoadFromCache and SetData
 * both put the bytes through CheckMd5 before the state becomes Success, and GetSprite decodes only
 * in that state. Fail empties the loader, so bytes, sprite and path go together with the state
 * that vouched for them.
 */
#include "promotion/resources/PromotResourceInfoLoader.h"

#include "engine/base/Enums.h"
#include "engine/base/Files.h"
#include "engine/net/Digests.h"
#include "engine/render/Sprite.h"
#include "promotion/PromotDebug.h"
#include "promotion/resources/PromotCache.h"

namespace kerbside {
namespace {

constexpr int maxPictureSide = 2600;

}  // namespace

// Fail clears what belonged to the old resource but leaves the state at Failed, so None has to be
// set after it.
void PromotResourceInfoLoader::ResetInfo(PromotResponseBodyResourceInfo newInfo) {
    Fail();
    state = State::None;
    resourceInfo = std::move(newInfo);
}

void PromotResourceInfoLoader::Fail() {
    state = State::Failed;
    data = {};
    _sprite = nullptr;
    _filePath.clear();
}

// The shifts count in MiB: 24 << 20 is 25165824 bytes, and 6 << 20 is 6291456.
size_t PromotResourceInfoLoader::MaxBytes() const {
    return resourceInfo.resource_type == PromotResourceType::ShortVideo ? 24 << 20 : 6 << 20;
}

std::string PromotResourceInfoLoader::GetCachesDirFilePath() const {
    const std::string fileName = resourceInfo.GetCacheFileName();
    return fileName.empty() ? "" : PromotCache::CheckCachesDirFileExitPath(fileName);
}

bool PromotResourceInfoLoader::LoadFromCache() {
    const std::string path = GetCachesDirFilePath();
    std::error_code ignored;
    // On an error file_size returns the largest possible value, so a file that cannot be measured
    // is turned down as too big before it is read.
    if (path.empty() || std::filesystem::file_size(path, ignored) > MaxBytes()) return false;
    auto bytes = files::Read(path);
    if (!bytes || !CheckMd5(*bytes, resourceInfo.md5)) return false;
    data = std::move(*bytes);
    _filePath = path;
    state = State::Success;
    return true;
}

void PromotResourceInfoLoader::SetData(std::string array) {
    const std::string fileName = resourceInfo.GetCacheFileName();
    if (fileName.empty() || array.empty() || !CheckMd5(array, resourceInfo.md5)) {
        PromotDebug::LogError("Error Data File MD5{}", resourceInfo.ToString());
        Fail();
        return;
    }
    // From here on the verified bytes in memory are enough for Success, even if saving fails and
    // leaves the path empty.
    data = std::move(array);
    // A file of that name can only be one that LoadFromCache has turned down.
    _filePath = PromotCache::SaveFileToCachesDir(fileName, data, true);
    state = State::Success;
}

bool PromotResourceInfoLoader::CheckMd5(std::string_view bs, const std::string& fileMd5Value) {
    const std::string digest = digests::Md5(bs);
    // The texts must match exactly, including letter case, and an empty digest matches nothing.
    if (digest == fileMd5Value && !digest.empty()) return true;
    PromotDebug::LogError("FileMD5:{}, current md5 {}", fileMd5Value, digest);
    return false;
}

Asset<Sprite> PromotResourceInfoLoader::GetSprite() {
    if (_sprite || state != State::Success) return _sprite;
    const auto size = MeasureImage(data);
    // Measured before decoding, so that an oversized picture is never unpacked: 2600 x 400 passes,
    // 2601 x 400 does not.
    const bool fits = size && std::max(size->width, size->height) <= maxPictureSide;
    if (auto bitmap = fits ? DecodeImage(data) : std::nullopt) {
        _sprite = std::make_shared<Sprite>(std::make_shared<Texture>(std::move(*bitmap)));
    } else {
        PromotDebug::LogError("{}except :not a picture that can be shown", resourceInfo.ToString());
        // This also drops the bytes, so later calls return null at once instead of decoding again.
        Fail();
    }
    return _sprite;
}

std::string PromotResourceInfoLoader::ToString() const {
    return fmt::format("({},{})", resourceInfo.resource_id, EnumName(state));
}

int PromotLoaderList::IndexOf(const PromotResponseBodyResourceInfo& resource) const {
    const auto found = std::ranges::find_if(loaders, [&](const PromotLoader& loader) {
        return loader->resourceInfo.resource_id == resource.resource_id;
    });
    return found == loaders.end() ? -1 : static_cast<int>(found - loaders.begin());
}

void PromotLoaderList::AddWithCheck(const PromotLoader& loader) {
    if (!Contains(loader)) loaders.push_back(loader);
}

// Goes by identifier, so the loader removed may be another object for the same resource.
bool PromotLoaderList::RemoveWithCheck(const PromotLoader& loader) {
    const int index = IndexOf(loader->resourceInfo);
    if (index >= 0) loaders.erase(loaders.begin() + index);
    return index >= 0;
}

// The result points into the vector. A later call that adds a type can move the elements, so do
// not hold on to it.
PromotLoaderList& PromotResourceInfoLoaderArray::GetLoaders(
    std::vector<PromotResourceInfoLoaderArray>& arrays, PromotResourceType type) {
    for (PromotResourceInfoLoaderArray& array : arrays) {
        if (array.resourceType == type) return array;
    }
    return arrays.emplace_back(PromotResourceInfoLoaderArray{{}, type});
}

}  // namespace kerbside
