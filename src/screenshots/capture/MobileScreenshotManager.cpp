/*
 * Runs a capture from the lock on its button to the stored record, and keeps the gallery's list in
 * step with the folder. The whole screen is taken at the end of a frame and chosen cameras are
 * taken at once, but both go through `DealScreenShot` and `TextureToFile` and are then offered to
 * the preview. `inProcess` holds off a second capture meanwhile; it is cleared at once if the
 * preview refuses the record, and otherwise by a later `UnlockScreenshotProcess`. The gallery
 * reads the folder again on every `Show`, while `dataList` carries loaded pictures over from one
 * opening to the next.
 */
#include "screenshots/capture/MobileScreenshotManager.h"

#include "core/TimeManager.h"
#include "engine/base/Log.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"
#include "engine/scene/TypeInfo.h"
#include "engine/ui/Button.h"
#include "screenshots/gallery/MobileScreenshotElement.h"
#include "screenshots/gallery/MobileScreenshotScrollView.h"
#include "screenshots/preview/MobileScreenshotAutoShow.h"
#include "screenshots/preview/MobileScreenshotBrowerButton.h"

namespace kerbside {

void MobileScreenshotManager::Describe(TypeInfo<MobileScreenshotManager>& type) {
    using Self = MobileScreenshotManager;
    type.Field("screenshotAutoShow", &Self::screenshotAutoShow)
        .Field("scrollViewCanvas", &Self::scrollViewCanvas)
        .Field("screenshotLogo", &Self::screenshotLogo)
        .Field("screenshotLogoAlpha", &Self::screenshotLogoAlpha)
        .Field("screenshotLogotAnchor", &Self::screenshotLogotAnchor)
        .Field("addLogo", &Self::addLogo)
        .Field("limitScreenshotSize", &Self::limitScreenshotSize)
        .Field("screenshotTargetSize", &Self::screenshotTargetSize)
        .Field("pictureFormat", &Self::pictureFormat)
        .Property("screenshotFilePathList", &Self::screenshotFilePathList)
        .Property("inProcess", &Self::inProcess)
        .Method("Reset", &Self::Reset)
        .Method("GetMainCameraScreenshot", &Self::GetMainCameraScreenshot)
        .Method("LockScreenshotProcess", &Self::LockScreenshotProcess)
        .Method("UnlockScreenshotProcess", &Self::UnlockScreenshotProcess)
        .Method("Show", &Self::Show)
        .Method("Hide", &Self::Hide)
        .Method("ClearAllScreenshots", &Self::ClearAllScreenshots);
}

// Tries the remembered manager, then one already in the scene, then a new one from the template.
// The result is still null if the template gives no object or the object has no such component.
Ref<MobileScreenshotManager> MobileScreenshotManager::Instance() {
    if (!_instance) _instance = FindComponent<MobileScreenshotManager>();
    if (!_instance) {
        if (const auto made = Instantiate(Template("MobileScreenshotManager"))) {
            _instance = made->GetComponent<MobileScreenshotManager>();
        }
    }
    return _instance;
}

void MobileScreenshotManager::Init() {
    // The flag is set in the same step that tests it, so a second call does nothing. Running the
    // rest twice would take an already fitted size for the wanted one.
    if (std::exchange(initFlag, true)) return;
    scrollViewCanvas->GetObject().SetActive(false);
    if (screenshotAutoShow) screenshotAutoShow->GetObject().SetActive(false);
    // The configured size is kept apart because `FitTargetSize` overwrites `screenshotTargetSize`.
    // Each refit starts from this one, so rounding does not add up over several window changes.
    wantedSize = screenshotTargetSize;
    FitTargetSize();
}

void MobileScreenshotManager::Reset() {
    GetObject().SetName(GetType().name);
}

void MobileScreenshotManager::FitTargetSize() {
    // Stores the current screen size and compares the previous one with it, so the fit is worked
    // out again only after a change. The stored size starts at zero, which lets the first call
    // through.
    if (std::exchange(fittedScreenSize, Screen::Size()) == Screen::Size()) return;
    screenshotTargetSize = TextureUtility::GetFitScreenshotSize(wantedSize);
}

void MobileScreenshotManager::GetScreenshot(Ref<Button> evt, Callback callback) {
    // An ignored request does not run its callback.
    if (inProcess) return;
    LockScreenshotProcess(evt);
    getScreenshotCallbackAction = std::move(callback);
    // Time stops before the frame ends, so the game does not move on between the request and the
    // preview. If the preview then refuses the record, `CheckAutoShowScreenshotElement` starts
    // time again.
    if (PreviewStopsTime()) TimeManager::SetScale(0);
    StartTask(
        RenderScreenToTexture([this](const SharedScreenshot& data) { GetScreenshotResult(data); }));
}

Task MobileScreenshotManager::RenderScreenToTexture(Callback callback) {
    // Waiting for the end of the frame lets the interface be drawn into the picture.
    co_await EndOfFrame();
    const Asset<Texture> screen = TextureUtility::CreateTexture(PerRun<Display>().Capture());
    // A failed write gives a record with an empty path, and the callback receives that too.
    currnetScreenshotData = TextureToFile(DealScreenShot(screen), GetFullFileName(pictureFormat));
    callback(currnetScreenshotData);
}

void MobileScreenshotManager::GetScreenshotResult(const SharedScreenshot& data) {
    // The preview is asked first, so if it refuses, the lock is already off when the callback runs
    // and a new capture can start from there.
    CheckAutoShowScreenshotElement(data);
    // The callback may start the next capture, and so replace itself.
    if (const Callback callback = getScreenshotCallbackAction) callback(data);
}

SharedScreenshot MobileScreenshotManager::GetScreenshot(Ref<Camera> targetCamera, Ref<Button> evt) {
    // A missing camera gives null before anything is locked, so there is nothing to undo.
    return targetCamera ? GetScreenshot(std::vector{targetCamera}, evt) : nullptr;
}

SharedScreenshot MobileScreenshotManager::GetScreenshot(
    const std::vector<Ref<Camera>>& targetCameraList, Ref<Button> evt) {
    if (inProcess) return nullptr;
    LockScreenshotProcess(evt);
    currnetScreenshotData =
        CaptureCameraScreenshot(targetCameraList, GetFullFileName(pictureFormat));
    // The picture is already taken here, so time is stopped only once the preview has accepted it.
    if (CheckAutoShowScreenshotElement(currnetScreenshotData) && PreviewStopsTime()) {
        TimeManager::SetScale(0);
    }
    return currnetScreenshotData;
}

void MobileScreenshotManager::GetMainCameraScreenshot(Ref<Button> evt) {
    GetScreenshot(Camera::Main(), evt);
}

SharedScreenshot MobileScreenshotManager::CaptureCameraScreenshot(
    const std::vector<Ref<Camera>>& cameraList, const std::string& path) {
    return CaptureCameraScreenshot(cameraList, Screen::Width(), Screen::Height(), path);
}

SharedScreenshot MobileScreenshotManager::CaptureCameraScreenshot(
    const std::vector<Ref<Camera>>& cameraList, int width, int height, const std::string& path) {
    Bitmap view = PerRun<Display>().Capture(cameraList, width, height);
    return TextureToFile(DealScreenShot(TextureUtility::CreateTexture(std::move(view))), path);
}

// The picture is scaled before the logo goes on, so the logo keeps its own pixel size whatever the
// screen's size. With both options off, the source itself is returned.
Asset<Texture> MobileScreenshotManager::DealScreenShot(Asset<Texture> source) {
    if (limitScreenshotSize) {
        // The window may have changed its shape since the scene began.
        FitTargetSize();
        source = TextureUtility::ScaleTexture(*source, screenshotTargetSize);
    }
    if (!addLogo) return source;
    return TextureUtility::CombineTexture(source, screenshotLogo, screenshotLogotAnchor,
                                          screenshotLogoAlpha);
}

// The capture methods test `inProcess` before they call this, because just one button is
// remembered for the unlocking.
void MobileScreenshotManager::LockScreenshotProcess(Ref<Button> evt) {
    screenshotButton = evt;
    if (screenshotButton) screenshotButton->interactable = false;
    inProcess = true;
}

void MobileScreenshotManager::UnlockScreenshotProcess() {
    if (screenshotButton) screenshotButton->interactable = true;
    inProcess = false;
}

// On refusal this undoes what a capture set up, the lock and the stopped time. On acceptance both
// stay as they are, and the lock waits for `UnlockScreenshotProcess`.
bool MobileScreenshotManager::CheckAutoShowScreenshotElement(const SharedScreenshot& data) {
    if (screenshotAutoShow->ShowWithCheck(data)) return true;
    UnlockScreenshotProcess();
    if (PreviewStopsTime()) TimeManager::SetScale(1);
    return false;
}

bool MobileScreenshotManager::PreviewStopsTime() const {
    // Both flags count: a preview that does not open by itself must not leave the game standing
    // still.
    return screenshotAutoShow->enableAutoShow && screenshotAutoShow->setTimeScale;
}

void MobileScreenshotManager::Show(int index) {
    MobileScreenshotBrowerButton::ClearElementCount();
    screenshotFilePathList = LoadScreenshotPaths();
    // Needs the fresh path list from the line before, and must come before `Load`, which is given
    // `dataList`.
    ReconcileRecords();
    scrollViewCanvas->Load(dataList, index);
    scrollViewCanvas->GetObject().SetActive(true);
}

// Rebuilds `dataList` in the order of the paths and reuses the record of a known file, along with
// any picture loaded in it. With records for a and b and the paths c, a, the result is a new
// record for c followed by the old one for a; b is dropped.
void MobileScreenshotManager::ReconcileRecords() {
    const std::vector<SharedScreenshot> known = std::exchange(dataList, {});
    for (const std::string& path : screenshotFilePathList) {
        const auto record = std::ranges::find(known, path, &ScreenshotData::path);
        dataList.push_back(record != known.end() ? *record
                                                 : std::make_shared<ScreenshotData>(path));
    }
}

void MobileScreenshotManager::Hide() {
    scrollViewCanvas->GetObject().SetActive(false);
    if (scrollViewCanvas->setTimeScale) TimeManager::SetScale(1);
}

void MobileScreenshotManager::ClearAllScreenshots() {
    // The folder is listed afresh, so files added since the last `Show` go too. A file that has
    // vanished meanwhile counts as no error for `remove`; a real error ends the loop.
    for (const std::string& path : LoadScreenshotPaths()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) {
            Log::Error("Clear Screenshot Error : {}", error.message());
            break;
        }
    }
    // A closed gallery needs no update here, since the next `Show` drops the records whose files
    // are gone.
    if (scrollViewCanvas->GetObject().IsActive()) {
        dataList.clear();
        scrollViewCanvas->Load(dataList, -1);
    }
    MobileScreenshotBrowerButton::ClearElementCount();
}

bool MobileScreenshotManager::CheckPreloadScreenshotFlag(
    const std::vector<Ref<MobileScreenshotElement>>& preloadList, const SharedScreenshot& data) {
    return std::ranges::any_of(preloadList, [&](const Ref<MobileScreenshotElement>& element) {
        // Records are compared by path, so two separate records of one file count as the same.
        // Empty places in the list are skipped.
        return element && ScreenshotData::Equals(element->data, data);
    });
}

}  // namespace kerbside
