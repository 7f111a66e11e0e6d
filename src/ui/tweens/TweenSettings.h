#pragma once

#include <string>

#include "engine/math/Colour.h"
#include "engine/tween/Tween.h"

namespace kerbside {

/// What designers set on a scene tween and on a panel tween alike. Times are in seconds.
struct TweenSettings {
    std::string tweenName;
    float showTime = 0.5f;
    float hideTime = 0.5f;
    float showDelayTime = 0;
    float hideDelayTime = 0;
    Ease showEase = Ease::Linear;
    Ease hideEase = Ease::Linear;
    bool useShowAnmation = false;  ///< Eases the show by its curve instead.
    bool useHideAnmation = false;
    Curve showAnimationCurve;
    Curve hideAnimationgCurve;
    bool ignoreTimeScale = true;
    int showLoopTime = 1;  ///< -1 is endless.
    int hideLoopTime = 1;
    LoopType showLoopType = LoopType::Restart;
    LoopType hideLoopType = LoopType::Restart;

    bool autoPlay = false;             ///< Shows itself when it starts.
    bool autoPlayThisID = false;       ///< Shows all tweens of its name when it starts.
    bool isRelated = false;            ///< Moves by the end value, from wherever it is.
    bool isTransfromPosition = false;  ///< Moves the local position, not the anchored one.
    bool isSprite = false;             ///< Colours a sprite renderer, not a graphic.

    bool useTweenOverCall = false;  ///< Plays the following names once a tween is over.
    std::string ShowOverNextIDToPlayer;
    std::string HideOverNextIDToPlayer;
    float ShowOverNextIDToPlayerDelay = 0;
    float HideOverNextIDToPlayerDelay = 0;
    bool showOverIsUseShow = true;  ///< The name that follows a show is shown rather than hidden.
    bool HideOverIsUseShow = true;

    Vec3 showStartPosition, showTargetPosition, hidePosition;
    Vec3 showStartAngle, showTargetAngle, hideAngle;
    Vec3 showStartScale, showTargetScale, hideScale;
    Vec2 showStartSize, showTargetSize, hideSize;
    Colour showStartColor = colours::clear;
    Colour showTargetColor = colours::clear;
    Colour hideColor = colours::clear;

    bool isShow = false;  ///< The last request was to show.
    bool isHide = false;  ///< The last request was to hide.
    bool isTweening = false;
};

}  // namespace kerbside
