/*
 * Passes pointer events on to the star's handler, with the star's ID for hovering only, and drops
 * them while no handler is set.
 */
#include "services/rating/StarButton.h"

namespace kerbside {

void StarButton::OnPointerClick(const Pointer&) {
    if (Handler) Handler->StarClicked();
}

void StarButton::OnPointerEnter(const Pointer&) {
    if (Handler) Handler->HoverStar(ID);
}

void StarButton::OnPointerExit(const Pointer&) {
    if (Handler) Handler->HoverExitStar(ID);
}

}  // namespace kerbside
