#pragma once

#include "engine/scene/Component.h"
#include "ui/tweens/TweenSettings.h"

namespace kerbside {

class Graphic;
class RectTransform;
class SpriteRenderer;
struct TweenTrack;
enum class TweenPose;

/// What scene tweens and panel tweens share: one value of the object moves between three poses.
/// As a show or hide begins, the object gets the message "QUNOUIShow" or "QUNOUIHide". Neither
/// stops a tween that is already running; the three jumps do.
class ShowHideTween : public Component, public TweenSettings {
public:
    static void Describe(TypeInfo<ShowHideTween>& type);

    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Jumps to where a show starts.
    virtual void SetShow() = 0;
    /// Jumps to where a show ends.
    virtual void SetTarget() = 0;
    virtual void SetHide() = 0;

    // These play every tween that has this one's name.
    void ShowUIByName() { PlayName(tweenName, true); }
    void HideUIByName() { PlayName(tweenName, false); }
    /// Unless this one is shown already.
    void ShowAllThisName();
    /// Unless this one is hidden already.
    void HideAllThisName();

    // The object's present values. One that the object lacks reads as zero and cannot be set.
    Vec3 GetPositionValue() const;
    Vec3 GetRotationValue() const;
    Vec3 GetScaleValue() const;
    Vec2 GetUiRectSizeValue() const;
    Colour GetColorValue() const;
    void SetPositionValue(Vec3 position);
    void SetRotationValue(Vec3 degrees);
    void SetScaleValue(Vec3 scale);
    void SetUiRectSizeValue(Vec2 size);
    void SetColorValue(Colour colour);

    Ref<RectTransform> GetRectTrandform() const;
    Ref<Graphic> GetImage() const;
    Ref<SpriteRenderer> GetSpriteRender() const;

    void OnCreate() override { isTweening = false; }
    void OnStart() override;

protected:
    /// The value that this tween moves.
    virtual TweenTrack Track() = 0;
    /// Shows or hides all tweens of a name and of this one's class.
    virtual void PlayName(const std::string& name, bool show) = 0;
    /// Runs when a show or hide has played all its loops.
    virtual void TweenOver() = 0;

    TweenTrack PositionTrack();
    TweenTrack ScaleTrack();
    TweenTrack RotationTrack();
    TweenTrack SizeTrack();
    TweenTrack ColourTrack();

    // Both give a handle to nothing when the object lacks the value.
    Tween PlayShow();
    Tween PlayHide(bool fromTarget);
    void JumpTo(TweenPose pose);
    void MarkShown(bool shown);
    /// Plays the name that follows the last request, if there is one.
    void PlayNextTween();

private:
    void After(float seconds, std::function<void()> action);
    Tween Animate(const TweenTrack& track, TweenPose end, float seconds);
    void ShowOverPlayNextTween() { PlayName(ShowOverNextIDToPlayer, showOverIsUseShow); }
    void HideOverPlayNextTween() { PlayName(HideOverNextIDToPlayer, HideOverIsUseShow); }

    mutable Ref<RectTransform> rectTransform;
    mutable Ref<Graphic> image;
    mutable Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace kerbside
