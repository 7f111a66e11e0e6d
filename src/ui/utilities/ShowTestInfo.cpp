/*
 * Counts frames against a real-time deadline and writes the rate to a text each time the deadline
 * passes.
 */
#include "ui/utilities/ShowTestInfo.h"

#include <fmt/core.h>

#include "engine/base/Time.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Text.h"

namespace kerbside {

void ShowTestInfo::Describe(TypeInfo<ShowTestInfo>& type) {
    type.Field("info", &ShowTestInfo::info);
}

void ShowTestInfo::OnStart() {
    m_FpsNextPeriod = Time::Real() + fpsMeasurePeriod;
}

void ShowTestInfo::OnFrame() {
    ++m_FpsAccumulator;
    if (Time::Real() <= m_FpsNextPeriod) return;
    // Dividing by half a second doubles the count: 31 frames show as 62.
    m_CurrentFps = static_cast<int>(m_FpsAccumulator / fpsMeasurePeriod);
    m_FpsAccumulator = 0;
    // The deadline moves on from its old value, so lateness does not add up.
    m_FpsNextPeriod += fpsMeasurePeriod;
    if (info) info->text = fmt::format(display, m_CurrentFps);
}

}  // namespace kerbside
