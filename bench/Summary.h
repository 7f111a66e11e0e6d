#pragma once

#include <map>
#include <string>

#include "Measurement.h"

namespace kerbside {

/// The results of the scenarios that ran, by name, put against what they are to reach. `runs` is
/// how often each scenario ran, keeping its fastest.
void PrintSummary(const std::map<std::string, Result>& results, int runs);

}  // namespace kerbside
