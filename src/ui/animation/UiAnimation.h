#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Sprite;

/// Plays a series of sprites on the object's image, in real time while the game is paused.
class UiAnimation : public Component {
public:
    /// Shared, so that it can be recognised when it is removed.
    using delegateMovieEvent = std::shared_ptr<std::function<void()>>;

    std::vector<Asset<Sprite>> lSprites;
    float fSep = 0.083f;  ///< Seconds a frame, rounded up to whole frames of the game.
    bool aotoPlay = true;
    int loop = 9999;  ///< Passes after the first.
    bool hideWhenStop = true;
    std::function<void()> finishAction;  ///< At every stop. It must look after its own captures.

    bool doPlay = false;

    static void Describe(TypeInfo<UiAnimation>& type);

    /// Goes on from the current frame, or begins again after a finished run.
    void StartPlay();
    void Puase() { doPlay = false; }
    void StopPlay();
    void PlayOnce(std::function<void()> backAction, bool finishShow);
    /// With `autoDestory` the object is destroyed after the time of one pass.
    void PlayOnce(bool autoDestory = true);
    /// Shows a frame and runs its actions. One past the last frame loops or stops.
    void Play(int iFrame);

    void RegistMovieEvent(int frame, delegateMovieEvent delEvent);
    void UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent);
    void SortSprite();
    /// Sends a message to the object after real seconds.
    void InvokeRealTime(const std::string& functionName, float delay);

    int FrameCount() const { return static_cast<int>(lSprites.size()); }
    /// How far the pass has come, from 0 to 1.
    float process() const;
    float showerWidth() const;
    float showerHeight() const;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void PlayFrom(int frame);
    Task SendLater(std::string method, float delay);

    Ref<Image> shower;
    int _loop = 0;  ///< Passes left.
    int curFrame = 0;
    float fDelta = 0;
    std::map<int, std::vector<delegateMovieEvent>> dMovieEvents;
};

}  // namespace kerbside
