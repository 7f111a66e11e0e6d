/*
 * Tells from a graphic's box and the clip and tint it inherits whether it could show, and fits a
 * picture's shape into an area.
 */
#include "engine/ui/Graphic.h"

#include "engine/base/Log.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void Graphic::Describe(TypeInfo<Graphic>& type) {
    type.Field("colour", &Graphic::colour).Field("takesHits", &Graphic::takesHits);
}

void Graphic::OnCreate() {
    if (RectOf(*this).GetComponent<Graphic>() != this) {
        Log::Fault("{} has more than one graphic", Path());
    }
}

bool Graphic::IsOnScreen(const Appearance& appearance) const {
    // Not an intersection, since a text may overflow a rectangle that has no size at all.
    const Rect box = RectOf(*this).ScreenRect();
    const Rect visible = appearance.VisibleArea();
    // An empty box at 5 inside a visible 0 to 10 passes, while a box that only touches an edge
    // fails.
    return glm::all(glm::lessThan(box.min, visible.max)) &&
           glm::all(glm::greaterThan(box.max, visible.min));
}

bool Graphic::CanBeSeen(const Appearance& appearance) const {
    return ToByte(colour.a * appearance.tint.a) > 0 && IsOnScreen(appearance);
}

Rect Graphic::FitInside(const Rect& area, Vec2 picture) {
    // An area of 200 by 100 and a picture of 50 by 50 give ratios of 4 and 2, and the smaller
    // makes the result 100 by 100.
    const Vec2 ratio = area.Size() / glm::max(picture, 1.0f);
    const Vec2 reach = picture * (std::min(ratio.x, ratio.y) / 2);
    return {area.Centre() - reach, area.Centre() + reach};
}

}  // namespace kerbside
