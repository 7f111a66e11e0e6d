#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Toggle;

/// Puts a developer's switch in the corner of the screen, which shows and hides the meshes of its
/// object and of the active objects below it.
class Wireframe : public Component {
public:
    void OnStart() override;
    void OnFrame() override;

private:
    bool IsShown() const;
    void Show(bool shown);

    Ref<Toggle> toggle;
};

}  // namespace kerbside
