#include "ui/Register.h"

#include "engine/scene/TypeRegistry.h"
#include "ui/RegisterGeneric.h"
#include "ui/animation/Register.h"
#include "ui/dialogs/InfoWindowsCtrl.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/dialogs/MessageBoxDemo.h"
#include "ui/panels/Register.h"
#include "ui/rewards/Register.h"
#include "ui/tweens/UITween.h"

namespace kerbside {

void RegisterUi(TypeRegistry& types) {
    RegisterGenericUi(types);

    types.Add<InfoWindowsCtrl>();
    types.Add<MessageBox>();
    types.Add<MessageBoxDemo>();
    types.Add<TweenSaver>();
    types.Add<UITween>();
    RegisterPanels(types);
    RegisterRewardEffects(types);
    RegisterUiAnimations(types);
}

}  // namespace kerbside
