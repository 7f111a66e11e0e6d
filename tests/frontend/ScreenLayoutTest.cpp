/*
 * Loads whole menu scenes at several screen sizes and checks that the place cards stay clear of
 * the buttons below them and that the garage texts are large enough. SetUp resizes the screen
 * before a test loads its scene, so the layout is made for that size. The helpers then measure
 * what is shown, in screen coordinates for Place and in design units for ExpectReadableTexts.
 */
#include "core/data/GDESceneDataData.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/environments/SceneButton.h"
#include "frontend/garage/Garage.h"
#include "support/GameTest.h"
#include "ui/paging/SelectType1.h"

namespace kerbside {
namespace {

// The sizes at which the menus are designed and the smallest that they must hold at.
class Menus : public GameTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        Screen::Resize(GetParam().x, GetParam().y);
        Preferences::SetInt("IsInterstitialOpen", 0);
        Preferences::SetInt("IsFirstEnter_TodayData", 60);
    }

    static Rect Place(std::string_view path) {
        return RectOf(*FindObject("SceneSelect")->FindChild(path)).ScreenRect();
    }

    /// In units of the design size, at which no text is smaller than 20.
    static void ExpectReadableTexts(std::string_view where) {
        for (const auto& text : FindComponents<Text>()) {
            // Texts on closed tabs are inactive and skipped here, so the check has to be repeated
            // after each tab is opened.
            if (!text->GetObject().IsActiveInHierarchy() || text->text.empty()) continue;
            EXPECT_GE(text->ShownSize(), 20) << where << ": " << text->Path();
        }
    }
};

TEST_P(Menus, NoPlaceCardRunsIntoTheButtonsBelowItOnAnyPage) {
    LoadScene("SceneSelect");
    Run(500ms);
    const auto pages = FindComponent<SelectType1>();
    for (int page = 0; page < 4; ++page) {
        pages->SetNowPage(page);
        // Gives the change of page time to finish before the cards are measured.
        Run(1s);
        for (const auto& card : FindComponents<SceneButton>()) {
            const Rect shown = RectOf(*card).ScreenRect();
            for (const char* below : {"UnlockAll", "Paging", "Next"}) {
                EXPECT_TRUE(shown.Intersection(Place(below)).IsEmpty())
                    << card->data->Key() << " and " << below << " on page " << page;
            }
        }
    }
}

TEST_P(Menus, EveryTabOfTheGarageHasTextLargeEnoughToRead) {
    LoadScene("Garage");
    Run(500ms);
    Garage& garage = *Garage::garage;
    ExpectReadableTexts("vehicles");
    garage.PaintClick();
    ExpectReadableTexts("paint");
    garage.WheelClick();
    ExpectReadableTexts("wheels");
    garage.UpgradeClick();
    Run(500ms);
    ExpectReadableTexts("upgrades");
}

std::string SizeName(const testing::TestParamInfo<glm::ivec2>& size) {
    // Gives names such as 1280x720. GoogleTest accepts only letters, digits and underscores in
    // them, hence the x.
    return fmt::format("{}x{}", size.param.x, size.param.y);
}

// Two tests at three sizes make six runs, with shapes of 16:9, 5:3 and 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, Menus,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{800, 480},
                                         glm::ivec2{1024, 768}),
                         SizeName);

}  // namespace
}  // namespace kerbside
