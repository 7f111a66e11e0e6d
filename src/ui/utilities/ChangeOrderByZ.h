#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Keeps its children in order of depth, so that the nearest is drawn on top.
class ChangeOrderByZ : public Component {
public:
    std::vector<Ref<Transform>> children;  ///< Its own are added shortly after the start.

    static void Describe(TypeInfo<ChangeOrderByZ>& type);

    void OnStart() override { CallAfter("GetChild", 0.1f); }
    void OnFrame() override { FreshSiblingIndex(); }

    void FreshSiblingIndex();
    /// -1 when `a` is nearer, 1 when `b` is, otherwise 0.
    static int ComparentLocalPositionZ(const Transform& a, const Transform& b);

private:
    void GetChild();
};

}  // namespace kerbside
