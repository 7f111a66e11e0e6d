/*
 * Every moment that this component reacts to ends in Play, the one place that skips empty names,
 * so an event without a sound never reaches Audio.
 */
#include "core/sound/EventSounds.h"

#include "engine/audio/Audio.h"
#include "engine/scene/TypeInfo.h"

namespace kerbside {

void EventSounds::Describe(TypeInfo<EventSounds>& type) {
    type.Field("onShow", &EventSounds::onShow)
        .Field("onHide", &EventSounds::onHide)
        .Field("onEnable", &EventSounds::onEnable)
        .Method("Play", &EventSounds::Play)
        .Method("QUNOUIShow", &EventSounds::QUNOUIShow)
        .Method("QUNOUIHide", &EventSounds::QUNOUIHide);
}

void EventSounds::Play(const std::string& group) {
    if (!group.empty()) PerRun<Audio>().Play(group);
}

}  // namespace kerbside
