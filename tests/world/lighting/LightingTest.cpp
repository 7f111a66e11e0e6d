/*
 * Checks the switch between day and night and what follows it: the sky, lamps, the running cycle,
 * the turning sky and swapped materials. The player's choice is kept in isDayTime in the user
 * data, which the switch writes and the sky and lamps read. Changing that value directly needs the
 * CheckPointLight notification before the scene follows.
 */
#include "core/NotificationCenter.h"
#include "core/data/Main.h"
#include "engine/base/Time.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "world/lighting/DayAndNightSelect.h"
#include "world/lighting/DayNightCycle.h"
#include "world/lighting/MaterialReplace.h"

namespace kerbside {
namespace {

using DayAndNight = GameTest;

TEST_F(DayAndNight, TheSwitchIgnoresASecondPressWhileItMoves) {
    const auto knob = Spawn(R"(
        components:
          DayAndNightSelect: {}
          UITween: {tweenName: DayTime, tweenType: uiScale})");
    const auto select = knob->GetComponent<DayAndNightSelect>();
    RunFrames();

    select->ToggleDayAndNight();
    // Lets the knob's tween get under way, since the second press is to be ignored only while it
    // moves.
    RunFrames();
    select->ToggleDayAndNight();
    EXPECT_FALSE(Main::Sington()->GetUserData()->isDayTime);

    Run(2s);
    select->ToggleDayAndNight();
    EXPECT_TRUE(Main::Sington()->GetUserData()->isDayTime);
}

TEST_F(DayAndNight, SkyAndLampsFollowThePlayersChoice) {
    Main::Sington()->GetUserData()->isDayTime = false;
    Spawn("{template: Lighting/Level}");
    const auto lamp = Spawn("{components: {Light: {}, NightPointLightChecker: {targetLight: .}}}")
                          ->GetComponent<Light>();
    RunFrames();
    EXPECT_EQ(Atmosphere::CurrentNight(), 1);
    EXPECT_TRUE(lamp->IsEnabled());

    Main::Sington()->GetUserData()->isDayTime = true;
    // No frame runs between the post and the checks, so the sky and the lamp must both change
    // within this call.
    NotificationCenter::DefaultCenter()->PostNotification(lamp, "CheckPointLight");
    EXPECT_EQ(Atmosphere::CurrentNight(), 0);
    EXPECT_FALSE(lamp->IsEnabled());
}

TEST_F(DayAndNight, TheCycleRunsThroughTheNightIntoTheNextDayInBothModes) {
    Spawn("{components: {Atmosphere: {}}}");
    // Both modes must keep the same times: full night at 1.7 s and full day again at 2.9 s.
    for (const bool stepped : {true, false}) {
        const auto cycle = Spawn("{components: {DayNightCycle: {SkyColors: DayCycle/Sky}}}")
                               ->GetComponent<DayNightCycle>();
        cycle->FadeOnTime = stepped;
        Run(1.7s);
        EXPECT_EQ(Atmosphere::CurrentNight(), 1);
        Run(1.2s);
        EXPECT_EQ(Atmosphere::CurrentNight(), 0);
        // Removed before the next round, so that two cycles never drive the one Atmosphere.
        DestroyNow(cycle);
    }
}

TEST_F(DayAndNight, TheSkyTurnsDuringAPauseAndIsLeftAsItWasFound) {
    const auto sky = Resources::Load<Material>("Sky");
    const auto turner = Spawn("{components: {SkyBoxRotation: {skyBoxMaterial: Sky}}}");
    Time::SetScale(0);
    RunFrames();
    const float start = sky->rotation;
    Run(2s);
    // Turns 5 degrees a second although the time scale is 0. DeltaAngle keeps the result right if
    // the rotation wraps past a full turn.
    EXPECT_NEAR(DeltaAngle(start, sky->rotation), 10, 0.1);

    // The material is an asset shared by everything that loads it, so a rotation left behind would
    // outlast the component.
    DestroyNow(turner);
    EXPECT_EQ(sky->rotation, 0);
}

TEST_F(DayAndNight, MaterialsAreSwappedOnlyUnderMatchingParentsAndOnlyInPairs) {
    for (const std::string name : {"Dim", "Bright", "Odd"})
        WriteAsset("materials/" + name + ".yaml", "{}");
    // The day list has two entries and the night list one, so Dim pairs with Bright and Odd has no
    // partner. FirstRow contains the key Row, while Shed is not under such a parent.
    const auto town = Spawn(R"(
        components:
          MaterialReplace: {root: ., parentKeyStr: Row, dayMaterialList: [Dim, Odd],
                            nightMaterialList: [Bright]}
        children:
          - {name: Shed, components: {MeshRenderer: {material: Dim}}}
          - name: FirstRow
            children:
              - {name: House, components: {MeshRenderer: {materials: {a: Dim, b: Odd}}}}
              - {name: Lamp, active: false, components: {Light: {}}})");
    const auto tool = town->GetComponent<MaterialReplace>();
    const auto house = FindObject("House")->GetComponent<MeshRenderer>();
    // The searches collect the renderers and lights that the two Change calls work on, so they
    // have to come first.
    tool->SearchChildrenTargetType();
    tool->SearchChildrenPointLightTargetType();

    tool->ChangeToNight();
    EXPECT_EQ(house->materials["a"]->Name(), "Bright");
    EXPECT_EQ(house->materials["b"]->Name(), "Odd");
    EXPECT_EQ(FindObject("Shed")->GetComponent<MeshRenderer>()->material->Name(), "Dim");
    // The lamp starts inactive. FindObject finds it once night has switched it on and misses it
    // again by day.
    EXPECT_TRUE(FindObject("Lamp"));

    tool->ChangeToDay();
    EXPECT_EQ(house->materials["a"]->Name(), "Dim");
    EXPECT_FALSE(FindObject("Lamp"));
}

}  // namespace
}  // namespace kerbside
