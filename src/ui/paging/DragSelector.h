#pragma once

#include <vector>

#include "engine/ui/Anchors.h"
#include "engine/ui/PointerHandler.h"
#include "ui/paging/PageSelect.h"

namespace kerbside {

class RectTransform;

/// What the two drag selectors share. The player drags equal pages about or flicks one on, and they
/// then glide to the current page, on game time. Page 0 is where the content stands at creation.
class DragSelector : public PageSelect, public PointerHandler, public DragHandler {
public:
    Ref<RectTransform> rectTransfrom;  ///< The content.
    bool moveX = true;
    bool moveY = false;
    float pageDistance = 1280;
    bool fixLimit = false;           ///< It cannot be dragged beyond the first and last page.
    float moveScale = 3;             ///< Units that it moves for an 800th of the screen's width.
    float moveSpeed = 5;             ///< The share of the way left that it glides in a second.
    float movePageByDragSpeed = 50;  ///< Pixels that a drag's last step must exceed to be a flick.

    bool draging = false;

    static void Describe(TypeInfo<DragSelector>& type);

    void OnCreate() override;
    void OnFrame() override;

    void OnPointerDown(const Pointer&) override { oldPage = nowPage; }
    void OnBeginDrag(const Pointer&) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override;

protected:
    virtual int NearestPage(float pages) const = 0;
    virtual void ClampNowPage() { SetNowPage(nowPage); }
    /// One frame's movement towards the current page.
    virtual void Glide(LayoutAxis /*axis*/, Vec2 target) { StepTowards(target); }

    void StepTowards(Vec2 target);
    /// Those that it pages along, horizontal first.
    std::vector<LayoutAxis> Axes() const;

private:
    Vec2 vec;  ///< The drag's last step, in pixels.
    Vec2 oldAnchoredPosition;
    int oldPage = 0;
};

}  // namespace kerbside
