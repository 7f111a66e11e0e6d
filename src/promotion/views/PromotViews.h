#pragma once

#include "promotion/manager/PromotResourceReadyInfo.h"
#include "promotion/views/PromotItem.h"

// The views that differ only in which of the manager's lists they draw from.
namespace kerbside {

class PromotInterstital : public PromotItem {
    bool IsPromotInfoReady(PromotSystemManagers& manager) override;
    PromotGame GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) override;
};

class PromotFullScreenInterstital : public PromotItem {
    bool IsPromotInfoReady(PromotSystemManagers& manager) override;
    PromotGame GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) override;
};

class PromotVideo : public PromotItem {
    bool IsPromotInfoReady(PromotSystemManagers& manager) override;
    PromotGame GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) override;
};

class PromotItem_UnSpecialItem : public PromotItem {
public:
    PromotResourceTypes resourceTypes;  ///< What a game must have ready to be shown here.

    static void Describe(TypeInfo<PromotItem_UnSpecialItem>& type);

private:
    bool IsPromotInfoReady(PromotSystemManagers& manager) override;
    PromotGame GetPromotInfo(PromotSystemManagers& manager, const PromotGame& cullItem) override;

    PromotReadyGroup targetGroup;
};

}  // namespace kerbside
