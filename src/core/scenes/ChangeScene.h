#pragma once

#include <string>

#include "engine/base/PerRun.h"
#include "engine/base/Resources.h"
#include "engine/render/OverlayDrawer.h"

namespace kerbside {

class Texture;

/// Covers the screen, loads a scene, uncovers the screen and destroys itself, all in real time.
class ChangeScene : public OverlayDrawer {
public:
    /// The scene that the last change left.
    static inline RunLocal<std::string> lastSceneName;

    Asset<Texture> image;  ///< What covers the screen.
    float addtime = 5;     ///< Change of opacity a second.
    std::string loadName;

    static void Describe(TypeInfo<ChangeScene>& type);

    /// Does nothing while another change is under way.
    static void StartChange(const std::string& scenename, float caddtime);

    void OnStart() override;
    void OnFrame() override;
    void OnOverlay(Overlay& overlay) override;

private:
    float nowalpha = 0;
    bool isOut = true;  ///< The old scene is still fading out.
    double lastTime = 0;
};

}  // namespace kerbside
