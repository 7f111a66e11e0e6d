/*
 * Keeps the chosen control scheme in the preferences and shows it by activating one mark out of a
 * list. The stored number is checked on reading, so a start and a click both end in the same
 * refresh with a usable index.
 */
#include "level/controls/CtrlChoose.h"

#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* schemeKey = "CtrlType";
constexpr int schemeCount = 3;

}  // namespace

void CtrlChoose::Describe(TypeInfo<CtrlChoose>& type) {
    type.Field("yess", &CtrlChoose::yess)
        .Field("nowChoose", &CtrlChoose::nowChoose)
        .Method("Choose1", &CtrlChoose::Choose1)
        .Method("Choose2", &CtrlChoose::Choose2)
        .Method("Choose3", &CtrlChoose::Choose3)
        .Method("Freash", &CtrlChoose::Freash);
}

int CtrlChoose::StoredScheme() {
    const int scheme = Preferences::GetInt(schemeKey);
    // A stored 3 or -1 gives 0, the first scheme.
    return scheme >= 0 && scheme < schemeCount ? scheme : 0;
}

void CtrlChoose::Freash() {
    // The position in the list is the scheme's number, so the order of the marks matters.
    for (int scheme = 0; const Ref<SceneObject>& mark : yess)
        mark->SetActive(scheme++ == nowChoose);
}

void CtrlChoose::OnStart() {
    nowChoose = StoredScheme();
    Freash();
}

void CtrlChoose::Choose(int scheme) {
    // Set before the refresh, which compares each mark with it.
    nowChoose = scheme;
    Preferences::SetInt(schemeKey, scheme);
    Freash();
}

}  // namespace kerbside
