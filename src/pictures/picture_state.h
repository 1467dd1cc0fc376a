#pragma once
// The radio's three pictures (the boot image and two standby pictures) all
// share one format, the picture data: 160 x 128 pixels of 16-bit colour,
// 40,960 bytes, as the radio, the ".bin" picture files and the program hold
// them. Pixels run column by column from the left, each column from the top
// row down; pixel (x, y) is at byte 2 x (128x + y), most significant byte
// first, red in bits 15..11, green in 10..5, blue in 4..0.
//
// The picture state lives for the whole run: the picture window shows the
// last picture again when it opens.

#include <array>
#include <cstddef>
#include <cstdint>

namespace qm {

inline constexpr int PicWidth = 160;
inline constexpr int PicHeight = 128;
inline constexpr std::size_t PicDataSize = 2 * std::size_t{PicWidth} * PicHeight;  // 40,960

using PicData = std::array<std::uint8_t, PicDataSize>;

// The preview of the picture: 160 x 128 pixels of 8-bit red, green and blue,
// rows from the top, 3 bytes a pixel.
inline constexpr std::size_t PreviewSize = 3 * std::size_t{PicWidth} * PicHeight;
using PicPreview = std::array<std::uint8_t, PreviewSize>;

constexpr std::size_t picDataOffset(int x, int y) { return 2 * (std::size_t{PicHeight} * x + y); }
constexpr std::size_t previewOffset(int x, int y) { return 3 * (std::size_t{PicWidth} * y + x); }

// The picture slots of the radio, as the Tools menu chooses them.
enum class PicSlot : std::int16_t { BootImage = 0, Standby1 = 1, Standby2 = 2 };

struct PictureState {
    PicData picData{};
    PicSlot picSlot = PicSlot::BootImage;
    // Set by the first picture taken from a file or the radio; a write to
    // the radio needs it.
    bool picLoaded = false;
    // The picture as last converted: full colour after a picture file, the
    // 16-bit colours after a ".bin" file or a read from the radio.
    PicPreview preview{};
    // The percentage the picture window's bar last received.
    std::int32_t picProgress = 0;
};

} // namespace qm
