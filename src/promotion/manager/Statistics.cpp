/*
 * Collects clicks and impressions and sends them to the server in batches, at most one per minimum
 * interval for each kind. Events move from currentIds to inSendingIds when a send starts; success
 * clears them there, and failure moves them back for a later send.
 */
#include "engine/base/Time.h"
#include "promotion/PromotDebug.h"
#include "promotion/manager/PromotSystemManagers.h"
#include "promotion/protocol/ServerConnector.h"
#include "promotion/views/PromotDetailFillItem.h"

namespace kerbside {
namespace {

using Self = PromotSystemManagers;

// Appends, so what the target already holds is kept. The two lists must be different objects.
void MoveAll(PromotEvents& from, PromotEvents& to) {
    to.insert(to.end(), from.begin(), from.end());
    from.clear();
}

}  // namespace

void Self::AddClickEvent(const PromotDetailFillItem& item) {
    AddPromotEvents(clicks.currentIds, item);
    SendClickEventToServer();
}

// Without checkSendCondition the event just waits in currentIds until a later send takes it along.
void Self::AddDisplayedEvent(const PromotDetailFillItem& item, bool checkSendCondition) {
    AddPromotEvents(impressions.currentIds, item);
    if (checkSendCondition) SendDisplayedEventToServer();
}

void Self::AddPromotEvents(PromotEvents& list, const PromotDetailFillItem& item) {
    if (!item.gameInfo) return;
    // An event without resource ids is logged and dropped.
    if (item.resource_ids.empty()) {
        PromotDebug::LogError("{0} -> Null Promot Event Resource Ids of {0}, ",
                              item.gameInfo->name);
    } else {
        list.push_back({item.gameInfo->game_id, item.resource_ids});
    }
}

void Self::SendClickEventToServer() {
    SendPromotEventsToServer(clicks, ServerConnector::SendClickEvenst, "SendClickEvent");
}

void Self::SendDisplayedEventToServer() {
    SendPromotEventsToServer(impressions, ServerConnector::SendDisplayedEvenst,
                             "SendDisplayedEvent");
}

void Self::SendPromotEventsToServer(EventBatch& batch, SendEvents send, const char* name) {
    // Events held back here stay in currentIds. With an interval of 5 and a send at 100, a call at
    // 103 returns because 100 > 98, while one at 105 goes ahead.
    if (batch.preSendTime > Time::Real() - minSendEventOffsetTime) return;
    // Set before the outcome is known, so a failed send has to wait out the interval too.
    batch.preSendTime = Time::Real();
    MoveAll(batch.currentIds, batch.inSendingIds);

    // The batch is captured by reference, so it must outlive the task; the callers pass members of
    // this component.
    const auto onSuccess = [&batch, name](const PromotResponseBodyMessage& reply) {
        batch.inSendingIds.clear();
        PromotDebug::Log("{}Success:{}", name, reply.ToString());
    };
    const auto onFail = [&batch, name](const std::string& text) {
        // Failed events line up behind those gathered in the meantime.
        MoveAll(batch.inSendingIds, batch.currentIds);
        PromotDebug::LogError("{}Fail:{}", name, text);
    };
    StartTask(send(onSuccess, onFail, false, batch.inSendingIds));
}

}  // namespace kerbside
