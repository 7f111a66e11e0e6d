/*
 * Fills a view with one game's texts, pictures, video, buttons and badges. FillInfo binds a loader
 * to each picture and video slot and writes the texts at once. The frame update then polls the
 * loaders, so pictures and video appear when their downloads finish. ClearInfo drops the game and
 * its loaders. The static helpers accept null parts, which lets the filling code pass on whatever
 * the content has set.
 */
#include "promotion/views/PromotDetailFillItem.h"

#include "engine/base/Random.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/store/PromotPlatForm.h"

namespace kerbside {
namespace {

using Self = PromotDetailFillItem;

/// Longer than any label can show; laying out a server's megabyte would stall the frame.
constexpr size_t maxLabelBytes = 200;

}  // namespace

void Self::PromotPlatformTypeFlags::Describe(TypeInfo<PromotPlatformTypeFlags>& type) {
    type.Field("platformType", &PromotPlatformTypeFlags::platformType)
        .Field("platformFlags", &PromotPlatformTypeFlags::platformFlags);
}

// The loader is not registered here, because FillInfo binds it at run time.
void Self::DetailResourceInfo::Describe(TypeInfo<DetailResourceInfo>& type) {
    type.Field("resourceType", &DetailResourceInfo::resourceType);
}

void Self::ImageInfo::Describe(TypeInfo<ImageInfo>& type) {
    type.Base<DetailResourceInfo>().Field("image", &ImageInfo::image);
}

void Self::VideoInfo::Describe(TypeInfo<VideoInfo>& type) {
    type.Base<DetailResourceInfo>().Field("stateChangeEvent", &VideoInfo::stateChangeEvent);
}

void Self::Describe(TypeInfo<Self>& type) {
    type.Field("imageInfos", &Self::imageInfos)
        .Field("videoInfos", &Self::videoInfos)
        .Field("rating_value", &Self::rating_value)
        .Field("gameName", &Self::gameName)
        .Field("rating_ValueText", &Self::rating_ValueText)
        .Field("rating_Count", &Self::rating_Count)
        .Field("install", &Self::install)
        .Field("price", &Self::price)
        .Field("payforDownLoadButtons", &Self::payforDownLoadButtons)
        .Field("freeDownLoadButtons", &Self::freeDownLoadButtons)
        .Field("randomShowItems", &Self::randomShowItems)
        .Field("fresFlags", &Self::fresFlags)
        .Field("platformFlags", &Self::platformFlags)
        .Field("onClickEvent", &Self::onClickEvent)
        .Property("resource_ids", &Self::resource_ids)
        .Method("ReFillInfo", &Self::ReFillInfo)
        .Method("ClearInfo", &Self::ClearInfo)
        .Method("SetRandomShowItems", &Self::SetRandomShowItems)
        .Method("OpenPromotItem", &Self::OpenPromotItem)
        .Method("InvokeClickEvent", &Self::InvokeClickEvent)
        .Method("SendClickPromotEvent", &Self::SendClickPromotEvent)
        .Method("SendDisplayedPromotEvent", &Self::SendDisplayedPromotEvent);
}

// The frame update comes through here, so a loader that stays in the Failed state is asked for
// again on each frame.
bool Self::DetailResourceInfo::CheckInfo() const {
    if (!infoLoader) return false;
    if (infoLoader->state == PromotResourceInfoLoaderState::Failed) {
        if (const auto manager = PromotSystemManagers::Instance())
            manager->StartReLoadFailResourceDatas(infoLoader);
    }
    return infoLoader->state == PromotResourceInfoLoaderState::Success;
}

void Self::ImageInfo::CheckInfo() const {
    if (!image) return;
    // Without a loader the sprite is left alone, which is how a picture outlives ClearInfo. With a
    // loader that is not ready, the sprite is removed and the image hidden.
    if (infoLoader)
        image->sprite = DetailResourceInfo::CheckInfo() ? infoLoader->GetSprite() : nullptr;
    image->SetEnabled(image->sprite != nullptr);
}

void Self::VideoInfo::CheckInfo() {
    const std::string nowVideo = DetailResourceInfo::CheckInfo() ? infoLoader->GetFilePath() : "";
    // The exchange has to come first in the condition: it marks the slot as initialised and lets
    // the first check through even when the path is empty and equals preVideo. Later checks go on
    // only when the path changes.
    if (std::exchange(hasInited, true) && nowVideo == preVideo) return;
    // Stored before the event is raised, so a listener that throws is not called again with the
    // same path on the next frame.
    preVideo = nowVideo;
    // A failing listener is logged here, so the remaining slots and the rest of FillInfo still get
    // their turn.
    try {
        stateChangeEvent.Raise(nowVideo);
    } catch (const std::exception& error) {
        PromotDebug::LogError("Invoke VideoStateChageEvent :{} -> exception :{}", nowVideo,
                              error.what());
    }
}

void Self::FillInfo(const PromotGame& info) {
    // Stored before the check below, so a rejected game still replaces the previous one, while the
    // old texts and loaders stay.
    gameInfo = info;
    // An id or a name is enough; a game is refused when both are empty.
    if (!info || (info->game_id.empty() && info->name.empty())) {
        PromotDebug::LogError("Null Game Info");
        return;
    }
    const Ref<PromotSystemManagers> manager = PromotSystemManagers::Instance();
    for (DetailResourceInfo* slot : Slots()) {
        const auto* resource = info->GetResource(slot->resourceType, false);
        // Assigned even when the result is null, so no slot keeps the previous game's loader.
        slot->infoLoader = manager ? manager->GetResourceLoader(true, resource) : nullptr;
    }
    // A slot left without a loader would go on showing the previous game's picture. This must come
    // before CheckInfos, which hides images that have no sprite.
    for (const ImageInfo& slot : imageInfos) {
        if (slot.image) slot.image->sprite = nullptr;
    }
    // Reads the loaders, so it has to follow their binding.
    UpdateResourceIds();
    CheckInfos();

    // Turns a rating out of five into a fill from 0 to 1: 4.5 gives 0.9, and 7 is held at 1.
    FillInfo(rating_value, static_cast<float>(std::clamp(info->rating_value / 5, 0.0, 1.0)));
    FillInfo(rating_ValueText, info->GetRatingValueShowString());
    FillInfo(gameName, info->name);
    FillInfo(rating_Count, info->GetRatingCountShowString());
    FillInfo(install, info->GetInstallCountShowString());
    FillInfo(price, info->price);
    SetDownLoadButtons(info->IsFreeDownload());
    SetPlatformType(platformFlags, PromotPlatForm::GetTargetPromotPlatform());
    SetRandomShowItems();
}

void Self::ClearInfo() {
    gameInfo = nullptr;
    for (DetailResourceInfo* slot : Slots()) slot->infoLoader = nullptr;
    // A slot that was giving a video path now raises its event with the empty text.
    CheckInfos();
}

// The pointers lead into imageInfos and videoInfos, so they must not be kept once either vector
// may have changed.
std::vector<Self::DetailResourceInfo*> Self::Slots() {
    std::vector<DetailResourceInfo*> slots;
    for (ImageInfo& slot : imageInfos) slots.push_back(&slot);
    for (VideoInfo& slot : videoInfos) slots.push_back(&slot);
    return slots;
}

// Walks the two lists separately because CheckInfo is not virtual: through the base pointers of
// Slots, the image and video steps would be skipped.
void Self::CheckInfos() {
    for (const ImageInfo& slot : imageInfos) slot.CheckInfo();
    for (VideoInfo& slot : videoInfos) slot.CheckInfo();
}

void Self::UpdateResourceIds() {
    resource_ids.clear();
    for (const DetailResourceInfo* slot : Slots()) {
        if (slot->infoLoader) resource_ids.push_back(slot->infoLoader->resourceInfo.resource_id);
    }
}

// Both kinds are hidden first, so a view refilled from a paid game to a free one does not keep its
// old button.
void Self::SetDownLoadButtons(bool isFree) {
    SetActive(payforDownLoadButtons, false);
    SetActive(freeDownLoadButtons, false);
    SetActive(Random::Pick(isFree ? freeDownLoadButtons : payforDownLoadButtons), true);
}

void Self::SetRandomShowItems() {
    SetActive(randomShowItems, false);
    SetActive(Random::Pick(randomShowItems), true);
}

void Self::OpenPromotItem() {
    if (gameInfo) PromotPlatForm::OpenMarketPage(gameInfo->url);
}

void Self::SendClickPromotEvent() {
    if (const auto manager = PromotSystemManagers::Instance()) manager->AddClickEvent(*this);
}

void Self::SendDisplayedPromotEvent(bool checkSendCondition) {
    if (const auto manager = PromotSystemManagers::Instance())
        manager->AddDisplayedEvent(*this, checkSendCondition);
}

RectTransform& Self::rectTransform() const {
    return RectOf(*this);
}

// Switches the whole object, even when given a component; SetEnable switches just the component.
void Self::SetActive(Ref<SceneMember> item, bool flag) {
    if (item) item->GetObject().SetActive(flag);
}

void Self::SetActive(const Objects& items, bool flag) {
    for (const Ref<SceneObject>& item : items) SetActive(item, flag);
}

void Self::SetEnable(Ref<Component> behaviour, bool flag) {
    if (behaviour) behaviour->SetEnabled(flag);
}

void Self::FillInfo(Ref<Text> text, const std::string& info) {
    if (!text) return;
    text->markup = false;
    // The limit counts bytes: of a 250-byte text the first 200 are kept, and a shorter one is
    // unchanged.
    text->text = info.substr(0, maxLabelBytes);
}

void Self::FillInfo(Ref<Image> image, float fillAmount) {
    if (image) image->fillAmount = fillAmount;
}

void Self::SetPlatformType(const std::vector<PromotPlatformTypeFlags>& flags,
                           PromotPlatformType targetType) {
    // Entries for other platforms are switched off as well, so a badge listed under several
    // platforms ends with the state of its last entry.
    for (const auto& [platformType, badges] : flags) SetActive(badges, platformType == targetType);
}

}  // namespace kerbside
