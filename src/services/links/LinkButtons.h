#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

// Buttons for menus, each of which opens one page.

namespace kerbside {

class FaceBookButton : public Component, public PointerHandler {
public:
    static void OpenFacebook();
    void OnPointerUp(const Pointer&) override { OpenFacebook(); }
};

class TwitterButton : public Component, public PointerHandler {
public:
    static void OpenTwitter();
    void OnPointerUp(const Pointer&) override { OpenTwitter(); }
};

class RatemeButton : public Component, public PointerHandler {
public:
    static void ShowGameRatePage();
    void OnPointerUp(const Pointer&) override { ShowGameRatePage(); }
};

/// Opens another application's store page when the button on its object is clicked.
class OpenApp : public Component {
public:
    std::string url;

    static void Describe(TypeInfo<OpenApp>& type);

    void OpenApplication();

    void OnStart() override;
};

/// For buttons to bind their clicks to.
class NewSDKShow : public Component {
public:
    static void Describe(TypeInfo<NewSDKShow>& type);

    void showMoreGame();
    void showRateHandle() { RatemeButton::ShowGameRatePage(); }
};

}  // namespace kerbside
