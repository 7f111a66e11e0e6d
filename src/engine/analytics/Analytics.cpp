/*
 * Makes the journal the run's provider, and pairs each reserved constant's name with the value it
 * holds.
 */
#include "engine/analytics/Analytics.h"

#include "engine/analytics/AnalyticsJournal.h"
#include "engine/base/PerRun.h"

namespace kerbside {

Analytics& Analytics::Current() {
    return PerRun<AnalyticsJournal>();
}

std::vector<Analytics::ReservedName> Analytics::ReservedNames() {
    return {{"Analytics.signUpProperty", signUpProperty}};
}

}  // namespace kerbside
