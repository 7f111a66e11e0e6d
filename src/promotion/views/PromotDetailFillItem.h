#pragma once

#include <string>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "promotion/resources/PromotResourceInfoLoader.h"

namespace kerbside {

class Image;
class RectTransform;
class Text;

/// Puts one promoted game on the screen, and its pictures and video as they arrive. Any of its
/// parts may be left out.
class PromotDetailFillItem : public Component {
public:
    using Objects = std::vector<Ref<SceneObject>>;
    using PromotClickEvent = Event<Ref<Object>>;  ///< Gives the item.
    using VideoStateChangeEvent = Event<std::string>;

    /// Badges that show only on one store's platform.
    struct PromotPlatformTypeFlags {
        PromotPlatformType platformType = PromotPlatformType::Android;
        Objects platformFlags;

        static void Describe(TypeInfo<PromotPlatformTypeFlags>& type);
    };

    /// A place for the game's resource of one type.
    struct DetailResourceInfo {
        PromotResourceType resourceType = PromotResourceType::Icon;
        PromotLoader infoLoader;

        static void Describe(TypeInfo<DetailResourceInfo>& type);
        /// Whether the resource is there. A failed download is asked for again.
        bool CheckInfo() const;
    };

    struct ImageInfo : DetailResourceInfo {
        Ref<Image> image;  ///< Hidden while it has no picture.

        static void Describe(TypeInfo<ImageInfo>& type);
        void CheckInfo() const;
    };

    struct VideoInfo : DetailResourceInfo {
        VideoStateChangeEvent stateChangeEvent;  ///< Gives the file's path, or the empty text.
        std::string preVideo;
        bool hasInited = false;

        static void Describe(TypeInfo<VideoInfo>& type);
        void CheckInfo();
    };

    std::vector<ImageInfo> imageInfos;
    std::vector<VideoInfo> videoInfos;
    Ref<Image> rating_value;  ///< A bar of five stars.
    Ref<Text> gameName;
    Ref<Text> rating_ValueText;
    Ref<Text> rating_Count;
    Ref<Text> install;
    Ref<Text> price;
    // One of the buttons of the right kind shows, and one of the decorations.
    Objects payforDownLoadButtons;
    Objects freeDownLoadButtons;
    Objects randomShowItems;
    Objects fresFlags;
    std::vector<PromotPlatformTypeFlags> platformFlags;
    PromotClickEvent onClickEvent;

    PromotGame gameInfo;
    std::vector<std::string> resource_ids;  ///< Of the resources bound now, pictures first.

    static void Describe(TypeInfo<PromotDetailFillItem>& type);

    void FillInfo(const PromotGame& info);
    void ReFillInfo() { FillInfo(gameInfo); }
    /// Forgets the game, but leaves its texts and pictures standing.
    void ClearInfo();
    void UpdateResourceIds();
    void SetDownLoadButtons(bool isFree);
    void SetRandomShowItems();

    void OpenPromotItem();
    void InvokeClickEvent() { onClickEvent.Raise(this); }
    void SendClickPromotEvent();
    void SendDisplayedPromotEvent(bool checkSendCondition = false);

    RectTransform& rectTransform() const;

    // All of these pass over what is missing.
    static void SetActive(Ref<SceneMember> item, bool flag);
    static void SetActive(const Objects& items, bool flag);
    static void SetEnable(Ref<Component> behaviour, bool flag);
    template <class T>
    static void SetEnable(const std::vector<Ref<T>>& items, bool flag) {
        for (const Ref<T>& item : items) SetEnable(item, flag);
    }
    /// Shows the text as it is, whatever markup it seems to hold.
    static void FillInfo(Ref<Text> text, const std::string& info);
    static void FillInfo(Ref<Image> image, float fillAmount);
    static void SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                                PromotPlatformType targetType);

    void OnFrame() override { CheckInfos(); }

private:
    std::vector<DetailResourceInfo*> Slots();
    void CheckInfos();
};

}  // namespace kerbside
