/*
 * Lets several controls drive one named value without knowing of each other. Registering gives a
 * VirtualAxis a float that it shares with the channel; Set writes to it, and readers pick the
 * strongest when they ask. Writing or registering creates a missing channel, while reading does
 * not.
 */
#include "engine/input/VirtualInput.h"

#include <cmath>

#include "engine/base/PerRun.h"

namespace kerbside {

void VirtualAxis::Register(Registry registry, std::string_view axisName) {
    // Replacing the pointer lets go of any earlier feeder, so one VirtualAxis feeds one channel at
    // a time.
    value = VirtualInput::Of(registry).axes[std::string(axisName)].AddFeeder();
}

void VirtualAxis::RegisterButton(Registry registry, std::string_view buttonName) {
    value = VirtualInput::Of(registry).buttons[std::string(buttonName)].AddFeeder();
}

void VirtualAxis::Set(float newValue) {
    if (value) *value = newValue;
}

VirtualInput& VirtualInput::Of(Registry registry) {
    return PerRun<std::map<Registry, VirtualInput>>()[registry];
}

float VirtualInput::Axis(std::string_view name) const {
    const auto axis = axes.find(name);
    return axis == axes.end() || axis->second.cut ? 0 : axis->second.Strongest();
}

void VirtualInput::SetCut(std::string_view name, bool cut) {
    axes[std::string(name)].cut = cut;
}

float VirtualInput::Demand(std::string_view name) const {
    return Read(axes, name);
}

bool VirtualInput::Button(std::string_view name) const {
    return Read(buttons, name) != 0;
}

void VirtualInput::SetAxis(std::string_view name, float value) {
    axes[std::string(name)].direct = value;
}

void VirtualInput::SetButton(std::string_view name, bool held) {
    buttons[std::string(name)].direct = held ? 1 : 0;
}

bool VirtualInput::Channel::HasEnded(const std::shared_ptr<float>& feeder) {
    return feeder.use_count() == 1;
}

std::shared_ptr<float> VirtualInput::Channel::AddFeeder() {
    // Ended feeders are removed only here; until then Strongest skips them. The returned copy
    // raises the count to 2, which marks the new feeder as live.
    std::erase_if(feeders, HasEnded);
    return feeders.emplace_back(std::make_shared<float>(0));
}

float VirtualInput::Channel::Strongest() const {
    float strongest = direct;
    for (const auto& feeder : feeders) {
        // On a tie the earlier one stays: direct 0.5 with feeders -0.8 and 0.8 gives -0.8.
        if (!HasEnded(feeder) && std::abs(*feeder) > std::abs(strongest)) strongest = *feeder;
    }
    return strongest;
}

float VirtualInput::Read(const Channels& channels, std::string_view name) {
    const auto channel = channels.find(name);
    return channel == channels.end() ? 0 : channel->second.Strongest();
}

}  // namespace kerbside
