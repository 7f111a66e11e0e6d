#pragma once

#include <string>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Sprite;

/// The second step of the rating prompt: a row of stars, and two ways to decline.
class StarHandler : public Component {
public:
    std::string menuAnalyticsName = "rating";
    Ref<SceneObject> StarRoot;  ///< Each child has a StarButton and an image.
    Asset<Sprite> SelectedSprite;
    Asset<Sprite> UnselectedSprite;

    static void Describe(TypeInfo<StarHandler>& type);

    void StarClicked();
    void NeverClicked();
    void MaybeClicked();
    void LogButtonClickEvent(const std::string& buttonType) const;

    void HoverStar(int id) { ShowUpTo(id, SelectedSprite); }
    void HoverExitStar(int id) { ShowUpTo(id, UnselectedSprite); }

    void OnEnable() override;
    void OnStart() override;

private:
    void ShowUpTo(int id, const Asset<Sprite>& sprite);
};

}  // namespace kerbside
