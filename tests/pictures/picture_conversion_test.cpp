/*
 * Checks the conversion of RGB pictures into the radio's 160 x 128 picture data and preview:
 * area-weighted scaling, RGB565 packing, column-by-column pixel offsets, unpacking back into a
 * preview, refusal of empty sources, and committing a picture into the program's state. Source
 * builds tightly packed test images of 3 bytes a pixel and hands them over as RgbPixels. convert()
 * runs pictureToPicData into a fresh Picture, and previewAt() reads one pixel of its preview.
 * referenceScaling() recomputes the expected preview on its own from pixelOverlap weights, so
 * sources of any size can be compared byte for byte.
 */
#include "pictures/picture_conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace qm {
namespace {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    // The defaulted == compares all three channels, so tests can compare whole pixels.
    bool operator==(const Rgb&) const = default;
};

// A source picture in tight rows of 3 bytes a pixel.
struct Source {
    Source(int w, int h) : width(w), height(h), bytes(3 * static_cast<std::size_t>(w) * h) {}

    void set(int x, int y, Rgb c)
    {
        // Rows are width pixels of 3 bytes with no padding. For width 160, pixel (1, 0) starts at
        // byte 3 and (0, 1) at byte 480.
        std::uint8_t* p = &bytes[3 * (static_cast<std::size_t>(y) * width + x)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    Rgb at(int x, int y) const
    {
        const std::uint8_t* p = &bytes[3 * (static_cast<std::size_t>(y) * width + x)];
        return {p[0], p[1], p[2]};
    }
    void fill(Rgb c)
    {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                set(x, y, c);
    }
    // Deterministic values that differ from pixel to pixel.
    void scramble(std::uint32_t seed)
    {
        for (auto& b : bytes) {
            // A linear congruential step that wraps mod 2^32 through unsigned arithmetic. Each
            // byte takes the top 8 bits of the state, and the same seed always yields the same
            // bytes.
            seed = seed * 1664525u + 1013904223u;
            b = static_cast<std::uint8_t>(seed >> 24);
        }
    }
    // The stride is 3 * width, matching the rows set() writes.
    RgbPixels pixels() const { return {bytes.data(), width, height, 3 * static_cast<std::size_t>(width)}; }

    int width;
    int height;
    std::vector<std::uint8_t> bytes;
};

std::unique_ptr<Picture> convert(const Source& source)
{
    auto out = std::make_unique<Picture>();
    // A refused conversion is recorded as a failure, but the picture is still returned so the
    // caller's own checks run and report as well.
    EXPECT_TRUE(pictureToPicData(source.pixels(), *out));
    return out;
}

Rgb previewAt(const Picture& picture, int x, int y)
{
    // Preview pixels are 3 bytes, red first, and previewOffset gives where pixel (x, y) starts.
    const std::uint8_t* p = &picture.preview[previewOffset(x, y)];
    return {p[0], p[1], p[2]};
}

// The scaling exactly as the averaging is defined: every source pixel from
// Fix(left) to Fix(right) + 1 in both directions, column by column, its
// overlap area as its weight, 64-bit sums, halves rounded to even.
std::vector<Rgb> referenceScaling(const Source& s)
{
    std::vector<Rgb> out;
    // Destination pixel x covers source span [(x - 0.5) sx, (x + 0.5) sx], and source pixel i
    // spans [i - 0.5, i + 0.5]. For a width of 320, sx is 2, so x = 1 covers [1, 3] and pixels 1,
    // 2 and 3 weigh 0.5, 1 and 0.5.
    const double sx = static_cast<double>(s.width) / 160;
    const double sy = static_cast<double>(s.height) / 128;
    for (int x = 0; x < 160; ++x) {
        for (int y = 0; y < 128; ++y) {
            const double left = (x - 0.5) * sx, right = (x + 0.5) * sx;
            const double top = (y - 0.5) * sy, bottom = (y + 0.5) * sy;
            double total = 0, sum[3] = {0, 0, 0};
            // The +1 reaches the pixel beyond trunc(right), which overlaps when right's fraction
            // exceeds 0.5. Pixels outside the source are skipped, so edge footprints average over
            // less total weight.
            for (int i = static_cast<int>(std::trunc(left)); i <= static_cast<int>(std::trunc(right)) + 1; ++i) {
                for (int j = static_cast<int>(std::trunc(top)); j <= static_cast<int>(std::trunc(bottom)) + 1; ++j) {
                    if (i < 0 || j < 0 || i >= s.width || j >= s.height)
                        continue;
                    const double w = pixelOverlap(i, j, left, right, top, bottom);
                    total += w;
                    const Rgb c = s.at(i, j);
                    sum[0] += c.r * w;
                    sum[1] += c.g * w;
                    sum[2] += c.b * w;
                }
            }
            // nearbyint follows the default rounding mode, which sends halves to even: 12.5
            // becomes 12 and 127.5 becomes 128.
            out.push_back({static_cast<std::uint8_t>(std::nearbyint(sum[0] / total)),
                           static_cast<std::uint8_t>(std::nearbyint(sum[1] / total)),
                           static_cast<std::uint8_t>(std::nearbyint(sum[2] / total))});
        }
    }
    return out;
}

TEST(PixelOverlap, AreaSharedWithTheRectangle)
{
    struct Case {
        double x, y, left, right, top, bottom, area;
    };
    // Pixel (x, y) spans [x - 0.5, x + 0.5] by [y - 0.5, y + 0.5]. In the quarter case, [-0.5,
    // 0.5] meets [0, 1] over 0.5 each way, and edges that only touch give zero.
    const Case cases[] = {
        {0, 0, -1, 1, -1, 1, 1.0},          // inside
        {0, 0, 0, 1, 0, 1, 0.25},           // a quarter
        {2, 0, 0.5, 1.5, -1, 1, 0.0},       // touches the right edge only
        {0, 3, -1, 1, 0, 2.5, 0.0},         // touches the bottom only
        {0, 0, -0.25, 0.25, -1, 1, 0.5},    // narrower than the pixel
        {5, 5, 0, 1, 0, 1, 0.0},            // far away
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(pixelOverlap(c.x, c.y, c.left, c.right, c.top, c.bottom), c.area)
            << c.x << "," << c.y << " in [" << c.left << "," << c.right << "]x[" << c.top << "," << c.bottom << "]";
}

TEST(PictureConversion, PrimaryColoursPackMostSignificantByteFirst)
{
    struct Case {
        Rgb colour;
        std::uint8_t high, low;
    };
    // Packing is RGB565, high byte first: red keeps its top 5 bits, green 6 and blue 5. Pure red
    // is F800h, and {7, 3, 7} shifts to zero in every channel.
    const Case cases[] = {
        {{255, 255, 255}, 0xFF, 0xFF},
        {{255, 0, 0}, 0xF8, 0x00},
        {{0, 255, 0}, 0x07, 0xE0},
        {{0, 0, 255}, 0x00, 0x1F},
        {{7, 3, 7}, 0x00, 0x00},  // low bits are dropped, not rounded
    };
    for (const Case& c : cases) {
        // A 160 x 128 source needs no scaling, so the first and last pixels and the preview keep
        // the filled colour exactly.
        Source source(160, 128);
        source.fill(c.colour);
        const auto picture = convert(source);
        EXPECT_EQ(picture->data[0], c.high);
        EXPECT_EQ(picture->data[1], c.low);
        EXPECT_EQ(picture->data[PicDataSize - 2], c.high);
        EXPECT_EQ(picture->data[PicDataSize - 1], c.low);
        EXPECT_TRUE(previewAt(*picture, 159, 127) == c.colour) << "the preview keeps the full colour";
    }
}

TEST(PictureConversion, PicDataUnpacksWithLowBitsZero)
{
    // Pixel (0, 0) is white, (159, 127) is pure green and every other pixel is zero. The 0x55 fill
    // must be overwritten wherever it is checked.
    PicData data{};
    data[0] = 0xFF;
    data[1] = 0xFF;
    data[picDataOffset(159, 127)] = 0x07;
    data[picDataOffset(159, 127) + 1] = 0xE0;
    PicPreview preview;
    preview.fill(0x55);
    picDataToPreview(data, preview);
    Picture picture;
    picture.preview = preview;
    // Unpacking shifts each channel back up with zero low bits: 31 << 3 gives 248, and green's 63
    // << 2 gives 252.
    EXPECT_TRUE(previewAt(picture, 0, 0) == (Rgb{248, 252, 248}));
    EXPECT_TRUE(previewAt(picture, 159, 127) == (Rgb{0, 252, 0}));
    EXPECT_TRUE(previewAt(picture, 1, 0) == (Rgb{0, 0, 0}));
}

TEST(PictureConversion, PixelOffsetsRunColumnByColumn)
{
    Source source(160, 128);
    source.set(1, 0, {255, 0, 0});
    source.set(0, 1, {0, 0, 255});
    const auto picture = convert(source);
    // Each pixel takes 2 bytes and each column of 128 pixels follows the one before, so (1, 0)
    // lands at 128 * 2 = 256 and (0, 1) at 2.
    EXPECT_EQ(picDataOffset(1, 0), 256u);
    EXPECT_EQ(picDataOffset(0, 1), 2u);
    EXPECT_EQ(picture->data[256], 0xF8);
    EXPECT_EQ(picture->data[257], 0x00);
    EXPECT_EQ(picture->data[2], 0x00);
    EXPECT_EQ(picture->data[3], 0x1F);
    EXPECT_EQ(picture->data[0], 0x00);
    EXPECT_EQ(picture->data[1], 0x00);
}

TEST(PictureConversion, SourceOfTheRadiosSizeIsCopiedUnchanged)
{
    Source source(160, 128);
    source.scramble(7);
    const auto picture = convert(source);
    // Equality with the source bytes shows that the preview is row by row with 3 bytes a pixel,
    // the same layout as Source.
    EXPECT_EQ(std::vector<std::uint8_t>(picture->preview.begin(), picture->preview.end()), source.bytes);
}

// 320 x 256: per direction the source pixels 2x - 1, 2x and 2x + 1 weigh
// 0.5, 1 and 0.5; at the left and top edges pixel -1 is missing (1, 0.5).
TEST(PictureConversion, HalfSizeWeighsNeighboursByHalf)
{
    struct Case {
        const char* name;
        int litX, litY;
        std::uint8_t value;
        int destX, destY;
        std::uint8_t expected;
    };
    // Destination (1, 1) spans [1, 3] each way, for a total weight of 2 * 2 = 4. Destination (0,
    // 0) spans [-1, 1], where pixel -1 is skipped, leaving 1.5 * 1.5 = 2.25. So 225 / 2.25 = 100,
    // and 90 * 0.5 / 2.25 = 20. Pixel 4 spans [3.5, 4.5] and only meets the loop's last step, with
    // zero overlap.
    const Case cases[] = {
        {"centre of an inner pixel: 1 of 4", 2, 2, 200, 1, 1, 50},
        {"corner of an inner pixel: 0.25 of 4", 1, 1, 200, 1, 1, 12},  // 12.5, half to even
        {"edge pixel: 1 of 2.25", 0, 0, 225, 0, 0, 100},
        {"edge neighbour: 0.5 of 2.25", 1, 0, 90, 0, 0, 20},
        {"corner neighbour at the edge: 0.25 of 2.25", 1, 1, 180, 0, 0, 20},
        {"beyond the footprint", 4, 4, 255, 1, 1, 0},
    };
    for (const Case& c : cases) {
        Source source(320, 256);
        source.set(c.litX, c.litY, {c.value, 0, 0});
        const auto picture = convert(source);
        EXPECT_EQ(previewAt(*picture, c.destX, c.destY).r, c.expected) << c.name;
    }
}

TEST(PictureConversion, AveragesRoundHalvesToEven)
{
    // 320 x 128: destination column 1 averages source columns 1, 2, 3 at
    // 0.5, 1, 0.5; with only column 2 lit, the average is half its value.
    Source source(320, 128);
    for (int y = 0; y < 128; ++y)
        source.set(2, y, {253, 255, 1});
    const auto picture = convert(source);
    // With 128 rows, destination row 64 covers source row 64 alone, since rows 63 and 65 only
    // touch its edges, so only the column weights matter.
    const Rgb average = previewAt(*picture, 1, 64);
    EXPECT_EQ(average.r, 126) << "126.5";
    EXPECT_EQ(average.g, 128) << "127.5";
    EXPECT_EQ(average.b, 0) << "0.5";
}

TEST(PictureConversion, MatchesTheAreaAverageByteForByte)
{
    // The sizes include odd ratios, sizes just above and below the target, a large downscale and
    // an upscale. Each size gets its own seed.
    for (const auto& [w, h] : {std::pair{333, 251}, {161, 129}, {54, 43}, {1920, 1080}, {159, 127}}) {
        Source source(w, h);
        source.scramble(static_cast<std::uint32_t>(w * 1000 + h));
        const auto picture = convert(source);
        const std::vector<Rgb> expected = referenceScaling(source);
        int differing = 0;
        for (int x = 0; x < 160; ++x)
            for (int y = 0; y < 128; ++y)
                differing += !(previewAt(*picture, x, y) == expected[static_cast<std::size_t>(x * 128 + y)]);
        EXPECT_EQ(differing, 0) << w << " x " << h;
    }
}

// From 54 x 43 down every destination pixel reaches a source pixel; below,
// those beyond the last source pixel take the nearest one.
TEST(PictureConversion, SmallSourcesFillEveryPixel)
{
    // The sizes sit on both sides of 54 x 43 and go down to 1 x 1. The bottom row gets a known
    // colour per column, so the corner checked below does not depend on the scramble.
    for (const auto& [w, h] : {std::pair{54, 43}, {53, 42}, {53, 43}, {54, 42}, {1, 1}, {7, 3}}) {
        Source source(w, h);
        source.scramble(static_cast<std::uint32_t>(w + h));
        for (int x = 0; x < w; ++x)
            source.set(x, h - 1, {static_cast<std::uint8_t>(x), 200, 100});
        const auto picture = convert(source);
        // Destination (159, 127) must come from the source's last pixel, whether it is reached by
        // averaging or by taking the nearest pixel.
        EXPECT_TRUE(previewAt(*picture, 159, 127) == source.at(w - 1, h - 1)) << w << " x " << h;
    }
    Source uniform(53, 42);
    uniform.fill({10, 20, 30});
    const auto picture = convert(uniform);
    // A uniform source must give its colour everywhere, so no destination pixel may be left
    // unfilled or mixed with anything else.
    for (int x = 0; x < 160; ++x)
        for (int y = 0; y < 128; ++y)
            ASSERT_TRUE(previewAt(*picture, x, y) == (Rgb{10, 20, 30})) << x << "," << y;
}

TEST(PictureConversion, SourceWithoutPixelsIsRefused)
{
    auto out = std::make_unique<Picture>();
    // The sentinel fills show that a refused conversion writes neither the data nor the preview.
    out->data.fill(0xAB);
    out->preview.fill(0xCD);
    const std::uint8_t none[3] = {};
    for (const auto& [w, h] : {std::pair{0, 0}, {0, 10}, {10, 0}}) {
        // The pointer is non-null, so the refusal must come from the zero width or height.
        EXPECT_FALSE(pictureToPicData({none, w, h, 3 * static_cast<std::size_t>(w)}, *out));
        EXPECT_EQ(out->data[100], 0xAB);
        EXPECT_EQ(out->preview[100], 0xCD);
    }
}

TEST(PictureConversion, CommitMakesThePictureTheProgramsWhole)
{
    PictureState state;
    Picture picture;
    picture.data.fill(0x12);
    picture.preview.fill(0x34);
    // commitPicture copies both arrays and marks the state loaded.
    commitPicture(state, picture);
    EXPECT_TRUE(state.picLoaded);
    EXPECT_EQ(state.picData, picture.data);
    EXPECT_EQ(state.preview, picture.preview);

    PictureState fromBin;
    PicData data{};
    data[0] = 0xF8;
    // commitPicData takes only the data and derives the preview from it: the high byte F8h is red
    // 31, which gives 248 in the first preview byte.
    commitPicData(fromBin, data);
    EXPECT_TRUE(fromBin.picLoaded);
    EXPECT_EQ(fromBin.picData, data);
    EXPECT_EQ(fromBin.preview[0], 248);
}

} // namespace
} // namespace qm
