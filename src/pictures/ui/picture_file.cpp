#include "pictures/ui/picture_file.h"

#include <QImageReader>

#include <algorithm>

#include <array>

namespace qm {
namespace {

bool isPictureFormat(const QByteArray& format)
{
    static const std::array<QByteArray, 3> formats = {"bmp", "jpeg", "png"};
    return std::find(formats.begin(), formats.end(), format.toLower()) != formats.end();
}

// Each channel times its opacity, rounded: the picture laid over black.
QImage overBlack(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage rgb(argb.size(), QImage::Format_RGB888);
    if (rgb.isNull())
        return {};
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = rgb.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            const auto blend = [alpha](int channel) { return static_cast<uchar>((channel * alpha + 127) / 255); };
            *out++ = blend(qRed(in[x]));
            *out++ = blend(qGreen(in[x]));
            *out++ = blend(qBlue(in[x]));
        }
    }
    return rgb;
}

} // namespace

QImage readPictureFile(const std::filesystem::path& path)
{
    QImageReader reader(QString::fromStdU16String(path.u16string()));
    reader.setDecideFormatFromContent(true);
    if (!isPictureFormat(reader.format()))
        return {};
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    if (image.hasAlphaChannel())
        return overBlack(image);
    return image.convertToFormat(QImage::Format_RGB888);
}

bool convertPictureFile(const std::filesystem::path& path, Picture& out)
{
    const QImage image = readPictureFile(path);
    if (image.isNull())
        return false;
    const RgbPixels pixels{image.constBits(), image.width(), image.height(),
                           static_cast<std::size_t>(image.bytesPerLine())};
    return pictureToPicData(pixels, out);
}

QImage previewImage(const PicPreview& preview)
{
    QImage image(preview.data(), PicWidth, PicHeight, 3 * PicWidth, QImage::Format_RGB888);
    return image.copy();
}

} // namespace qm
