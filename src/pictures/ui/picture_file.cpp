#include "pictures/ui/picture_file.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <new>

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

// The picture file as its reader sees it, noting how the reads met the
// file's end. Qt's readers give back what they could read of a cut BMP or
// JPEG, the rest filled in, and report no error: only the reads tell.
class WatchedFile : public QFile {
public:
    using QFile::QFile;

    // The reader asked for bytes beyond the end.
    bool ranShort() const { return ranShort_; }
    // The reader asked for more at the very end, where nothing is left.
    bool readAtEnd() const { return readAtEnd_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = QFile::readData(data, maxSize);
        ranShort_ = ranShort_ || (n >= 0 && n < maxSize);
        readAtEnd_ = readAtEnd_ || (n == 0 && maxSize > 0);
        return n;
    }

private:
    bool ranShort_ = false;
    bool readAtEnd_ = false;
};

// Whether the picture was read whole. A BMP reader reads each part of the
// picture at its size, so any short read is a cut; a JPEG reader reads in
// blocks, so only a block asked for at the end of the file shows that the
// picture's end was not there.
bool readWhole(const QByteArray& format, const WatchedFile& file)
{
    if (format == "bmp")
        return !file.ranShort();
    if (format == "jpeg")
        return !file.readAtEnd();
    return true;  // Qt's PNG reader refuses a cut picture itself
}

} // namespace

QImage readPictureFile(const std::filesystem::path& path)
{
    WatchedFile file(QString::fromStdU16String(path.u16string()));
    // Unbuffered, so that each read the reader asks for reaches the file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format().toLower();
    if (!isPictureFormat(format))
        return {};
    const QImage image = reader.read();
    if (image.isNull() || !readWhole(format, file))
        return {};
    if (image.hasAlphaChannel())
        return overBlack(image);
    return image.convertToFormat(QImage::Format_RGB888);
}

bool convertPictureFile(const std::filesystem::path& path, Picture& out)
{
    try {
        const QImage image = readPictureFile(path);
        if (image.isNull())
            return false;
        const RgbPixels pixels{image.constBits(), image.width(), image.height(),
                               static_cast<std::size_t>(image.bytesPerLine())};
        return pictureToPicData(pixels, out);
    } catch (const std::bad_alloc&) {
        return false;  // memory is taken before out is written
    }
}

QImage previewImage(const PicPreview& preview)
{
    QImage image(preview.data(), PicWidth, PicHeight, 3 * PicWidth, QImage::Format_RGB888);
    return image.copy();
}

} // namespace qm
