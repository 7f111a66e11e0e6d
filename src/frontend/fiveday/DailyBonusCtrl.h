#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class DayItem;

/// The five-day bonus window, which pays by itself when it is first opened on a day. It shares its
/// record of the last day with the seven-day bonus, so only one of the two pays on any day.
class DailyBonusCtrl : public Component {
public:
    static constexpr const char* lastCellKey = "DailyBouns";
    static constexpr const char* lastDayKey = "NowDay";

    std::vector<Ref<DayItem>> list;
    int days = 5;
    Ref<SceneObject> closeButton;

    static void Describe(TypeInfo<DailyBonusCtrl>& type);

    static bool IsGot();

    void ShowWindow();
    void FreashData();
    void ShowCloseButton();
    void Close();

    void OnStart() override;

private:
    void MarkCollected(int count);
};

}  // namespace kerbside
