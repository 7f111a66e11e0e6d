#pragma once

#include <string>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class CanvasGroup;
class Image;
class RectTransform;
class Sprite;
class Text;

/// A full-screen advertisement. While one is open the application holds everything else still, as
/// if it were in the background, so tweens and tasks are of no use on a card.
class AdCard : public Component {
public:
    float duration = 0;  ///< Real seconds after which it closes by itself; 0 is never.
    Ref<CanvasGroup> group;
    Ref<RectTransform> panel;
    Ref<Text> tip;
    Ref<Image> picture;

    // For a card with a duration.
    Ref<Text> secondsLeft;
    Ref<Image> progressBar;
    Ref<RectTransform> traveller;  ///< Crosses its parent from left to right.

    static void Describe(TypeInfo<AdCard>& type);

    /// The open card, if there is one.
    static Ref<AdCard> Showing() { return showing; }

    void Open(const std::string& words, Asset<Sprite> scenery);
    void Close();
    bool WasWatchedToTheEnd() const { return duration > 0 && age >= duration; }

    /// Plays a frame of this card alone.
    void PlayFrame();

    void OnDisable() override { showing = nullptr; }

private:
    void Pose();

    static inline Ref<AdCard> showing;

    float age = 0;
};

}  // namespace kerbside
