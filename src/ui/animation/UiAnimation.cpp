/*
 * Steps an image through a list of sprites by adding up frame time until it passes fSep. StartPlay
 * and both forms of PlayOnce go through PlayFrom, which sets doPlay; Play then shows the frame,
 * runs its actions and deals with the end of a pass. The methods share curFrame as the position,
 * doPlay as the gate for clock and display, and _loop as the count of passes still to come. A
 * finished run ends in StopPlay, which calls finishAction.
 */
#include "ui/animation/UiAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/TypeInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SpriteOrder.h"
#include "ui/animation/InterfaceTime.h"

namespace kerbside {

void UiAnimation::Describe(TypeInfo<UiAnimation>& type) {
    type.Field("lSprites", &UiAnimation::lSprites)
        .Field("fSep", &UiAnimation::fSep)
        .Field("aotoPlay", &UiAnimation::aotoPlay)
        .Field("loop", &UiAnimation::loop)
        .Field("hideWhenStop", &UiAnimation::hideWhenStop)
        .Property("doPlay", &UiAnimation::doPlay)
        .Property("process", &UiAnimation::process)
        .Property("FrameCount", &UiAnimation::FrameCount)
        .Property("showerWidth", &UiAnimation::showerWidth)
        .Property("showerHeight", &UiAnimation::showerHeight)
        .Method("StartPlay", &UiAnimation::StartPlay)
        .Method("Puase", &UiAnimation::Puase)
        .Method("StopPlay", &UiAnimation::StopPlay)
        .Method("PlayOnce", Overload<bool>(&UiAnimation::PlayOnce), true)
        .Method("Play", &UiAnimation::Play)
        .Method("SortSprite", &UiAnimation::SortSprite);
}

void UiAnimation::OnCreate() {
    shower = GetComponent<Image>();
    // Play uses up _loop, while loop keeps the number from which it is refilled.
    _loop = loop;
}

void UiAnimation::OnStart() {
    if (aotoPlay) StartPlay();
}

void UiAnimation::OnFrame() {
    if (!doPlay) return;
    fDelta += InterfaceDelta();
    // The sum must exceed fSep and then restarts from zero, without the excess. At 60 frames a
    // second, 0.083 is passed after five frames, at about 0.0833.
    if (fDelta <= fSep) return;
    fDelta = 0;
    Play(++curFrame);
}

void UiAnimation::StartPlay() {
    // OnFrame leaves curFrame equal to FrameCount() when a run finishes, which is how a finished
    // run is told from a paused one.
    PlayFrom(curFrame < FrameCount() ? curFrame : 0);
}

void UiAnimation::PlayOnce(std::function<void()> backAction, bool finishShow) {
    hideWhenStop = !finishShow;
    finishAction = std::move(backAction);
    PlayFrom(0);
}

void UiAnimation::PlayOnce(bool autoDestory) {
    loop = 1;
    PlayFrom(0);
    if (autoDestory) {
        // Ten sprites at 0.083 seconds give a delay of 0.83 seconds.
        tween::DelayedCall(this, fSep * static_cast<float>(FrameCount()),
                           [this] { DestroyNow(GetObject()); });
    }
}

void UiAnimation::PlayFrom(int frame) {
    if (lSprites.empty()) {
        Log::Warning("{} has no sprites to play", Path());
        return;
    }
    // Set before the call to Play, which shows nothing while doPlay is false.
    doPlay = true;
    if (shower) shower->SetEnabled(true);
    Play(frame);
}

void UiAnimation::Play(int iFrame) {
    if (iFrame < 0 || lSprites.empty()) return;
    if (iFrame >= FrameCount()) {
        // With loop at 2, the first two ends take _loop to 1 and 0, and the third stops: three
        // passes. The refill comes before StopPlay, so that a run started by the finish action has
        // its full count.
        if (_loop <= 0) {
            _loop = loop;
            StopPlay();
            return;
        }
        --_loop;
        iFrame = 0;
    }
    if (!doPlay) return;

    curFrame = iFrame;
    if (shower) shower->sprite = lSprites[iFrame];
    if (const auto events = dMovieEvents.find(iFrame); events != dMovieEvents.end()) {
        // Goes through a copy, because an action may add or remove actions for this same frame.
        // The copied shared pointers also keep each action alive until its turn.
        for (const delegateMovieEvent& event : std::vector(events->second)) (*event)();
    }
}

void UiAnimation::StopPlay() {
    // The state and the image are switched off before the action runs, so that a run started by
    // the action is not stopped or hidden again.
    doPlay = false;
    if (hideWhenStop && shower) shower->SetEnabled(false);
    // A copy, because the action may start a run that has another.
    if (const auto action = finishAction) action();
}

void UiAnimation::RegistMovieEvent(int frame, delegateMovieEvent delEvent) {
    dMovieEvents[frame].push_back(std::move(delEvent));
}

void UiAnimation::UnregistMovieEvent(int frame, const delegateMovieEvent& delEvent) {
    std::vector<delegateMovieEvent>& events = dMovieEvents[frame];
    // Compares pointers, so only the same shared object matches, and one call removes one
    // registration of it.
    const auto found = std::ranges::find(events, delEvent);
    if (found != events.end()) events.erase(found);
}

void UiAnimation::SortSprite() {
    SortSpritesByName(lSprites);
}

void UiAnimation::InvokeRealTime(const std::string& functionName, float delay) {
    StartTask(SendLater(functionName, delay));
}

// Takes the name by value, because the coroutine can outlive the string given to InvokeRealTime.
Task UiAnimation::SendLater(std::string method, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    SendMessage(method, {}, Receiver::Required);
}

float UiAnimation::process() const {
    // The last of ten frames gives 0.9, and a finished run gives 1. An empty list is caught first
    // to avoid dividing by zero.
    return lSprites.empty() ? 0 : static_cast<float>(curFrame) / static_cast<float>(FrameCount());
}

float UiAnimation::showerWidth() const {
    return shower ? RectOf(*shower).Size().x : 0;
}

float UiAnimation::showerHeight() const {
    return shower ? RectOf(*shower).Size().y : 0;
}

}  // namespace kerbside
