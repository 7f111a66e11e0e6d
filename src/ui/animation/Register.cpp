/*
 * Adds the animation components of the interface to the registry that the caller passes in.
 */
#include "ui/animation/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/animation/ButtonScaleTween.h"
#include "ui/animation/ColorAniamtion.h"
#include "ui/animation/FrameImageAnimation.h"
#include "ui/animation/RectAnimations.h"
#include "ui/animation/TextAnimation.h"
#include "ui/animation/UiAnimation.h"

namespace kerbside {

// LoopingTween and RectAnimation are not added, because they are abstract and no object of them
// can exist; a new concrete subclass needs a line of its own.
void RegisterUiAnimations(TypeRegistry& types) {
    types.Add<AnchorPositionAnimation>();
    types.Add<ButtonScaleTween>();
    types.Add<ColorAniamtion>();
    types.Add<FrameImageAnimation>();
    types.Add<RotationAnimation>();
    types.Add<ScaleAnimation>();
    types.Add<TextAnimation>();
    types.Add<UiAnimation>();
}

}  // namespace kerbside
