#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Task.h"
#include "promotion/protocol/PromotedGame.h"

namespace kerbside {

class Sprite;

/// The download of one picture or video, which counts only once its digest has been verified.
class PromotResourceInfoLoader {
public:
    using State = PromotResourceInfoLoaderState;

    explicit PromotResourceInfoLoader(PromotResponseBodyResourceInfo resourceInfo)
        : resourceInfo(std::move(resourceInfo)) {}

    State state = State::None;
    PromotResponseBodyResourceInfo resourceInfo;
    double notBefore = 0;  ///< The real time before which it is not fetched again.
    TaskHandle retry;      ///< Runs while it waits for that.

    void ResetInfo(PromotResponseBodyResourceInfo newInfo);
    bool InRequesting() const {
        return state == State::InRequesting || state == State::DelayInRequesting;
    }

    /// The most that a resource of this type may weigh.
    size_t MaxBytes() const;

    /// Empty when the cache lacks the file.
    std::string GetCachesDirFilePath() const;
    /// Succeeds with the cached file, if that is there and sound.
    bool LoadFromCache();
    /// Verifies and caches a download; it ends in Success or Failed.
    void SetData(std::string array);
    static bool CheckMd5(std::string_view bs, const std::string& fileMd5Value);

    /// Null until the download has succeeded. A picture that cannot be decoded fails it.
    Asset<Sprite> GetSprite();
    /// Empty until the download has succeeded, and when the cache could not take it.
    const std::string& GetFilePath() const { return _filePath; }

    std::string ToString() const;

private:
    void Fail();

    std::string data;
    Asset<Sprite> _sprite;
    std::string _filePath;
};

using PromotLoader = std::shared_ptr<PromotResourceInfoLoader>;

/// Loaders, told apart by their resources' identifiers.
class PromotLoaderList {
public:
    /// -1 when there is none.
    int IndexOf(const PromotResponseBodyResourceInfo& resource) const;
    bool Contains(const PromotLoader& loader) const { return IndexOf(loader->resourceInfo) >= 0; }
    void AddWithCheck(const PromotLoader& loader);
    bool RemoveWithCheck(const PromotLoader& loader);

    std::vector<PromotLoader> loaders;
};

/// All loaders of one type.
struct PromotResourceInfoLoaderArray : PromotLoaderList {
    PromotResourceType resourceType;

    /// Adds an empty one for a type that the list lacks.
    static PromotLoaderList& GetLoaders(std::vector<PromotResourceInfoLoaderArray>& arrays,
                                        PromotResourceType type);
};

}  // namespace kerbside
