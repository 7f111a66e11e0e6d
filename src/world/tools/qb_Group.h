#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

namespace kerbside {

/// A designer's handle on a group of props.
class qb_Group : public Component {
public:
    // Designers' notes, which change nothing in the game.
    std::string groupName;
    bool visible = false;
    bool frozen = false;

    static void Describe(TypeInfo<qb_Group>& type);

    void AddObject(Ref<SceneObject> newObject);

    // Each gives every active `ItemSkin` of the group the skin of that number.
    void Creart0() { ChangeSkins(0); }
    void Creart1() { ChangeSkins(1); }
    void Creart2() { ChangeSkins(2); }
    void Creart3() { ChangeSkins(3); }

    void Hide() { visible = false; }
    void Show() { visible = true; }
    void Freeze() { frozen = true; }
    void UnFreeze() { frozen = false; }
    /// Destroys the group at once.
    void CleanUp() { DestroyNow(GetObject()); }

private:
    void ChangeSkins(int index);
};

}  // namespace kerbside
