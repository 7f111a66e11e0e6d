/*
 * Connects the shared tween logic to the values of real components. Each track function joins an
 * owner, a getter, a setter and three pose fields, and PlayShow, PlayHide and JumpTo work through
 * the result. The getters and setters find their component through cached references, which are
 * filled on first use.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweens/ShowHideTween.h"
#include "ui/tweens/TweenTrack.h"

namespace kerbside {

// The poses must stand in the order of TweenPose, because MakeTrack uses the enum as an index:
// Hidden is 2 and picks hidePosition. They are pointers to this component's fields, so a changed
// setting counts from the next play or jump. Without a RectTransform the owner is empty, and the
// callers stop there.
TweenTrack ShowHideTween::PositionTrack() {
    Ref<Transform> owner = GetTransform();
    if (!isTransfromPosition) owner = GetRectTrandform();
    return MakeTrack(owner, this, &ShowHideTween::GetPositionValue,
                     &ShowHideTween::SetPositionValue,
                     {&showStartPosition, &showTargetPosition, &hidePosition});
}

TweenTrack ShowHideTween::ScaleTrack() {
    return MakeTrack(GetTransform(), this, &ShowHideTween::GetScaleValue,
                     &ShowHideTween::SetScaleValue,
                     {&showStartScale, &showTargetScale, &hideScale});
}

TweenTrack ShowHideTween::RotationTrack() {
    const std::array poses = {&showStartAngle, &showTargetAngle, &hideAngle};
    // Only animate is replaced below; apply and record stay as MakeTrack built them. A plain tween
    // from 350 to 10 degrees would turn through 340 degrees instead of 20.
    TweenTrack track = MakeTrack(GetTransform(), this, &ShowHideTween::GetRotationValue,
                                 &ShowHideTween::SetRotationValue, poses);
    // Angles read back from 0 to 360, so a plain tween of them would often go the long way round.
    track.animate = [this, poses](TweenPose pose, float seconds) {
        return tween::LocalAngles(GetTransform(), *poses[static_cast<size_t>(pose)], seconds);
    };
    return track;
}

TweenTrack ShowHideTween::SizeTrack() {
    return MakeTrack(GetRectTrandform(), this, &ShowHideTween::GetUiRectSizeValue,
                     &ShowHideTween::SetUiRectSizeValue,
                     {&showStartSize, &showTargetSize, &hideSize});
}

TweenTrack ShowHideTween::ColourTrack() {
    // Both branches are converted to Ref<Object> because a conditional needs one common type. The
    // owner is fixed here, but the accessors read isSprite on each call, so changing it during a
    // tween would redirect the colour to the other component.
    const Ref<Object> owner = isSprite ? Ref<Object>(GetSpriteRender()) : Ref<Object>(GetImage());
    return MakeTrack(owner, this, &ShowHideTween::GetColorValue, &ShowHideTween::SetColorValue,
                     {&showStartColor, &showTargetColor, &hideColor});
}

Vec3 ShowHideTween::GetPositionValue() const {
    if (isTransfromPosition) return GetTransform().LocalPosition();
    // The call to GetRectTrandform also fills rectTransform, so the member may be used only after
    // that test. The other accessors of optional components work in the same way.
    return GetRectTrandform() ? rectTransform->AnchoredPosition3D() : Vec3();
}

void ShowHideTween::SetPositionValue(Vec3 position) {
    if (isTransfromPosition) {
        GetTransform().SetLocalPosition(position);
    } else if (GetRectTrandform()) {
        rectTransform->SetAnchoredPosition3D(position);
    }
}

Vec3 ShowHideTween::GetRotationValue() const {
    return GetTransform().LocalAngles();
}

void ShowHideTween::SetRotationValue(Vec3 degrees) {
    GetTransform().SetLocalAngles(degrees);
}

Vec3 ShowHideTween::GetScaleValue() const {
    return GetTransform().LocalScale();
}

void ShowHideTween::SetScaleValue(Vec3 scale) {
    GetTransform().SetLocalScale(scale);
}

Vec2 ShowHideTween::GetUiRectSizeValue() const {
    return GetRectTrandform() ? rectTransform->SizeDelta() : Vec2();
}

void ShowHideTween::SetUiRectSizeValue(Vec2 size) {
    if (GetRectTrandform()) rectTransform->SetSizeDelta(size);
}

Colour ShowHideTween::GetColorValue() const {
    if (isSprite) return GetSpriteRender() ? spriteRenderer->colour : colours::clear;
    return GetImage() ? image->colour : colours::clear;
}

void ShowHideTween::SetColorValue(Colour colour) {
    // The two conditions on isSprite exclude each other, so at most one component is coloured.
    if (isSprite && GetSpriteRender()) spriteRenderer->colour = colour;
    if (!isSprite && GetImage()) image->colour = colour;
}

// A failed lookup is not remembered: while the component is missing, each call searches again, so
// one added later is found. The cache is mutable so that const getters can fill it.
Ref<RectTransform> ShowHideTween::GetRectTrandform() const {
    if (!rectTransform) rectTransform = GetComponent<RectTransform>();
    return rectTransform;
}

Ref<Graphic> ShowHideTween::GetImage() const {
    if (!image) image = GetComponent<Graphic>();
    return image;
}

Ref<SpriteRenderer> ShowHideTween::GetSpriteRender() const {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    return spriteRenderer;
}

}  // namespace kerbside
