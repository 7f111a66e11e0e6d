#include "frontend/unlock/UnlockTypePanel.h"

#include "engine/scene/SceneObject.h"

namespace kerbside {

void UnlockTypePanel::ToggleOjectActive(Ref<SceneObject> obj, bool flag) {
    if (obj && obj->IsActive() != flag) obj->SetActive(flag);
}

}  // namespace kerbside
