#pragma once
// Picture files as the picture window opens them: BMP, JPEG and PNG, read
// by Qt at their own size into 8-bit red, green and blue.

#include "pictures/picture_conversion.h"

#include <QImage>

#include <filesystem>

namespace qm {

// The picture at its own size in QImage::Format_RGB888, transparent parts
// laid over black. A null image when the file is no BMP, JPEG or PNG
// picture Qt can read whole (damaged, cut short, or larger than Qt's
// allocation limit).
QImage readPictureFile(const std::filesystem::path& path);

// Reads the picture file and scales it into out (pictureToPicData). False,
// with out as it was, when it cannot be read or has no pixels.
bool convertPictureFile(const std::filesystem::path& path, Picture& out);

// The preview as an image of 160 x 128 pixels (a copy).
QImage previewImage(const PicPreview& preview);

} // namespace qm
