#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/PerRun.h"
#include "engine/scene/Component.h"
#include "screenshots/capture/ScreenshotData.h"
#include "screenshots/capture/TextureUtility.h"

namespace kerbside {

class Button;
class Camera;
class MobileScreenshotAutoShow;
class MobileScreenshotElement;
class MobileScreenshotScrollView;

/// Takes a scene's screenshots, stamps and stores them, offers each to the preview, and opens the
/// gallery. From a capture until its preview has closed, further captures are ignored.
class MobileScreenshotManager : public Component {
public:
    using Callback = std::function<void(const SharedScreenshot&)>;

    Ref<MobileScreenshotAutoShow> screenshotAutoShow;
    Ref<MobileScreenshotScrollView> scrollViewCanvas;
    Asset<Texture> screenshotLogo;
    float screenshotLogoAlpha = 1;
    LogoAnchor screenshotLogotAnchor = LogoAnchor::LowerRight;
    bool addLogo = true;
    bool limitScreenshotSize = true;
    Vec2 screenshotTargetSize{1920, 1080};  ///< `Init` fits it to the screen.
    std::string pictureFormat = "jpg";      ///< Anything but that or nothing means PNG.

    std::vector<std::string> screenshotFilePathList;  ///< As of the gallery's last opening.
    std::vector<SharedScreenshot> dataList;           ///< One for each of those.
    SharedScreenshot currnetScreenshotData = ScreenshotData::Empty();  ///< Of the last capture.

    static void Describe(TypeInfo<MobileScreenshotManager>& type);

    /// The scene's, which is made from its template when there is none.
    static Ref<MobileScreenshotManager> Instance();

    void OnCreate() override { Init(); }
    void Init();
    /// A designer's operation that names the object after its component.
    void Reset();

    // `evt` is a button that stays disabled until the preview closes, or none. A capture that
    // cannot be stored gives an empty record, and one that is ignored gives none.

    /// The whole screen, interface included, at the end of this frame.
    void GetScreenshot(Ref<Button> evt, Callback callback);
    SharedScreenshot GetScreenshot(Ref<Camera> targetCamera, Ref<Button> evt);
    SharedScreenshot GetScreenshot(const std::vector<Ref<Camera>>& targetCameraList,
                                   Ref<Button> evt);
    /// The player's view without the interface.
    void GetMainCameraScreenshot(Ref<Button> evt);

    void LockScreenshotProcess(Ref<Button> evt);
    void UnlockScreenshotProcess();

    // These neither lock nor preview.
    SharedScreenshot CaptureCameraScreenshot(const std::vector<Ref<Camera>>& cameraList,
                                             const std::string& path);
    SharedScreenshot CaptureCameraScreenshot(const std::vector<Ref<Camera>>& cameraList, int width,
                                             int height, const std::string& path);
    /// Scales and stamps.
    Asset<Texture> DealScreenShot(Asset<Texture> source);

    /// Opens the gallery; the newest screenshot is 0.
    void Show(int index);
    void Hide();
    void ClearAllScreenshots();

    static bool CheckPreloadScreenshotFlag(
        const std::vector<Ref<MobileScreenshotElement>>& preloadList, const SharedScreenshot& data);

    /// Writes the whole file, in the format of its extension, or none of it.
    static SharedScreenshot TextureToFile(Asset<Texture> tex, const std::string& path);
    /// A path that is not taken, named after the local time.
    static std::string GetFullFileName(const std::string& formatStr);
    /// Ends with a separator. It is the save's folder when the screenshots' own cannot be used.
    static const std::string& GetScreenshotFolder();
    /// Newest first.
    static std::vector<std::string> LoadScreenshotPaths();
    static std::string FolderSeparatedStr(const std::string& path);
    static std::string RemoveInvlidFileNameChar(std::string filename);

private:
    Task RenderScreenToTexture(Callback callback);
    void GetScreenshotResult(const SharedScreenshot& data);
    /// Returns whether the preview took the record; if not, the game goes on at once.
    bool CheckAutoShowScreenshotElement(const SharedScreenshot& data);
    bool PreviewStopsTime() const;
    void FitTargetSize();
    void ReconcileRecords();

    static inline Ref<MobileScreenshotManager> _instance;
    static inline RunLocal<std::string> targetSaveFolderPath;

    Vec2 wantedSize{};
    Vec2 fittedScreenSize{};
    bool initFlag = false;
    bool inProcess = false;
    Ref<Button> screenshotButton;
    Callback getScreenshotCallbackAction;
};

}  // namespace kerbside
