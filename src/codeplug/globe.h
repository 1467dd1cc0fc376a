#pragma once
// The data-set header and the global record that holds the signalling
// blocks, the main options, the alarm and the one-touch keys.

#include "codeplug/alarm.h"
#include "codeplug/one_key.h"
#include "codeplug/options.h"
#include "codeplug/signalling.h"

namespace qm {

struct FileHead {
    FixedText<8> Model;       // layout model code; "K414T" for the own layout
    std::int16_t Band;        // band code
    FixedText<4> Version;     // layout version, "V101" for new data

    bool operator==(const FileHead&) const = default;
};

template <>
struct Layout<FileHead> {
    using T = FileHead;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Model), QM_FIELD(T, Band), QM_FIELD(T, Version));
};

struct GlobeData {
    FileHead Head;
    Tone5Data Tone5;
    DTMFData DTMF;
    Tone2Data Tone2;
    OptionData Option;
    AlarmData Alarm;
    OneKeyData OneKey;

    bool operator==(const GlobeData&) const = default;
};

template <>
struct Layout<GlobeData> {
    using T = GlobeData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Head), QM_FIELD(T, Tone5), QM_FIELD(T, DTMF),
                                                   QM_FIELD(T, Tone2), QM_FIELD(T, Option), QM_FIELD(T, Alarm),
                                                   QM_FIELD(T, OneKey));
};

} // namespace qm
