#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// For trying the five-day window out.
class DailyBonusExample : public Component {
public:
    static void Describe(TypeInfo<DailyBonusExample>& type);

    void OnOpen();
    /// Dates the last bonus today at the first call, and a day earlier at each further one.
    void OneDayLater();

private:
    int d = 0;  ///< Days moved back so far.
};

}  // namespace kerbside
