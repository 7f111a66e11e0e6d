#pragma once

#include <vector>

#include "engine/math/Colour.h"
#include "engine/scene/Component.h"
#include "screenshots/capture/ScreenshotData.h"

namespace kerbside {

class Button;
class MobileScreenshotElement;
class RectTransform;
class ScrollView;
class Text;

/// The gallery: an endless strip of pages that the player steps through or drags, on real time.
///
/// A page is any integer. Its record and its element are that number wrapped into the list and into
/// a small pool, whose elements move to the strip's other end as they leave the view.
class MobileScreenshotScrollView : public Component {
public:
    bool setTimeScale = true;     ///< Game time stands still while it is open.
    int preLoadCountInSidee = 1;  ///< Elements on each side of the shown page.
    int preLoadDataLimit = -1;    ///< Pictures kept loaded around the shown page; -1 is all.
    bool loop = true;             ///< Without it the buttons, but not drags, stop at the ends.
    int loopClampCount = 5;       ///< Laps after which the strip is put back, unseen.
    float pagesOffset = 10;       ///< The gap between pages.
    float pageMoveDuration = 1;   ///< Seconds, however far it is.
    float rotationSpeed = 0;      ///< Of the loading flag, in degrees a second.
    Colour elementEmptyColor{0.5f, 0.5f, 0.5f, 1};

    Ref<MobileScreenshotElement> elementPrefab;  ///< A child of the strip.
    Ref<RectTransform> pageRoot;                 ///< The strip.
    Ref<ScrollView> pageScrollRect;              ///< Moves the strip during a drag.
    Ref<RectTransform> showPosition;
    Ref<Transform> loadingFlag;
    Ref<Button> leftButton;
    Ref<Button> rightButton;
    Ref<SceneObject> emptyListTip;
    Ref<Text> pageIndexText;

    std::vector<SharedScreenshot> dataList;  ///< Newest first.
    std::vector<Ref<MobileScreenshotElement>> screenshotElementList;

    static void Describe(TypeInfo<MobileScreenshotScrollView>& type);

    void OnFrame() override;
    void Reset();

    /// A negative index stays on the current page.
    void Load(std::vector<SharedScreenshot> list, int showIndex);
    /// Settles the limits, and makes the pool unless there is one.
    void Init();
    void LoadAllSprites();

    void PageStep(int step) { PageStep(step, false); }
    void PageStep(int step, bool withoutTween);
    void ShowPageElement(int targetIndex, bool withoutTween);

    void OnBeginDrag();
    void OnDrag() {}
    void OnEndDrag();

    /// The page nearest to the middle. Setting it jumps there.
    int CurrentDataIndex() const { return CaculatePageIndex(PagePosition()); }
    void SetCurrentDataIndex(int page);
    /// The page that the strip glides to.
    int TargetDataIndex() const { return CaculatePageIndex(targetPagePosition); }
    void SetTargetDataIndex(int page);

    float pageDistance() const;
    /// How far from the middle the outermost elements rest.
    float LimitPosition() const;
    float PagePosition() const;
    void SetPagePosition(float x);
    /// Half way between two pages counts for the one nearer to page 0.
    int CaculatePageIndex(float position) const;

    /// None before the pool is made.
    Ref<MobileScreenshotElement> Element(int index) const;
    /// The empty record when there are no screenshots.
    const SharedScreenshot& Data(int index) const;
    Ref<MobileScreenshotElement> currentElement() const { return Element(CurrentDataIndex()); }
    const SharedScreenshot& currentData() const { return Data(CurrentDataIndex()); }
    static int RepeatIndex(int index, int count) { return WrapIndex(index, count); }

    /// Where the element's record is in the list, or -1.
    int DataIndex(Ref<MobileScreenshotElement> elemet) const;
    int DataIndex(int screenshotElementIndex) const;

    /// Whether a record keeps its picture while that page is shown.
    bool InPreLoadRange(int index, int showedIndex) const;

private:
    int Count() const { return static_cast<int>(dataList.size()); }
    bool CanKeepAllPictures() const;
    /// Returns the number that the page has afterwards.
    int UnwindLaps(int page);

    void FreshPagePosition();
    void RecycleElements();
    void FreshLoadingFlag();
    void FreshElementDatas(int targetIndex);
    void FreshIndexTextInfo(int index);

    float targetPagePosition = 0;
    float pageMoveSpeed = 800;
    bool onDraging = false;
};

}  // namespace kerbside
