#pragma once
// The data file of the related model K212RXP that Tools > Export writes: no
// version container, a head record naming the model "K212RXP" with the
// hardware "V102", then the counted layout of the older data files
// (legacy_layout.h) with the K212RXP forms of channels and radio IDs and a
// tail of its own:
//
//    1 head (K212RX_GlobeData, 12,642 bytes)
//    2 the count table (100 x 32 bits)
//    3 channels in use (K212RX_ChannelData), 4 radio IDs in use
//      (K212RX_PersonData)
//    5-18 zones to the 2-tone decode entries, as the older files store them
//   19 option part A (K212RX_OptionA, 120 bytes)
//   20 the GPS example text (32 bytes)
//   21 the friends: a 32-bit count, then the 0-based index of each friend
//      among the received contacts
//   22 the receive limits of the band's second range, then its first (four
//      64-bit floats, MHz: low, high, low, high)
//   23 auto-repeater offsets 1 to 3 again (64-bit floats, MHz)
//   24 APRS settings (K212RX_APRSData, 145 bytes)
//   25 option part B (K212RX_OptionB, 106 bytes)

#include "files/k212rxp_records.h"
#include "files/legacy_layout.h"

#include <vector>

namespace qm {

struct K212rxpImage : RecordImage {
    using RecordImage::RecordImage;

    K212RX_GlobeData head{};
    std::vector<K212RX_ChannelData> channels = std::vector<K212RX_ChannelData>(ChannelCount);
    std::vector<K212RX_PersonData> persons = std::vector<K212RX_PersonData>(RadioIdCount);
    K212RX_OptionA optionA{};
    std::vector<std::int32_t> friends;
    std::array<double, 4> rxLimits{};
    K212RX_APRSData aprs{};
    K212RX_OptionB optionB{};
};

// The format flags of the K212RXP head: its option record's last five bytes.
void readK212rxpHead(PackedInput& in, K212rxpImage& image);
void writeK212rxpHead(PackedOutput& out, K212rxpImage& image);

#define QM_K212RXP_LIST(member) [](K212rxpImage& i) { return wholeList(i.member); }
#define QM_K212RXP_ONE(member) [](K212rxpImage& i) -> auto& { return i.member; }

inline constexpr auto k212rxpFileLayout = std::tuple_cat(
    std::make_tuple(HeadRow<K212rxpImage>{"head", readK212rxpHead, writeK212rxpHead}, CountsRow{"record counts"},
                    RecordsRow<K212RX_ChannelData, K212rxpImage>{"channels", QM_K212RXP_LIST(channels), 0},
                    RecordsRow<K212RX_PersonData, K212rxpImage>{"radio IDs", QM_K212RXP_LIST(persons), 1}),
    legacyListRows,
    std::make_tuple(
        RecordRow<K212RX_OptionA, K212rxpImage>{"option part A", QM_K212RXP_ONE(optionA)}, gpsExampleTextRow,
        FriendsRow<K212rxpImage>{"friends", QM_K212RXP_ONE(friends)},
        RecordsRow<double, K212rxpImage>{"receive limits", QM_K212RXP_LIST(rxLimits)},
        RecordsRow<double>{"auto-repeater offsets 1 to 3",
                        [](RecordImage& i) { return std::span<double>(i.data.AutoRepFreqs).first(3); }},
        RecordRow<K212RX_APRSData, K212rxpImage>{"APRS settings", QM_K212RXP_ONE(aprs)},
        RecordRow<K212RX_OptionB, K212rxpImage>{"option part B", QM_K212RXP_ONE(optionB)}));

} // namespace qm
