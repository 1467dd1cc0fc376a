#pragma once
// Conversion between ordinary pictures and the radio's picture data.
//
// A picture of any size is scaled to 160 x 128 by an area-weighted average:
// destination pixel (X, Y) covers the source rectangle [(X - 0.5) sx,
// (X + 0.5) sx] x [(Y - 0.5) sy, (Y + 0.5) sy] with sx = width / 160 and
// sy = height / 128, source pixel (i, j) being the unit square centred on
// (i, j). Each source pixel weighs the area it shares with that rectangle;
// the weights and the weighted channel values are summed in 64-bit floating
// point, column by column and within a column row by row, and each channel's
// average is rounded to the nearest integer, halves to even. A destination
// pixel that no source pixel reaches (a source under 54 x 43 pixels) takes
// the source pixel nearest to its centre.
//
// The preview keeps the averaged colours; the picture data keeps their top
// 5, 6 and 5 bits. The way back fills the low bits with 0.
//
// Both directions fill a Picture of the caller's; the program's picture
// state changes only through commitPicture, so a conversion that is refused
// changes nothing.

#include "pictures/picture_state.h"

#include <cstddef>
#include <cstdint>

namespace qm {

// A picture at its own size in 8-bit red, green and blue, 3 bytes a pixel,
// rows from the top, each bytesPerLine long.
struct RgbPixels {
    const std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::size_t bytesPerLine = 0;
};

// A converted picture, not yet the program's.
struct Picture {
    PicData data{};
    PicPreview preview{};
};

// The area that the unit square centred on (x, y) shares with the rectangle
// [left, right] x [top, bottom]; squares that only touch it share 0.
double pixelOverlap(double x, double y, double left, double right, double top, double bottom);

// 16-bit colour from 8-bit channels: their top 5, 6 and 5 bits.
constexpr std::uint16_t packPixel(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return static_cast<std::uint16_t>((blue / 8) + (green / 4) * 32 + (red / 8) * 2048);
}

// Scales the source to 160 x 128 into out's preview and picture data.
// False, with out as it was, when the source has no pixels.
bool pictureToPicData(const RgbPixels& source, Picture& out);

// The preview of picture data: each channel's bits at the top, the low bits 0.
void picDataToPreview(const PicData& data, PicPreview& preview);

// The picture becomes the program's picture.
void commitPicture(PictureState& state, const Picture& picture);

// Picture data becomes the program's picture, with its preview.
void commitPicData(PictureState& state, const PicData& data);

} // namespace qm
