/*
 * Tests readPictureFile, which loads an image file into an RGB888 QImage, and convertPictureFile,
 * which fills a Picture with the radio's data and a preview. It also tests previewImage. The
 * fixture writes hex fixtures as files in a temporary folder, optionally cut short, and pixels
 * flattens an image to RGB values. The tests check reading at each file's own size, alpha laid
 * over black, and scaling to the radio's 16-bit pixels. They also check that damaged, cut,
 * oversized, empty or missing files are refused and leave the Picture's data untouched.
 */
#include "pictures/ui/picture_file.h"

#include "support/hex_fixture.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

#include <QImage>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace qm {
namespace {

using test::fixturePath;
using test::readHexBytes;

class PictureFile : public ::testing::Test {
protected:
    // Qt needs an application before it loads images.
    PictureFile() { test::qtApplication(); }

    // The fixture's bytes as a file of that name.
    std::filesystem::path file(std::string_view fixture, std::string_view name, std::size_t keep = SIZE_MAX)
    {
        // The fixture is stored as hex text. keep cuts its bytes short, and the default keeps them
        // all.
        std::vector<std::uint8_t> bytes = readHexBytes(fixturePath(std::string("pictures/ui/fixtures/") += fixture));
        bytes.resize(std::min(keep, bytes.size()));
        const std::filesystem::path path = dir / name;
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static std::vector<QRgb> pixels(const QImage& image)
    {
        std::vector<QRgb> out;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                out.push_back(image.pixel(x, y) & 0xFFFFFF);
        return out;
    }

    test::TempDir dir;
};

TEST_F(PictureFile, BmpAndPngReadAtTheirOwnSize)
{
    const QImage bmp = readPictureFile(file("three_by_two.bmp.hex", "a.bmp"));
    ASSERT_EQ(bmp.size(), QSize(3, 2));
    EXPECT_EQ(bmp.format(), QImage::Format_RGB888);
    EXPECT_EQ(pixels(bmp), (std::vector<QRgb>{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x123456}));

    // Transparent parts count as black; half-transparent ones are laid over it.
    const QImage png = readPictureFile(file("alpha_three_by_two.png.hex", "b.PNG"));
    ASSERT_EQ(png.size(), QSize(3, 2));
    EXPECT_EQ(png.format(), QImage::Format_RGB888);
    EXPECT_EQ(pixels(png), (std::vector<QRgb>{0xFF0000, 0x000000, 0x643219, 0x010203, 0x000000, 0x0A141E}));
}

TEST_F(PictureFile, JpegIsReadToo)
{
    QImage colour(200, 100, QImage::Format_RGB888);
    // A single flat colour keeps JPEG loss small, and the checks leave room for it.
    colour.fill(QColor(0, 0, 255));
    const std::filesystem::path path = dir / "c.JPG";
    ASSERT_TRUE(colour.save(QString::fromStdString(path.string()), "JPEG"));
    auto picture = std::make_unique<Picture>();
    ASSERT_TRUE(convertPictureFile(path, *picture));
    // preview holds three bytes per pixel: index 0 is the first channel and index 2 the third.
    EXPECT_LT(picture->preview[0], 8) << "red";
    EXPECT_GT(picture->preview[2], 240) << "blue";
}

TEST_F(PictureFile, ConvertedPictureFillsTheRadiosFormat)
{
    auto picture = std::make_unique<Picture>();
    ASSERT_TRUE(convertPictureFile(file("three_by_two.bmp.hex", "a.bmp"), *picture));
    // Reads one 16-bit pixel, high byte first.
    const auto at = [&](int x, int y) {
        const std::size_t o = picDataOffset(x, y);
        return (picture->data[o] << 8) | picture->data[o + 1];
    };
    // The 3×2 source is stretched over 160×128, so each corner takes a source corner. 0x123456
    // packs to 565 as 0x12>>3 = 2, 0x34>>2 = 13, 0x56>>3 = 10, giving (2<<11)|(13<<5)|10 = 0x11AA.
    EXPECT_EQ(at(0, 0), 0xF800) << "red";
    EXPECT_EQ(at(159, 0), 0x001F) << "blue";
    EXPECT_EQ(at(0, 127), 0xFFFF) << "white";
    EXPECT_EQ(at(159, 127), 0x11AA) << "12 34 56";
}

TEST_F(PictureFile, WhatQtRefusesChangesNothing)
{
    // A text file named .bmp and an empty .png.
    std::ofstream(dir / "text.bmp") << "not a picture";
    std::ofstream(dir / "empty.png");
    const std::filesystem::path refused[] = {
        file("alpha_three_by_two.png.hex", "cut.png", 60),  // damaged: ends in its data
        file("too_large.png.hex", "huge.png"),               // above Qt's allocation limit
        dir / "text.bmp",
        dir / "empty.png",
        dir / "missing.bmp",
    };
    // 0x5A marks the data, so any change made before a refusal would show.
    for (const auto& path : refused) {
        auto picture = std::make_unique<Picture>();
        picture->data.fill(0x5A);
        EXPECT_TRUE(readPictureFile(path).isNull()) << path;
        EXPECT_FALSE(convertPictureFile(path, *picture)) << path;
        EXPECT_EQ(picture->data[0], 0x5A) << path;
    }
}

TEST_F(PictureFile, APictureThatEndsEarlyIsRefused)
{
    // Qt hands back what it read of a cut BMP or JPEG, the rest filled in.
    // The picture varies from pixel to pixel, so that most of the JPEG is
    // its scan and the cut falls inside it.
    QImage colour(128, 96, QImage::Format_RGB888);
    for (int y = 0; y < colour.height(); ++y)
        for (int x = 0; x < colour.width(); ++x)
            colour.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 5 + y * 71) % 256));
    const std::filesystem::path whole = dir / "whole.jpg";
    ASSERT_TRUE(colour.save(QString::fromStdString(whole.string()), "JPEG"));
    std::vector<char> jpeg(std::filesystem::file_size(whole));
    std::ifstream(whole, std::ios::binary).read(jpeg.data(), static_cast<std::streamsize>(jpeg.size()));
    const std::filesystem::path cutJpeg = dir / "cut.jpg";
    // Two thirds of the JPEG's bytes are kept.
    std::ofstream(cutJpeg, std::ios::binary).write(jpeg.data(), static_cast<std::streamsize>(jpeg.size() * 2 / 3));

    const std::filesystem::path cut[] = {
        file("three_by_two.bmp.hex", "cut.bmp", 54 + 12),  // the top row missing
        cutJpeg,
    };
    for (const auto& path : cut) {
        auto picture = std::make_unique<Picture>();
        picture->data.fill(0x5A);
        EXPECT_TRUE(readPictureFile(path).isNull()) << path;
        EXPECT_FALSE(convertPictureFile(path, *picture)) << path;
        EXPECT_EQ(picture->data[0], 0x5A) << path;
    }
    // The uncut JPEG still reads, so the refusal comes from the cut.
    EXPECT_FALSE(readPictureFile(whole).isNull());
}

TEST_F(PictureFile, PreviewImageShowsThePreview)
{
    // The preview starts all zero, and previewOffset gives the first of a pixel's three bytes.
    PicPreview preview{};
    preview[previewOffset(159, 127)] = 0x12;
    preview[previewOffset(159, 127) + 1] = 0x34;
    preview[previewOffset(159, 127) + 2] = 0x56;
    const QImage image = previewImage(preview);
    EXPECT_EQ(image.size(), QSize(160, 128));
    // The three bytes become the pixel's red, green and blue, and untouched pixels stay black.
    EXPECT_EQ(image.pixel(159, 127) & 0xFFFFFF, 0x123456u);
    EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u);
}

} // namespace
} // namespace qm
