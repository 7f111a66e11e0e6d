#pragma once

#include "core/NotificationCenter.h"
#include "core/data/GDECarData.h"
#include "services/hub/SDKComponent.h"

namespace kerbside {

class BuyCarControl;
class CarItemsView;
class Image;
class PaintItemControl;
class RecyclingList;
class Text;
class ThreeStateButton;
class UnlockAllItems_Cars;
class UnlockTypePanel;
class WheelItemControl;

/// The screen between the title and the levels, where the player chooses, buys, upgrades and
/// dresses a vehicle. It does not ask whether the vehicle on show is owned: the scene's tween
/// "CarLock" takes away what makes no sense for a locked one.
class Garage : public SDKComponent {
public:
    static constexpr int highestLevel = 5;  ///< Of upgrades.
    static inline Ref<Garage> garage;

    Ref<UnlockAllItems_Cars> unlockAllCars;  ///< Optional.
    Ref<UnlockTypePanel> unlockPanel;
    Ref<Transform> busSpace;  ///< The parent of the display models.
    // Two sets of bars: speed and handling, each as it is and fully upgraded.
    Ref<Image> speedLevel, speedMaxLevel, handlLevel, handlMaxLevel;
    Ref<Image> speedLevel2, speedMaxLevel2, handlLevel2, handlMaxLevel2;
    Ref<Image> levelImage;
    Ref<Text> upDateNeedMoney;
    Ref<RecyclingList> buyCarScroller, paintScroller, wheelScroller;
    Ref<ThreeStateButton> paintButton, wheelButton, upgredeButton, buyCarButton;
    Ref<BuyCarControl> CarControl;
    Ref<PaintItemControl> paintItemControl;
    Ref<WheelItemControl> wheelControl;

    std::vector<std::shared_ptr<GDECarData>> cars;
    std::vector<Ref<SceneObject>> carShows;  ///< In the order of `cars`.
    int nowCar = 0;                          ///< The one on show; only Play stores it.
    bool isnowPageLock = false;              ///< "CarLock" is shown.

    static void Describe(TypeInfo<Garage>& type);

    GDECarData& GetNowCar() const { return *cars.at(nowCar); }
    // The place in the shown car's list of what it wears; 0 when it is not listed.
    int GetNowPaintNumber() const;
    int GetNowWheelNumber() const;

    /// Brings everything that depends on the shown car up to date.
    void FreashPage();
    void FreshUnlockAllItem();
    void JumpToNowCar();

    // The tabs.
    void BuyCarClick();
    void PaintClick();
    void WheelClick();
    void UpgradeClick();

    // A carousel has come to rest on the entry of that index.
    void BuyCarDragEnd(int i);
    void PaintDragEnd(int i);
    void WheelDragEnd(int i);

    // These put the item of the cell that posted on the car; a locked one only as a preview.
    void ChangeColor(const NotificationCenter::Notification& note);
    void ChangeWheel(const NotificationCenter::Notification& note);
    /// If either is a preview, puts both the last owned paint and the last owned wheel back.
    void CheckCarSurface();

    void BuyCar() { BuyCarYes(); }
    void BuyCarYes();
    void UnlockVehicleSuccess();
    void OnClickUpdate() { UpgradeYes(); }
    void UpgradeYes();
    void OnUpgardeSuccess();
    /// Shows a video, for which nothing is granted.
    void OnFullUpdate();
    /// Opens the level panel, or in free mode starts the city.
    void Play();

    void OnCreate() override;
    void OnStart() override;

private:
    using FittedItem = Saved<std::shared_ptr<GDEItemData>>;

    void ShowLockState();
    void ShowUpgrades();
    void ShowTab(Ref<ThreeStateButton> tab);
    /// Also calls off any glide, which would otherwise choose something after the player has left.
    void CentreCarousels();
    /// None unless one of the two cells nearest the middle shows that item.
    static Ref<CarItemsView> MiddleCell(const RecyclingList& carousel, const GDEItemData& item);
    void Fit(const NotificationCenter::Notification& note, FittedItem& shown, FittedItem& lastOwned,
             std::string_view sound);
    void Post(const std::string& name);
    static void OpenDailyBonusOnceADay();
};

}  // namespace kerbside
