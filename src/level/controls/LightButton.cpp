/*
 * Keeps an on/off state in the preferences and shows it by scaling a mark. Init loads the state
 * and Click flips and stores it, and both then update the mark.
 */
#include "level/controls/LightButton.h"

#include "engine/scene/TypeInfo.h"
#include "engine/storage/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* positionKey = "OpenLight";

}  // namespace

void LightButton::Describe(TypeInfo<LightButton>& type) {
    type.Field("freash", &LightButton::freash)
        .Field("isOpen", &LightButton::isOpen)
        .Field("light", &LightButton::light)
        .Field("light1", &LightButton::light1)
        .Method("Init", &LightButton::Init)
        .Method("Click", &LightButton::Click)
        .Method("Open", &LightButton::Open)
        .Method("Close", &LightButton::Close);
}

void LightButton::Init() {
    // Any stored number but 0 counts as on.
    isOpen = Preferences::GetInt(positionKey) != 0;
    Show();
}

void LightButton::Click() {
    isOpen = !isOpen;
    Preferences::SetInt(positionKey, isOpen ? 1 : 0);
    Show();
}

// Changes the mark alone: isOpen and the stored position stay as they were.
void LightButton::Open() {
    freash->SetLocalScale({1, 1, 1});
}

void LightButton::Close() {
    // A width of 0 makes the mark vanish while its object stays active.
    freash->SetLocalScale({0, 1, 1});
}

}  // namespace kerbside
