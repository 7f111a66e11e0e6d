/*
 * Registers the page number, the page count and the calls that turn pages by name; the methods
 * themselves are inline in the header.
 */
#include "ui/paging/PageSelect.h"

#include "engine/scene/TypeInfo.h"

namespace kerbside {

void PageSelect::Describe(TypeInfo<PageSelect>& type) {
    type.Field("nowPage", &PageSelect::nowPage)
        .Field("maxPage", &PageSelect::maxPage)
        .Property("GetClampNowPage", &PageSelect::GetClampNowPage)
        .Method("SetNowPage", &PageSelect::SetNowPage)
        .Method("TurnPages", &PageSelect::TurnPages);
}

}  // namespace kerbside
