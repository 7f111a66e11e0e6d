/*
 * Tries on and buys paint, wheels and cars in the garage, and checks its badges, bars and
 * bystanders and what the bus wears in a level afterwards. Tests put prices and ownership into
 * Preferences before the scene loads, then call the handlers of Garage directly. Those that go on
 * to a level call Restart first, so what the bus wears there has come through Preferences.
 */
#include "core/data/GDEUserDataData.h"
#include "core/data/Main.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "frontend/garage/Garage.h"
#include "frontend/garage/GaragePeopleAI.h"
#include "frontend/garage/GarageUnlockCheck.h"
#include "frontend/garage/ItemControls.h"
#include "level/vehicle/PartyBus.h"
#include "support/GameTest.h"

namespace kerbside {

namespace {

class InTheGarage : public GameTest {
protected:
    void Enter() {
        Preferences::SetInt("IsInterstitialOpen", 0);
        LoadScene("Garage");
        Run(200ms);
    }

    static std::string BadgesWith(int coins) {
        Main::Sington()->GetUserData()->money = coins;
        const auto check = FindComponent<GarageUnlockCheck>();
        // Brings the badges in line with the coins just set. The names then come out in the order
        // cars, paint, wheels, upgrade, each followed by a space.
        check->FreshState();
        std::string tabs;
        for (const auto& badge : {check->buyCarAvailable, check->paintUnlockAvailable,
                                  check->tyreUnlockAvailable, check->upgradeAvailable}) {
            if (badge->IsActive()) tabs += badge->GetTransform().Parent()->Name() + " ";
        }
        return tabs;
    }
};

TEST_F(InTheGarage, BadgesMarkWhatThePlayerCanAfford) {
    // One price for each tab, in steps of 10: 9 coins light nothing, 10 only the paint and 40 all
    // four.
    Preferences::SetInt("car1_Paint4_money", 10);
    Preferences::SetInt("car1_Wheel2_money", 20);
    Preferences::SetInt("car1_upDateMoney", 30);
    Preferences::SetInt("car5_money", 40);
    Enter();
    EXPECT_EQ(BadgesWith(9), "");
    EXPECT_EQ(BadgesWith(10), "PaintTab ");
    EXPECT_EQ(BadgesWith(40), "CarsTab PaintTab WheelsTab UpgradeTab ");
    // Level 5 is the highest, so 30 coins no longer light the upgrade tab although the upgrade
    // costs 30.
    Garage::garage->GetNowCar().nowLevel = 5;
    EXPECT_EQ(BadgesWith(30), "PaintTab WheelsTab ");
    // The car now on show is not owned, so its paint, wheels and upgrades get no badge however
    // many coins there are.
    Garage::garage->BuyCarDragEnd(1);
    EXPECT_EQ(BadgesWith(99999), "CarsTab ");
}

TEST_F(InTheGarage, APreviewLeftOnTheCarCanBeBoughtOnTheNextVisitAndIsWornInTheLevel) {
    // The paint is fitted but not owned, as a preview leaves it. PaintClick then has that same
    // paint on offer.
    Preferences::SetString("car1_nowpaint", "car1_Paint3");
    Preferences::SetInt("UserData_money", 99999);
    Enter();
    Garage::garage->PaintClick();
    FindObject("ItemOffer")->SendMessage("OnBuy");
    Garage::garage->Play();

    Restart();
    LoadScene("ingameDay");
    RunFrames(2);
    EXPECT_EQ(FindComponent<PartyBus>()->body->texture->Name(), "CarTex/car1_Paint3");
}

// Settles a carousel on an item of the car on show, as a drag or a tap does.
void Choose(CarouselSource& carousel, void (Garage::*settled)(int), int item) {
    carousel.JumpTo(item);
    // No drag takes place here, so the handler is called directly, with the index that the
    // carousel was given.
    Garage& garage = *Garage::garage;
    (garage.*settled)(item);
}

void BuyWhatIsOnOffer() {
    FindObject("ItemOffer")->SendMessage("OnBuy");
}

std::string Worn(const Asset<Material>& material) {
    return material->texture ? material->texture->Name() : "";
}

TEST_F(InTheGarage, WhatIsBoughtStaysOnTheCarThoughSomethingElseWasTriedOnLast) {
    Preferences::SetInt("UserData_money", 99999);
    Enter();
    Garage& garage = *Garage::garage;
    garage.PaintClick();
    // Items count from 0 and records from 1, so item 1 is car1_Paint2.
    Choose(*garage.paintItemControl, &Garage::PaintDragEnd, 1);
    BuyWhatIsOnOffer();
    garage.WheelClick();
    Choose(*garage.wheelControl, &Garage::WheelDragEnd, 2);
    BuyWhatIsOnOffer();
    Choose(*garage.wheelControl, &Garage::WheelDragEnd, 3);
    // A wheel that is only tried on is stored as the current one too. Play then puts the bought
    // wheel 3 back.
    EXPECT_EQ(Preferences::GetString("car1_nowwheel"), "car1_Wheel4");
    garage.Play();
    EXPECT_EQ(Preferences::GetString("car1_nowpaint"), "car1_Paint2");
    EXPECT_EQ(Preferences::GetString("car1_nowwheel"), "car1_Wheel3");

    Restart();
    LoadScene("ingameDay");
    RunFrames(2);
    const auto bus = FindComponent<PartyBus>();
    EXPECT_EQ(Worn(bus->body), "CarTex/car1_Paint2");
    EXPECT_EQ(Worn(bus->wheel), "CarTex/Wheel3");
}

TEST_F(InTheGarage, ALevelNeverShowsWhatThePlayerDoesNotOwn) {
    // The first two go to car1_nowpaint and car1_temppaint. An owned fitted paint is worn whatever
    // the other says; otherwise lastOwned is worn if it is owned, and paint 1 if it is not.
    struct Case {
        const char* fitted;
        const char* lastOwned;
        const char* worn;
    };
    // Paint 2 is owned, paints 3 and 4 are not.
    for (const auto& [fitted, lastOwned, worn] : {
             Case{"car1_Paint3", "car1_Paint2", "CarTex/car1_Paint2"},
             Case{"car1_Paint3", "car1_Paint4", "CarTex/car1_Paint1"},
             Case{"car1_Paint2", "car1_Paint4", "CarTex/car1_Paint2"},
         }) {
        Preferences::SetInt("car1_Paint2_isunlcok", 1);
        Preferences::SetString("car1_nowpaint", fitted);
        Preferences::SetString("car1_temppaint", lastOwned);
        Preferences::SetString("car1_nowwheel", "car1_Wheel4");
        // Comes after the values are written, so the level starts from this case and not from the
        // one before.
        Restart();
        LoadScene("ingameDay");
        RunFrames(2);
        const auto bus = FindComponent<PartyBus>();
        EXPECT_EQ(Worn(bus->body), worn) << fitted << " over " << lastOwned;
        // Wheel 4 is not owned, so the first wheel takes its place.
        EXPECT_EQ(Worn(bus->wheel), "CarTex/Wheel1") << fitted << " over " << lastOwned;
    }
}

TEST_F(InTheGarage, BarsShowTheUpgradesBoughtAndThoseToCome) {
    Preferences::SetInt("car1_nowLevel", 2);
    Enter();
    const Garage& garage = *Garage::garage;
    const GDECarData& car = garage.GetNowCar();
    // Two upgrades of five give 2 / 5 = 0.4. A full speed bar stands for 70 and a full handling
    // bar for 60, and handlMaxLevel2 shows the value that level 5 will bring, not the present one.
    EXPECT_FLOAT_EQ(garage.levelImage->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(garage.speedLevel->fillAmount * 70, car.speed + 2 * car.speedAdd);
    EXPECT_FLOAT_EQ(garage.handlMaxLevel2->fillAmount * 60, car.handl + 5 * car.handlAdd);
}

TEST_F(InTheGarage, BystandersFaceTheCameraAndHoldOneGestureAtATime) {
    Enter();
    const auto person = FindComponent<GaragePeopleAI>();
    for (int look = 0; look < 4; ++look) {
        Run(2s);
        int held = 0;
        for (const auto& gesture : person->AnimParameters)
            held += person->animator->GetBool(gesture);
        EXPECT_EQ(held, 1);
    }
    Vec3 toCamera = Camera::Main()->GetTransform().Position() - person->GetTransform().Position();
    // Without the height only the heading counts, so a camera above the person does not tilt the
    // expected direction.
    toCamera.y = 0;
    EXPECT_THAT(person->GetTransform().Forward(), IsNear(glm::normalize(toCamera), 0.01f));
}

TEST_F(InTheGarage, TheCarOnShowIsBoughtOnlyWithCoinsEnoughForIt) {
    Enter();
    Garage::garage->BuyCarDragEnd(1);
    const GDECarData& car = Garage::garage->GetNowCar();
    ASSERT_FALSE(car.isunlcok);
    auto& coins = Main::Sington()->GetUserData()->money;

    coins = car.money - 1;
    Garage::garage->BuyCar();
    EXPECT_FALSE(car.isunlcok);
    EXPECT_EQ(coins, car.money - 1);

    // Five coins above the price must leave exactly 5, and both the balance and the ownership must
    // have reached Preferences by the time the call returns.
    coins = car.money + 5;
    Garage::garage->BuyCarYes();
    EXPECT_TRUE(car.isunlcok);
    EXPECT_EQ(Preferences::GetInt("UserData_money"), 5);
    EXPECT_EQ(Preferences::GetInt(car.Key() + "_isunlcok"), 1);
}

}  // namespace

}  // namespace kerbside
