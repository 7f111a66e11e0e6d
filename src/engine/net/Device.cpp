/*
 * Reads the application's details from the current project's settings at each call, keeps a
 * generated identifier in the preferences, and puts questions about other packages to a callback
 * that can be replaced.
 */
#include "engine/net/Device.h"

#include <random>

#include <fmt/core.h>

#include "engine/base/PerRun.h"
#include "engine/scene/Project.h"
#include "engine/storage/Preferences.h"

namespace kerbside {
namespace {

RunLocal<std::function<bool(const std::string&)>> applicationCheck;

std::string Setting(std::string_view name) {
    return Project::Current().settings[name].AsText();
}

}  // namespace

std::string Device::ProductName() {
    return Setting("productName");
}
std::string Device::PackageName() {
    return Setting("packageName");
}
std::string Device::Version() {
    return Setting("version");
}

std::string Device::UniqueId() {
    constexpr std::string_view key = "Device_UniqueId";
    // An empty stored value counts as missing, so a new identifier is drawn only then.
    if (Preferences::GetString(key).empty()) {
        std::random_device random;
        // Padding keeps leading zeros: a draw of 0x2a becomes 0000002a.
        Preferences::SetString(
            key, fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
    }
    return Preferences::GetString(key);
}

bool Device::HasApplication(const std::string& package) {
    // Calling an empty std::function would throw, so it is tested first.
    return *applicationCheck && (*applicationCheck)(package);
}

void Device::SetApplicationCheck(std::function<bool(const std::string&)> check) {
    *applicationCheck = std::move(check);
}

}  // namespace kerbside
