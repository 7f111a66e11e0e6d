#include <gtest/gtest.h>

#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"

namespace kerbside {
namespace {

constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};

Bitmap RedUnderBlue() {
    Bitmap picture(16, 32, blue);
    picture.Paste(Bitmap(16, 16, red), 0, 0);
    return picture;
}

TEST(Bitmap, SamplingBlendsNeighboursAndHoldsTheEdges) {
    const Bitmap picture = RedUnderBlue();
    EXPECT_EQ(ToPixel(picture.Sample(0.5f, 0.5f)), (Pixel{128, 0, 128, 255}));
    EXPECT_EQ(ToPixel(picture.Sample(-3, -3)), red);
    EXPECT_EQ(ToPixel(picture.Sample(NAN, 1.01f)), blue);
    EXPECT_EQ(ToPixel(Bitmap().Sample(0, 0)), Pixel{});
}

TEST(Bitmap, PastingLeavesOutWhatFallsOutside) {
    Bitmap picture(4, 4);
    picture.Paste(RedUnderBlue(), -14, -15);
    picture.Paste(RedUnderBlue(), 4, 0);
    EXPECT_EQ(picture.At(1, 0), red);
    EXPECT_EQ(picture.At(1, 1), blue);
    EXPECT_EQ(picture.At(2, 1), Pixel{});
}

TEST(ImageCodec, BothFormatsComeBackTheRightWayUp) {
    for (const std::string& file : {EncodePng(RedUnderBlue()), EncodeJpeg(RedUnderBlue())}) {
        EXPECT_EQ(MeasureImage(file), (PixelSize{16, 32}));
        const auto picture = DecodeImage(file);
        ASSERT_TRUE(picture);
        EXPECT_GT(picture->At(8, 2).r, 240);
        EXPECT_GT(picture->At(8, 29).b, 240);
    }
}

TEST(ImageCodec, RefusesDamagedForeignAndHugeFiles) {
    const std::string good = EncodePng(RedUnderBlue());
    // A Huffman table that claims more codes than a table can hold.
    std::string overfull = EncodeJpeg(RedUnderBlue());
    const size_t table = overfull.find("\xFF\xC4");
    ASSERT_NE(table, std::string::npos);
    overfull.replace(table + 5, 16, 16, '\x20');

    // A chunk after the header that claims more bytes than the file holds.
    std::string overlong = good;
    overlong.insert(33, "\x7F\xFF\xFF\xF0IDAT");

    const std::string files[] = {"",
                                 good.substr(0, good.size() / 2),
                                 "P6 1 1 255 abc",
                                 EncodePng(Bitmap(maxImageSide + 1, 1)),
                                 overfull,
                                 overlong};
    for (const std::string& file : files) EXPECT_FALSE(DecodeImage(file));
    EXPECT_FALSE(MeasureImage(overfull));
    EXPECT_FALSE(MeasureImage(overlong));
    // What follows the end is no chunk.
    EXPECT_TRUE(DecodeImage(good + "\x7F\xFF\xFF\xF0IDAT"));
}

}  // namespace
}  // namespace kerbside
