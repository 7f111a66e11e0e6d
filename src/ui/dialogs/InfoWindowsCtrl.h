#pragma once

#include <string>

#include "engine/base/Resources.h"
#include "engine/scene/Component.h"

namespace kerbside {

class RewardWatchAdButton;
class Sprite;
class Text;

/// A modal dialog that answers by sending a method's name to an object, and then closes.
class InfoWindowsCtrl : public Component {
public:
    static constexpr const char* notAdCheckinternet =
        "No Ad Available PLEASE CHECK YOUR INTERNET CONNECTION.";

    /// The dialog opened last.
    static inline Ref<InfoWindowsCtrl> sington;

    Ref<Text> info;
    Ref<Transform> body;
    Ref<SceneObject> ok, yes, no, Buy, watchADs, close;
    Ref<Text> price;
    Ref<RewardWatchAdButton> watchADsToUnlock;
    Asset<Sprite> WatchADUnlockLevelSprite;

    static void Describe(TypeInfo<InfoWindowsCtrl>& type);

    /// Replaces the open dialog by a new one under the object "FWindow"; without that object it
    /// logs an error and gives none. With `canWatchADs` it offers a purchase (`yesFunction`) and an
    /// advertisement (`yesFunction2`), or for `isUnlockLevel` the advertisement alone. Otherwise it
    /// is a tip or a question. An empty name is not sent.
    static Ref<InfoWindowsCtrl> AddInfo(Ref<SceneObject> target, const std::string& info,
                                        const std::string& yesFunction = {}, bool isTip = true,
                                        const std::string& nofunction = {},
                                        bool canWatchADs = false, float price = 0,
                                        const std::string& yesFunction2 = {},
                                        bool isUnlockLevel = false);
    static void ClearInfo();

    void OnYes() { Answer(messFunction); }
    void OnNo() { Answer(noFunction); }
    /// Closes without an answer.
    void DestroyInfo();

    void OnStart() override;

private:
    void LayOut(bool isTip, bool canWatchADs, bool isUnlockLevel);
    void OnClickWatchVideo(RewardWatchAdButton& target);
    void SuccessFullyUnlock() { Answer(messFunction2); }
    void Answer(const std::string& method);

    Ref<SceneObject> messTarget;
    std::string messFunction;
    std::string messFunction2;
    std::string noFunction;
};

}  // namespace kerbside
