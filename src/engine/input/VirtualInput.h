#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kerbside {

/// The three registries, which know nothing of each other.
enum class Registry { Driving, Joystick, Gesture };

/// One feeder's say in a named axis or button. It counts from `Register` until `Unregister` or its
/// own end, so a control that goes away leaves nothing stuck.
class VirtualAxis {
public:
    void Register(Registry registry, std::string_view axisName);
    /// As a button, it is held while its value is not 0.
    void RegisterButton(Registry registry, std::string_view buttonName);
    void Unregister() { value.reset(); }

    /// Does nothing while it is not registered.
    void Set(float newValue);
    float Get() const { return value ? *value : 0; }

private:
    std::shared_ptr<float> value;
};

/// Named axes and buttons that controls feed and vehicles and cameras read. A name can have several
/// feeders, such as a pedal and the keyboard: the one furthest from 0 wins. An unknown name reads
/// 0, values are not clamped, and an axis and a button of the same name are separate.
class VirtualInput {
public:
    static VirtualInput& Of(Registry registry);

    float Axis(std::string_view name) const;
    bool Button(std::string_view name) const;

    /// An axis that is cut reads 0, whatever its feeders say.
    void SetCut(std::string_view name, bool cut);
    /// What the feeders of an axis say, cut or not.
    float Demand(std::string_view name) const;

    // For callers without a VirtualAxis, which together count as one feeder.
    void SetAxis(std::string_view name, float value);
    void SetButton(std::string_view name, bool held);

private:
    friend class VirtualAxis;

    struct Channel {
        float direct = 0;
        bool cut = false;
        /// Shared with the feeders' VirtualAxis. A feeder that only the channel still holds has
        /// ended; this is read many times a frame, and counting is cheaper than locking.
        std::vector<std::shared_ptr<float>> feeders;

        static bool HasEnded(const std::shared_ptr<float>& feeder);
        std::shared_ptr<float> AddFeeder();
        /// The value of the feeder, or the direct value, furthest from 0.
        float Strongest() const;
    };
    using Channels = std::map<std::string, Channel, std::less<>>;

    static float Read(const Channels& channels, std::string_view name);

    Channels axes;
    Channels buttons;
};

}  // namespace kerbside
