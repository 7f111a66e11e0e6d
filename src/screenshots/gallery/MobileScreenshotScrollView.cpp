#include "screenshots/gallery/MobileScreenshotScrollView.h"

#include <fmt/core.h>

#include "core/TimeManager.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screenshots/gallery/MobileScreenshotElement.h"

namespace kerbside {
namespace {

constexpr int noLimit = -1;
constexpr float recycleSlack = 0.25f;  ///< Pages.

/// With as many digits as `largest` has.
std::string Padded(int number, int largest) {
    return fmt::format("{:0{}}", number, ToText(largest).size());
}

}  // namespace

void MobileScreenshotScrollView::Describe(TypeInfo<MobileScreenshotScrollView>& type) {
    using Self = MobileScreenshotScrollView;
    type.Field("setTimeScale", &Self::setTimeScale)
        .Field("preLoadCountInSidee", &Self::preLoadCountInSidee)
        .Field("preLoadDataLimit", &Self::preLoadDataLimit)
        .Field("loop", &Self::loop)
        .Field("loopClampCount", &Self::loopClampCount)
        .Field("pagesOffset", &Self::pagesOffset)
        .Field("pageMoveDuration", &Self::pageMoveDuration)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("elementEmptyColor", &Self::elementEmptyColor)
        .Field("elementPrefab", &Self::elementPrefab)
        .Field("pageRoot", &Self::pageRoot)
        .Field("pageScrollRect", &Self::pageScrollRect)
        .Field("showPosition", &Self::showPosition)
        .Field("loadingFlag", &Self::loadingFlag)
        .Field("leftButton", &Self::leftButton)
        .Field("rightButton", &Self::rightButton)
        .Field("emptyListTip", &Self::emptyListTip)
        .Field("pageIndexText", &Self::pageIndexText)
        .Property("CurrentDataIndex", &Self::CurrentDataIndex)
        .Property("PagePosition", &Self::PagePosition)
        .Method("Reset", &Self::Reset)
        .Method("LoadAllSprites", &Self::LoadAllSprites)
        .Method("PageStep", Overload<int>(&Self::PageStep))
        .Method("OnBeginDrag", &Self::OnBeginDrag)
        .Method("OnDrag", &Self::OnDrag)
        .Method("OnEndDrag", &Self::OnEndDrag);
}

void MobileScreenshotScrollView::OnFrame() {
    if (setTimeScale) TimeManager::SetScale(0);
    FreshPagePosition();
}

void MobileScreenshotScrollView::Reset() {
    GetObject().SetName(GetType().name);
}

void MobileScreenshotScrollView::Load(std::vector<SharedScreenshot> list, int showIndex) {
    dataList = std::move(list);
    Init();
    for (const Ref<Button>& button : {leftButton, rightButton}) {
        button->interactable = Count() > 1;
        button->GetObject().SetActive(Count() > 1);
    }
    if (emptyListTip) emptyListTip->SetActive(dataList.empty());
    if (showIndex >= 0) SetCurrentDataIndex(showIndex);

    for (const Ref<MobileScreenshotElement>& element : screenshotElementList) {
        element->data = nullptr;
        element->Clear();
    }
    // Otherwise most would be released again at once, so each waits for its page.
    if (CanKeepAllPictures()) LoadAllSprites();
    ShowPageElement(dataList.empty() ? -1 : RepeatIndex(CurrentDataIndex(), Count()), true);
}

void MobileScreenshotScrollView::Init() {
    if (preLoadDataLimit != noLimit) {
        preLoadCountInSidee = std::min(preLoadCountInSidee, (preLoadDataLimit - 1) / 2);
        preLoadDataLimit = preLoadDataLimit / 2 * 2 + 1;
    }
    if (!screenshotElementList.empty()) return;

    elementPrefab->GetObject().SetActive(false);
    const int poolSize = 2 * preLoadCountInSidee + 1;
    for (int i = 0; i < poolSize; ++i) {
        const auto element =
            Instantiate(elementPrefab, {.parent = elementPrefab->GetTransform().Parent()});
        element->GetObject().SetName("Element_" + Padded(i, poolSize));
        element->GetObject().SetActive(true);
        element->GetTransform().SetLocalPosition({i * pageDistance(), 0, 0});
        element->emptyColor = elementEmptyColor;
        screenshotElementList.push_back(element);
    }
}

void MobileScreenshotScrollView::LoadAllSprites() {
    for (const SharedScreenshot& data : dataList) data->Load();
}

void MobileScreenshotScrollView::PageStep(int step, bool withoutTween) {
    ShowPageElement(TargetDataIndex() + step, withoutTween);
}

void MobileScreenshotScrollView::ShowPageElement(int targetIndex, bool withoutTween) {
    const int page = UnwindLaps(targetIndex);
    if (!loop && Count() > 1) {
        leftButton->interactable = page != 0;
        rightButton->interactable = page < Count() - 1;
    }
    if (withoutTween) {
        SetCurrentDataIndex(page);
    } else {
        SetTargetDataIndex(page);
    }
    FreshIndexTextInfo(page);
}

int MobileScreenshotScrollView::UnwindLaps(int page) {
    const int laps = Count() * loopClampCount;
    if (Count() <= 1 || std::abs(page) <= laps) return page;

    const int pages = page < 0 ? -laps : laps;
    SetPagePosition(PagePosition() + pages * pageDistance());
    return page - pages;
}

void MobileScreenshotScrollView::OnBeginDrag() {
    onDraging = true;
    SetTargetDataIndex(CurrentDataIndex());
}

void MobileScreenshotScrollView::OnEndDrag() {
    onDraging = false;
    SetTargetDataIndex(CurrentDataIndex());
    FreshIndexTextInfo(CurrentDataIndex());
}

void MobileScreenshotScrollView::SetCurrentDataIndex(int page) {
    SetTargetDataIndex(page);
    SetPagePosition(targetPagePosition);
}

void MobileScreenshotScrollView::SetTargetDataIndex(int page) {
    targetPagePosition = -page * pageDistance();
    pageMoveSpeed = std::abs(targetPagePosition - PagePosition()) / pageMoveDuration;
}

float MobileScreenshotScrollView::pageDistance() const {
    return elementPrefab->Width() + pagesOffset;
}

float MobileScreenshotScrollView::LimitPosition() const {
    return pageDistance() * preLoadCountInSidee;
}

float MobileScreenshotScrollView::PagePosition() const {
    return pageRoot->LocalPosition().x;
}

void MobileScreenshotScrollView::SetPagePosition(float x) {
    Vec3 pageLocalPositionVector = pageRoot->LocalPosition();
    pageLocalPositionVector.x = x;
    pageRoot->SetLocalPosition(pageLocalPositionVector);
}

int MobileScreenshotScrollView::CaculatePageIndex(float position) const {
    const float pages = -position / pageDistance();
    return static_cast<int>(Sign(pages) * std::ceil(std::abs(pages) - 0.5f));
}

Ref<MobileScreenshotElement> MobileScreenshotScrollView::Element(int index) const {
    const int poolSize = static_cast<int>(screenshotElementList.size());
    return poolSize == 0 ? nullptr : screenshotElementList[RepeatIndex(index, poolSize)];
}

const SharedScreenshot& MobileScreenshotScrollView::Data(int index) const {
    return dataList.empty() ? ScreenshotData::Empty() : dataList[RepeatIndex(index, Count())];
}

int MobileScreenshotScrollView::DataIndex(Ref<MobileScreenshotElement> elemet) const {
    for (int index = Count() - 1; elemet && index >= 0; --index) {
        if (ScreenshotData::Equals(dataList[index], elemet->data)) return index;
    }
    return -1;
}

int MobileScreenshotScrollView::DataIndex(int screenshotElementIndex) const {
    return DataIndex(Element(screenshotElementIndex));
}

bool MobileScreenshotScrollView::InPreLoadRange(int index, int showedIndex) const {
    const int ahead = RepeatIndex(index - showedIndex, Count());
    return std::min(ahead, Count() - ahead) <= (preLoadDataLimit - 1) / 2;
}

bool MobileScreenshotScrollView::CanKeepAllPictures() const {
    return preLoadDataLimit == noLimit || Count() <= preLoadDataLimit;
}

void MobileScreenshotScrollView::FreshPagePosition() {
    if (onDraging) {
        FreshIndexTextInfo(CurrentDataIndex());
    } else {
        const float step = pageMoveSpeed * Time::UnscaledDelta();
        SetPagePosition(MoveTowards(PagePosition(), targetPagePosition, step));
    }
    RecycleElements();
    FreshElementDatas(CurrentDataIndex());
    FreshLoadingFlag();
}

void MobileScreenshotScrollView::RecycleElements() {
    const float reach = LimitPosition() + recycleSlack * pageDistance();
    const float poolLength = screenshotElementList.size() * pageDistance();
    for (const Ref<MobileScreenshotElement>& element : screenshotElementList) {
        float x = element->Position();
        while (x + PagePosition() < -reach) x += poolLength;
        while (x + PagePosition() > reach) x -= poolLength;
        element->SetPosition(x);
    }
}

void MobileScreenshotScrollView::FreshLoadingFlag() {
    const Ref<MobileScreenshotElement> element = currentElement();
    const bool waiting =
        !dataList.empty() && element && (!element->image->sprite || !currentData()->sprite);
    loadingFlag->SetLocalScale(Vec3(waiting ? 1 : 0));
    if (waiting) loadingFlag->Rotate({0, 0, rotationSpeed * Time::UnscaledDelta()});
}

void MobileScreenshotScrollView::FreshElementDatas(int targetIndex) {
    for (int offset = -preLoadCountInSidee; offset <= preLoadCountInSidee; ++offset) {
        const int page = targetIndex + offset;
        if (const auto element = Element(page)) element->Load(Data(page));
    }
    if (CanKeepAllPictures()) return;
    for (int index = 0; index < Count(); ++index) {
        if (!InPreLoadRange(index, targetIndex)) dataList[index]->Dispose();
    }
}

void MobileScreenshotScrollView::FreshIndexTextInfo(int index) {
    if (!pageIndexText) return;
    const int number = dataList.empty() ? 0 : RepeatIndex(index, Count()) + 1;
    pageIndexText->text = fmt::format("{} / {}", Padded(number, Count()), Count());
}

}  // namespace kerbside
