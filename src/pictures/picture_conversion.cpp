#include "pictures/picture_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qm {
namespace {

// The source pixels of one axis that one destination pixel covers: the
// first index and the shares of the pixels from there on, each the length
// the pixel shares with the footprint. The area a pixel shares is the
// product of its two shares, as pixelOverlap computes it.
struct AxisSpan {
    int first = 0;
    std::vector<double> shares;
};

// The share of pixel i in [low, high], or 0 when it only touches or misses it.
double share(double i, double low, double high)
{
    if (i - 0.5 >= high || i + 0.5 <= low)
        return 0.0;
    return std::min(i + 0.5, high) - std::max(i - 0.5, low);
}

// The spans of the destination pixels 0 .. count - 1 on an axis of
// `size` source pixels, `scale` source pixels to a destination pixel.
// Pixels from Fix(low) to Fix(high) + 1 cover the footprint; those outside
// the source and those sharing nothing are left out, which leaves every sum
// as it would be, since each would add exactly 0.
std::vector<AxisSpan> axisSpans(int count, int size, double scale)
{
    std::vector<AxisSpan> spans(static_cast<std::size_t>(count));
    for (int d = 0; d < count; ++d) {
        const double low = (d - 0.5) * scale;
        const double high = (d + 0.5) * scale;
        const int from = std::max(static_cast<int>(std::trunc(low)), 0);
        const int to = std::min(static_cast<int>(std::trunc(high)) + 1, size - 1);
        AxisSpan& span = spans[static_cast<std::size_t>(d)];
        for (int i = from; i <= to; ++i) {
            const double s = share(i, low, high);
            if (s == 0.0)
                continue;
            if (span.shares.empty())
                span.first = i;
            span.shares.push_back(s);
        }
    }
    return spans;
}

std::uint8_t roundedChannel(double value) { return static_cast<std::uint8_t>(std::nearbyint(value)); }

// The source pixel nearest to the destination pixel's centre on one axis.
int nearestPixel(int d, double scale, int size)
{
    return std::clamp(static_cast<int>(std::nearbyint(d * scale)), 0, size - 1);
}

void storePixel(Picture& out, int x, int y, const std::uint8_t* rgb)
{
    std::copy_n(rgb, 3, out.preview.begin() + static_cast<std::ptrdiff_t>(previewOffset(x, y)));
    const std::uint16_t p = packPixel(rgb[0], rgb[1], rgb[2]);
    out.data[picDataOffset(x, y)] = static_cast<std::uint8_t>(p >> 8);
    out.data[picDataOffset(x, y) + 1] = static_cast<std::uint8_t>(p & 0xFF);
}

} // namespace

double pixelOverlap(double x, double y, double left, double right, double top, double bottom)
{
    if (x - 0.5 >= right || x + 0.5 <= left || y - 0.5 >= bottom || y + 0.5 <= top)
        return 0.0;
    return (std::min(x + 0.5, right) - std::max(x - 0.5, left)) * (std::min(y + 0.5, bottom) - std::max(y - 0.5, top));
}

bool pictureToPicData(const RgbPixels& source, Picture& out)
{
    if (source.width <= 0 || source.height <= 0 || !source.bits)
        return false;
    const double sx = static_cast<double>(source.width) / PicWidth;
    const double sy = static_cast<double>(source.height) / PicHeight;
    const std::vector<AxisSpan> columns = axisSpans(PicWidth, source.width, sx);
    const std::vector<AxisSpan> rows = axisSpans(PicHeight, source.height, sy);

    for (int x = 0; x < PicWidth; ++x) {
        const AxisSpan& across = columns[static_cast<std::size_t>(x)];
        for (int y = 0; y < PicHeight; ++y) {
            const AxisSpan& down = rows[static_cast<std::size_t>(y)];
            std::uint8_t rgb[3];
            if (across.shares.empty() || down.shares.empty()) {
                const std::uint8_t* nearest = source.bits
                    + static_cast<std::size_t>(nearestPixel(y, sy, source.height)) * source.bytesPerLine
                    + 3 * static_cast<std::size_t>(nearestPixel(x, sx, source.width));
                std::copy_n(nearest, 3, rgb);
            } else {
                double total = 0.0;
                double red = 0.0;
                double green = 0.0;
                double blue = 0.0;
                const std::uint8_t* column = source.bits + static_cast<std::size_t>(down.first) * source.bytesPerLine
                    + 3 * static_cast<std::size_t>(across.first);
                for (const double wx : across.shares) {
                    const std::uint8_t* p = column;
                    for (const double wy : down.shares) {
                        const double w = wx * wy;
                        total += w;
                        red += p[0] * w;
                        green += p[1] * w;
                        blue += p[2] * w;
                        p += source.bytesPerLine;
                    }
                    column += 3;
                }
                rgb[0] = roundedChannel(red / total);
                rgb[1] = roundedChannel(green / total);
                rgb[2] = roundedChannel(blue / total);
            }
            storePixel(out, x, y, rgb);
        }
    }
    return true;
}

void picDataToPreview(const PicData& data, PicPreview& preview)
{
    for (int x = 0; x < PicWidth; ++x) {
        for (int y = 0; y < PicHeight; ++y) {
            const std::size_t at = picDataOffset(x, y);
            const unsigned p = (unsigned{data[at]} << 8) | data[at + 1];
            std::uint8_t* rgb = preview.data() + previewOffset(x, y);
            rgb[0] = static_cast<std::uint8_t>((p >> 11) * 8);
            rgb[1] = static_cast<std::uint8_t>(((p >> 5) & 0x3F) * 4);
            rgb[2] = static_cast<std::uint8_t>((p & 0x1F) * 8);
        }
    }
}

void commitPicture(PictureState& state, const Picture& picture)
{
    state.picData = picture.data;
    state.preview = picture.preview;
    state.picLoaded = true;
}

void commitPicData(PictureState& state, const PicData& data)
{
    state.picData = data;
    picDataToPreview(state.picData, state.preview);
    state.picLoaded = true;
}

} // namespace qm
