/*
 * Turns a scene object's enabling and disabling into banner locks at the service hub. The two
 * flags work apart: with autoLockBanner alone, the lock outlives the disabling until UnLockBanner
 * is called for the same object.
 */
#include "services/banner/BannerToggler.h"

#include "engine/scene/TypeInfo.h"
#include "services/hub/SDKManager.h"

namespace kerbside {

void BannerToggler::Describe(TypeInfo<BannerToggler>& type) {
    type.Field("autoLockBanner", &BannerToggler::autoLockBanner)
        .Field("autoUnLockBanner", &BannerToggler::autoUnLockBanner)
        .Method("LockBanner", &BannerToggler::LockBanner)
        .Method("UnLockBanner", &BannerToggler::UnLockBanner);
}

// A null item falls back to the toggler's own object, which is how OnEnable calls it.
void BannerToggler::LockBanner(Ref<SceneObject> item) {
    SDKManager::LockBanner(item ? *item : GetObject());
}

void BannerToggler::UnLockBanner(Ref<SceneObject> item) {
    SDKManager::UnLockBanner(item ? *item : GetObject());
}

void BannerToggler::OnEnable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::OnDisable() {
    if (autoUnLockBanner) UnLockBanner();
}

}  // namespace kerbside
