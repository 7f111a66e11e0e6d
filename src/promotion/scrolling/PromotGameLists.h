#pragma once

#include "promotion/scrolling/PromotScrollList.h"

// The scroll lists that get their games from the manager.
namespace kerbside {

/// The promoted games, all at once.
class PromotScrollList_PromotGames : public PromotScrollList {
public:
    void Init() override;
};

/// The makers' further games, a page at a time.
class PromotScrollList_UnPromotGames : public PromotScrollList {
public:
    void Init() override;
    void LoadNextPage() override;

private:
    void RequestMore();
};

}  // namespace kerbside
