#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps both banners off the screen, as for a panel that fills it.
class BannerToggler : public Component {
public:
    bool autoLockBanner = false;    ///< When it is enabled.
    bool autoUnLockBanner = false;  ///< When it is disabled.

    static void Describe(TypeInfo<BannerToggler>& type);

    // The lock is held by `item`, or without one by this object.
    void LockBanner(Ref<SceneObject> item = {});
    void UnLockBanner(Ref<SceneObject> item = {});

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace kerbside
