#pragma once

#include <string>

#include "engine/base/Resources.h"
#include "services/ads/RewardButton.h"

namespace kerbside {

class Image;
class Sprite;
class Text;

/// A panel that offers an item for coins or for a video, and answers by sending a method's name.
class WatchAdToUnlockItem : public RewardButton {
public:
    static inline Ref<WatchAdToUnlockItem> sington;

    Ref<Text> itembuyText;
    Ref<Image> buttonimage;  ///< Of the video button.
    Asset<Sprite> noad;
    Asset<Sprite> havead;

    static void Describe(TypeInfo<WatchAdToUnlockItem>& type);

    /// Opens the scene's panel, which must be active. `itemtext` is the price; `info` is not shown.
    static void AddInfo(Ref<SceneObject> target, const std::string& info,
                        const std::string& itemtext, const std::string& buyFunction,
                        const std::string& watchadFunction);
    static void CloseInfo();

    void OnBuy() { Answer(buyFunction); }
    void OnWatchAd();
    void Close();

    void OnFrame() override;
    void OnRewardAdCompleted() override { Answer(watchadFunction); }

private:
    void Answer(const std::string& method);

    Ref<SceneObject> messTarget;
    std::string buyFunction;
    std::string watchadFunction;
};

}  // namespace kerbside
