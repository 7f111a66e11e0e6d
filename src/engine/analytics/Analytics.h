#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Task.h"

namespace kerbside {

/// Takes note of what players do. A provider implements this; all of it runs on the main thread.
class Analytics {
public:
    enum class Status { Available, Unavailable };

    struct Parameter {
        std::string name;
        int64_t value = 0;
    };

    /// A name that has a fixed meaning to the provider.
    struct ReservedName {
        std::string constant;
        std::string value;
    };

    static constexpr const char* signUpProperty = "signUpMethod";

    /// The run's provider.
    static Analytics& Current();
    static std::vector<ReservedName> ReservedNames();

    virtual ~Analytics() = default;

    /// Finds out whether the provider has what it needs, and answers on a later frame.
    virtual Task Prepare(std::function<void(Status)> answer) = 0;

    virtual void SetCollecting(bool collecting) = 0;
    virtual void SetUser(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    /// A visit counts once it has lasted `shortest`, and ends after `timeOut` without an event.
    virtual void SetVisitLimits(std::chrono::seconds shortest, std::chrono::seconds timeOut) = 0;

    virtual void Record(const std::string& event, const std::optional<Parameter>& parameter) = 0;
};

}  // namespace kerbside
