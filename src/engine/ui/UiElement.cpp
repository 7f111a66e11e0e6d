/*
 * Works out the part of the window that a clip, if any, leaves.
 */
#include "engine/ui/UiElement.h"

#include "engine/render/Screen.h"

namespace kerbside {

Rect Appearance::VisibleArea() const {
    const Rect window{{}, Screen::Size()};
    return clip ? window.Intersection(*clip) : window;
}

}  // namespace kerbside
