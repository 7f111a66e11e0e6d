#include "engine/ui/Graphic.h"

#include "engine/base/Log.h"
#include "engine/render/Screen.h"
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

Rect Graphic::ShownArea(const Appearance& appearance) const {
    const Rect onScreen = RectOf(*this).ScreenRect().Intersection({{}, Screen::Size()});
    return appearance.clip ? onScreen.Intersection(*appearance.clip) : onScreen;
}

bool Graphic::CanBeSeen(const Appearance& appearance) const {
    // A text may overflow a rectangle that has no size at all.
    const Rect shown = ShownArea(appearance);
    return ToByte(colour.a * appearance.tint.a) > 0 && shown.Width() >= 0 && shown.Height() >= 0;
}

Rect Graphic::FitInside(const Rect& area, Vec2 picture) {
    const Vec2 ratio = area.Size() / glm::max(picture, 1.0f);
    const Vec2 reach = picture * (std::min(ratio.x, ratio.y) / 2);
    return {area.Centre() - reach, area.Centre() + reach};
}

}  // namespace kerbside
