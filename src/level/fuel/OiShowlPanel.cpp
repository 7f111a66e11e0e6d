/*
 * Draws the fuel gauge from the state of OilAdder on every frame, and opens the refill dialog on
 * the "OnBuyOil" notice. OilAdder posts that notice when the tank is found empty.
 */
#include "level/fuel/OiShowlPanel.h"

#include "core/NotificationCenter.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/fuel/OilAdder.h"

namespace kerbside {

void OiShowlPanel::Describe(TypeInfo<OiShowlPanel>& type) {
    type.Field("pesentText", &OiShowlPanel::pesentText)
        .Field("pesentImage", &OiShowlPanel::pesentImage)
        .Field("remainText", &OiShowlPanel::remainText)
        .Method("OnBuyOil", &OiShowlPanel::OnBuyOil);
}

void OiShowlPanel::OnStart() {
    NotificationCenter::DefaultCenter()->AddObserver(this, "OnBuyOil");
}

void OiShowlPanel::OnFrame() {
    const Ref<OilAdder> keeper = OilAdder::GetSington();
    OilAdder::SetTime(*remainText, keeper->remainAddoilTime);
    remainText->SetEnabled(!keeper->OilIsFull());
    // The text drops the fraction while the bar keeps it: 49.9 percent reads "49%" and fills 0.499
    // of the image.
    pesentText->text = ToText(static_cast<int>(keeper->OilPesent())) + "%";
    pesentImage->fillAmount = keeper->OilPesent() / 100;
}

void OiShowlPanel::OnBuyOil() {
    tween::DelayedCall(this, 0.1f, [this] {
        // Tested after the delay, so two notices in quick succession open one dialog.
        if (!dialog) dialog = Instantiate(Template("OilAddCanvas"));
    });
}

}  // namespace kerbside
