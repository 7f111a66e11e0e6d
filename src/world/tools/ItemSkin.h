#pragma once

#include <string>
#include <vector>

#include "engine/content/Template.h"

namespace kerbside {

/// A row of a skin table: what a prop can look like in one environment.
struct ItemSkinMember {
    std::string skinName;  ///< A designer's note.
    std::vector<Template> skinList;
    float density = 1;  ///< The chance that the prop stays, 0 to 1.

    static void Describe(TypeInfo<ItemSkinMember>& type);

    Template GetNewItem() const;
};

/// A placeholder for a prop whose look depends on the environment. The same component on the
/// template "Skin/TYPE" is the table of those looks.
class ItemSkin : public Component {
public:
    static inline Ref<ItemSkin> loadSkinItem;  ///< The table last loaded.

    std::vector<ItemSkinMember> skinList;  ///< Of a table, by the environment's skin.
    std::string type = "Tree";

    static void Describe(TypeInfo<ItemSkin>& info);

    /// Turns into one of that skin's looks, or is thinned out. It stays as it is when there is no
    /// such table or row, or the row has no looks.
    void ChangeSkin(int index);

    /// Only in the garage does it take on the player's environment by itself.
    void OnStart() override;
};

}  // namespace kerbside
