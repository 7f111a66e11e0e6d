#pragma once

#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "ui/panels/WidgetPushData.h"

namespace kerbside {

class Button;

/// One click puts the whole panel stack aside and the next brings it back, even in another scene.
class WidgetPopAndCacheButton : public Component {
public:
    Ref<Button> button;  ///< By default the object's own.

    static void Describe(TypeInfo<WidgetPopAndCacheButton>& type);

    static int cacheWidgetCount() { return static_cast<int>(cacheWidgets->size()); }
    /// Pops every panel, and remembers how to push it again.
    static void CacheWidgets();
    /// Whether panels are put aside and none is open. `pushCache` brings them back in any case.
    static bool CheckPushCacheWidgets(bool pushCache);
    static void PushCacheWidgets();

    void OnButtonClick();

    void OnStart() override;

private:
    /// The bottom panel first.
    static inline RunLocal<std::vector<Zolvi::Widget::WidgetPushData>> cacheWidgets;
};

}  // namespace kerbside
