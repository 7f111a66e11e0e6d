#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The base of page selectors.
class PageSelect : public Component {
public:
    int nowPage = 0;  ///< From 0. Others may write it.
    int maxPage = 5;  ///< How many pages there are.

    static void Describe(TypeInfo<PageSelect>& type);

    /// Clamps it to the pages that there are.
    void SetNowPage(int targetPage) { nowPage = std::min(std::max(targetPage, 0), maxPage - 1); }
    /// Forwards, or with a negative count backwards.
    void TurnPages(int count) { SetNowPage(nowPage + count); }
    /// The page of a looping selector, wrapped into range.
    int GetClampNowPage() const { return WrapIndex(nowPage, maxPage); }
};

}  // namespace kerbside
