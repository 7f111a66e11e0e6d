#include <gtest/gtest.h>
#include <sys/resource.h>

#include "engine/image/Bitmap.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/PngFiles.h"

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

/// The most this process has ever held in memory.
std::size_t PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

TEST(ImageCodec, StopsInflatingDataThatGoesOnPastItsRows) {
    const std::string bomb = PngFiles::File(PngFiles::Header(8, 8, 8, 6, false),
                                            PngFiles::Zeros(std::size_t{256} << 20));
    const std::size_t before = PeakResidentBytes();
    EXPECT_TRUE(MeasureImage(bomb));
    EXPECT_FALSE(DecodeImage(bomb));
    EXPECT_LT(PeakResidentBytes() - before, std::size_t{32} << 20);
}

TEST(ImageCodec, RefusesFilesTooShortForTheSizeTheyClaim) {
    // A header may claim the largest size allowed, but rows that cannot be packed that small.
    const std::string png =
        PngFiles::File(PngFiles::Header(8192, 4096, 8, 6, false), PngFiles::Zeros(64 << 10));
    std::string jpeg = EncodeJpeg(RedUnderBlue());
    const size_t frame = jpeg.find("\xFF\xC0");
    ASSERT_NE(frame, std::string::npos);
    jpeg.replace(frame + 5, 4, "\x10\x00\x10\x00");
    EXPECT_FALSE(MeasureImage(png));
    EXPECT_FALSE(MeasureImage(jpeg));
}

TEST(ImageCodec, ReadsInterlacedAndOneBitFilesWhoseRowsFitExactly) {
    struct Case {
        const char* name;
        std::string header;
        std::string rows;  ///< Each with its filter byte.
    };
    // Of the seven passes over 3x2 pixels, the first, fourth and sixth hold one pixel, the last the
    // whole second row.
    using namespace std::string_literals;
    const std::string interlaced =
        "\0\xFF\0\0"s + "\0\0\xFF\0"s + "\0\0\0\xFF"s + "\0\xFF\xFF\xFF\0\0\0\x80\x80\x80"s;
    const Case cases[] = {
        {"interlaced", PngFiles::Header(3, 2, 8, 2, true), interlaced},
        {"one bit grey", PngFiles::Header(3, 2, 1, 0, false), "\0\xA0\0\x40"s},
    };
    for (const Case& file : cases) {
        SCOPED_TRACE(file.name);
        const std::string whole = PngFiles::File(file.header, PngFiles::Stored(file.rows));
        ASSERT_EQ(MeasureImage(whole), (PixelSize{3, 2}));
        EXPECT_TRUE(DecodeImage(whole));
        // A byte short is a damaged file.
        EXPECT_FALSE(
            DecodeImage(PngFiles::File(file.header, PngFiles::Stored(file.rows.substr(1)))));
    }
}

}  // namespace
}  // namespace kerbside
