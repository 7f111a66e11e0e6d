#pragma once

namespace kerbside {

enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation,
};

struct PermittedRotations {
    bool portrait = false;
    bool portraitUpsideDown = false;
    bool landscapeLeft = false;
    bool landscapeRight = false;
};

/// Which way up the picture is. A desktop window cannot be turned: its shape decides, and what the
/// game asks for is only logged.
class ScreenRotation {
public:
    static ScreenOrientation OfScreen();
    /// How the device is held, whether or not the picture follows.
    static ScreenOrientation OfDevice() { return OfScreen(); }

    static void Request(ScreenOrientation orientation);
    /// Says where AutoRotation may turn to.
    static void Permit(PermittedRotations rotations);
};

}  // namespace kerbside
