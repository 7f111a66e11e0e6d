#pragma once

namespace kerbside {

class Car;
class ImageSlot;

/// Shows a car's speed and revs. In reverse the revs stop at the level rule's limit.
void ShowOnGauges(const Car& car, float speedScale, ImageSlot& speed, ImageSlot& revs);

}  // namespace kerbside
