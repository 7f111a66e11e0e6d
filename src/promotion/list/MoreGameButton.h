#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "services/hub/MoreGameDialogType.h"

namespace kerbside {

/// Opens the makers' other games or, while there are none, the publisher's page.
class MoreGameButton : public Component, public PointerHandler {
public:
    Ref<SceneObject> promotStateObject;    ///< Shown while there are games.
    Ref<SceneObject> unPromotStateObject;  ///< Shown otherwise, if there is anything to open.
    std::string analyticsKeyWord;
    bool showPublisherPage = false;  ///< Opens that page even when there are games.
    MoreGameDialogType dialogType = MoreGameDialogType::SplashMoreGameList;

    static void Describe(TypeInfo<MoreGameButton>& type);

    static void OpenMoreGames(bool publisherPageFlag, MoreGameDialogType dialogType,
                              const std::string& keyWrod);
    void FreshPromotState();

    void OnStart() override { FreshPromotState(); }
    void OnFrame() override { FreshPromotState(); }
    void OnPointerUp(const Pointer&) override;

private:
    void SetStateObject();

    bool currentPromotFlag = false;
};

}  // namespace kerbside
