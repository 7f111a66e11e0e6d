#include "level/mission/ChainEnds.h"

#include "core/NotificationCenter.h"

namespace kerbside {

void NodeStart::OnStart() {
    MissionInit();
    MissionStart();
    // Every other step must have initialised itself before the first of them starts.
    CallAfter("MissionComplete", 0.1f);
}

void SuccessNode::MissionStart() {
    MissionNode::MissionStart();
    NotificationCenter::DefaultCenter()->PostNotification(this, "MissionComplete");
}

}  // namespace kerbside
