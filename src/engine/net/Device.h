#pragma once

#include <functional>
#include <string>

namespace kerbside {

/// What the services may know about the application and the device that it runs on.
class Device {
public:
    static std::string ProductName();
    static std::string PackageName();
    static std::string Version();

    /// Random, and the same from the first time it is asked for until the save is removed.
    static std::string UniqueId();

    /// Whether another application is installed. A phone's port supplies the check; without one,
    /// nothing is.
    static bool HasApplication(const std::string& package);
    static void SetApplicationCheck(std::function<bool(const std::string&)> check);
};

}  // namespace kerbside
