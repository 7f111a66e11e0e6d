/*
 * Turns pointer events on a row of stars into an answer to the rating prompt. On start it numbers
 * the stars and points each at itself, so that hovers come back with an ID. Each of the three
 * answers logs its tap first, then does its own work, if it has any, and last ends the prompt
 * through RatemeLevelHandler.
 */
#include "services/rating/StarHandler.h"

#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Image.h"
#include "services/analytics/AnalyticsEvent.h"
#include "services/hub/SDKManager.h"
#include "services/rating/RatemeLevelHandler.h"
#include "services/rating/StarButton.h"

namespace kerbside {

void StarHandler::Describe(TypeInfo<StarHandler>& type) {
    type.Field("menuAnalyticsName", &StarHandler::menuAnalyticsName)
        .Field("StarRoot", &StarHandler::StarRoot)
        .Field("SelectedSprite", &StarHandler::SelectedSprite)
        .Field("UnselectedSprite", &StarHandler::UnselectedSprite)
        .Method("StarClicked", &StarHandler::StarClicked)
        .Method("NeverClicked", &StarHandler::NeverClicked)
        .Method("MaybeClicked", &StarHandler::MaybeClicked)
        .Method("HoverStar", &StarHandler::HoverStar)
        .Method("HoverExitStar", &StarHandler::HoverExitStar);
}

void StarHandler::OnEnable() {
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " display times {0}");
}

void StarHandler::OnStart() {
    int id = 0;
    for (const Ref<StarButton>& star : StarRoot->GetComponentsInChildren<StarButton>()) {
        // Numbers run from 0 in the order the children are returned, and ShowUpTo gets the same
        // list and compares against them.
        star->ID = id++;
        star->Handler = this;
    }
}

// Takes no ID, so whichever star is pressed leads to the same rating page.
void StarHandler::StarClicked() {
    LogButtonClickEvent("ok");
    SDKManager::Instance()->ShowGameRatePage();
    RatemeLevelHandler::Instance()->EndDialog();
}

void StarHandler::NeverClicked() {
    LogButtonClickEvent("never");
    SDKManager::Instance()->DisableRateme();
    RatemeLevelHandler::Instance()->EndDialog();
}

void StarHandler::MaybeClicked() {
    LogButtonClickEvent("maybelater");
    RatemeLevelHandler::Instance()->EndDialog();
}

void StarHandler::LogButtonClickEvent(const std::string& buttonType) const {
    // With the default menu name, "ok" gives "rating ok tap times {0}"; the braces are left for
    // LogEventCount.
    AnalyticsEvent::LogEventCount(menuAnalyticsName + " " + buttonType + " tap times {0}");
}

void StarHandler::ShowUpTo(int id, const Asset<Sprite>& sprite) {
    for (const Ref<StarButton>& star : StarRoot->GetComponentsInChildren<StarButton>()) {
        // Hovering over star 2 gives stars 0, 1 and 2 the selected sprite, and leaving it gives
        // the same three the unselected one. Higher stars aren't touched.
        if (star->ID <= id) star->GetComponent<Image>()->sprite = sprite;
    }
}

}  // namespace kerbside
