/*
 * Springs the two or three pieces of a padlock from half size back to their rest scale. OnStart
 * records the rest scales, so shake must not run before it.
 */
#include "frontend/unlock/UnlockAnimate.h"

#include "engine/scene/Transform.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"

namespace kerbside {

void UnlockAnimate::Describe(TypeInfo<UnlockAnimate>& type) {
    type.Field("list", &UnlockAnimate::list)
        .Method("shake", &UnlockAnimate::shake)
        .Method("Play1", &UnlockAnimate::Play1)
        .Method("Play2", &UnlockAnimate::Play2)
        .Method("Play3", &UnlockAnimate::Play3);
}

void UnlockAnimate::shake() {
    CallAfter("Play2", 0);
    CallAfter("Play1", 0.1f);
    if (list.size() > 2) CallAfter("Play3", 0);
}

void UnlockAnimate::OnStart() {
    // at() throws if there are fewer than two pieces; only the third is optional.
    s1 = list.at(0)->LocalScale();
    s2 = list.at(1)->LocalScale();
    if (list.size() > 2) s3 = list[2]->LocalScale();
}

void UnlockAnimate::Spring(size_t piece, Vec3 restScale) {
    // Half of the rest scale, not of the current one, so repeated shakes do not shrink the piece.
    list.at(piece)->SetLocalScale(restScale * 0.5f);
    tween::Scale(list[piece], restScale, 0.5f).Eased(Ease::OutElastic);
}

}  // namespace kerbside
