#pragma once

#include <string>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;

/// Fades the screen to black in `ftime` real seconds, does something unseen, waits `keeptime` and
/// fades back. A request made during another fade is dropped.
class FadeEffect : public Component {
public:
    static inline Ref<FadeEffect> single;  ///< The fade under way.
    /// The scene that the last scene-changing fade left.
    static inline RunLocal<std::string> LastSceneName;

    Ref<Image> fader;

    static void Describe(TypeInfo<FadeEffect>& type);

    /// Sends the message `messfun` to `messobj` in the dark, if that still exists.
    static void DoFade(float ftime, Ref<SceneObject> messobj, const std::string& messfun,
                       float keeptime);
    static void DoChangeScene(const std::string& sceneName, float ftime, float keeptime);
    static void BackLastScene(float ftime, float keeptime);

private:
    /// None when a fade is under way.
    static Ref<FadeEffect> Begin(float ftime, float keeptime);
    Task Fade();
    Task FadeTo(float alpha);

    float ftime = 0;
    float keeptime = 0;
    Ref<SceneObject> mobj;
    std::string mfun;
    std::string SceneName;
};

}  // namespace kerbside
