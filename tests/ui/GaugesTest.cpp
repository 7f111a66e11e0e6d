/*
 * Checks how two gauges turn numbers into something to look at: one writes a label and fills a
 * picture, the other shows digits as sprites in a row of slots.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/gauges/ImageNumberFont.h"
#include "ui/gauges/ImageSlot1.h"

namespace kerbside {
namespace {

class Gauges : public GameTest {
protected:
    Ref<SceneObject> page = Spawn("template: Workshop/Toolkit/Gauges");
};

TEST_F(Gauges, LabelsRoundOrTruncateAndAMissingMaximumShowsEmpty) {
    const auto gauge = page->GetComponentInChildren<ImageSlot1>();
    // Whole-number mode cuts off the fraction, so -0.5 shows as 0. With the mode off, 12.5 rounds
    // up to 13, and under f1 13.25 becomes 13.3: halves do not go to the even digit.
    gauge->FreshInfo(-0.5f);
    EXPECT_EQ(gauge->text->text, "Load 0/40t");
    gauge->integeter = false;
    gauge->FreshInfo(12.5f);
    EXPECT_EQ(gauge->text->text, "Load 13/40t");
    gauge->FreshInfo(13.25f);
    EXPECT_EQ(gauge->text->text, "Load 13/40t");
    gauge->strFormat = "f1";
    gauge->FreshInfo(13.25f);
    EXPECT_EQ(gauge->text->text, "Load 13.3/40.0t");

    gauge->onlyShowTotal = true;
    gauge->Init(0, 7);
    gauge->FreshInfo(3);
    EXPECT_EQ(gauge->text->text, "7.0t");
    EXPECT_EQ(gauge->currentImage->fillAmount, 0);
}

TEST_F(Gauges, ThePictureFontTrimsFromItsFirstSlotAndSurvivesTooLongANumber) {
    const auto font = page->GetComponentInChildren<ImageNumberFont>();
    // An underscore is a hidden slot. Leading zeros go only if they begin in the first slot: 07
    // set from the right starts in the fifth and keeps its zero, but set from the left it loses
    // it. Signs and commas are dropped, and a number that is too long keeps the six digits nearest
    // the side it is filled from.
    const struct {
        const char* text;
        bool fromRight;
        const char* slots;
    } cases[] = {{"0", true, "_____0"},       {"000007", true, "_____7"},
                 {"07", true, "____07"},      {"07", false, "_7____"},
                 {"-1,234", true, "__1234"},  {"1234567", true, "234567"},
                 {"1234567", false, "123456"}};
    for (const auto [text, fromRight, slots] : cases) {
        font->fillinfoFromRight = fromRight;
        font->SetText(text);
        std::string shown;
        for (const Ref<Image>& image : font->elementImages) {
            // The last character of the sprite's name is its digit.
            shown += image->GetObject().IsActiveInHierarchy() ? image->sprite->Name().back() : '_';
        }
        EXPECT_EQ(shown, slots) << text;
    }
}

}  // namespace
}  // namespace kerbside
