#pragma once

#include "engine/content/Template.h"

namespace kerbside {

/// Opens the exit dialog on the back key, unless a scene is loading or a promotion is showing.
class CheckExitGame : public Component {
public:
    bool showAdaBeforeDialog = true;
    Template exitGamePrefab;

    static void Describe(TypeInfo<CheckExitGame>& type);

    void OnFrame() override;

private:
    bool MayOpen() const;

    Ref<SceneObject> exitGameInstance;
};

}  // namespace kerbside
