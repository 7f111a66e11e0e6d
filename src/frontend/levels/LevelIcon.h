#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;

/// One level on the level panel.
class LevelIcon : public Component {
public:
    Ref<Text> levelText;
    Ref<Image> lockimage;
    std::vector<Ref<Image>> stars;  ///< The first `starCount` show.
    Ref<Image> star;                ///< Holds them all.
    int level = 0;
    int starCount = 0;
    bool islock = false;

    static void Describe(TypeInfo<LevelIcon>& type);

    void SetLock() { ShowState(true); }
    void SetUnLock();
    /// Starts the level, unless it is locked.
    void OnClick();

private:
    void ShowState(bool locked);
};

}  // namespace kerbside
