/*
 * Converts records between this radio's code plug and the K212RXP layouts. Each field list used
 * both ways is kept once as an X-macro list (the QM_K212RX_*_FIELDS lists expanded with QM_COPY),
 * so a field added there is copied on export and on import alike. Channels, persons, DTMF and
 * two-tone have only a to-conversion here. Option C goes through the packed byte form: export
 * packs an adjusted copy and keeps its first CommonBytes bytes, while import overlays those bytes
 * on the packed current record and unpacks it.
 */
#include "files/k212rxp_convert.h"

#include "codeplug/packed_form.h"
#include "files/legacy_layout.h"

#include <algorithm>

namespace qm {

// The fields a K212RXP record carries under this radio's names; with
// QM_COPY each becomes the copy from `from` to `to`, for the converters both
// ways.
#define QM_K212RX_TONE5_FIELDS(F)                                                                                     \
    F(Tone5Mode) F(UncodeAck) F(UncodeToneSet) F(UncodeToneCount) F(UncodeToneLong) F(Old_UncodeTones)             \
        F(EncodeDelay) F(EndTM) F(LockOutTM) F(UncodeResetTime) F(FirstDelay) F(Beep) F(ANI_InterChar)              \
            F(StopTimeCode) F(StopTime) F(DecodeTime) F(FirstDelayAfterStop) F(UncodeTones) F(DefineTS)
#define QM_K212RX_APRS_FIELDS(F)                                                                                      \
    F(AprsTxSpace) F(AprsFixTime) F(FixPoinsion) F(LatiDegree) F(LatiMinInt) F(LatiMinMark) F(LatiKind)            \
        F(LongtiDegree) F(LongtiMinInt) F(LongtiMinMark) F(LongtiKind) F(AprsTxPower) F(DigiUpChan) F(DigiUpId)     \
            F(DigiUpAttr)
#define QM_K212RX_OPTION_B_FIELDS(F)                                                                                  \
    F(StartChUse) F(StartZone1) F(StartZone2) F(StartCurChan1) F(StartCurChan2) F(LastHeardChanSet)
// Expands to an assignment between objects named from and to, so every converter that uses it
// names its source and target that way.
#define QM_COPY(field) to.field = from.field;

void toK212rxChannels(std::span<const ChannelData> channels, std::span<K212RX_ChannelData> out)
{
    // Only the shorter of the two spans is filled; entries of out beyond it stay as they were.
    for (std::size_t i = 0; i < std::min(channels.size(), out.size()); ++i) {
        const ChannelData& from = channels[i];
        // Each entry starts from a zeroed record, so the fields left out of the list below are
        // zero in the export.
        K212RX_ChannelData to{};
        QM_COPY(ID) QM_COPY(Valid) QM_COPY(RX_Fre) QM_COPY(Dup) QM_COPY(Offset_Fre)
        QM_COPY(Type) QM_COPY(Power) QM_COPY(WN) QM_COPY(Invert) QM_COPY(OVIE) QM_COPY(OacsuSet)
        QM_COPY(TalkAround) QM_COPY(Dec_Type) QM_COPY(Dec_CTCSS) QM_COPY(Dec_DCS) QM_COPY(Enc_Type)
        QM_COPY(Enc_CTCSS) QM_COPY(Enc_DCS) QM_COPY(Define_CTCSS) QM_COPY(Call_ID) QM_COPY(Own_ID)
        QM_COPY(Ptt_ID) QM_COPY(RepLock) QM_COPY(SQLCON) QM_COPY(ScanList) QM_COPY(GroupID) QM_COPY(RPGA)
        QM_COPY(RPGRCODE_2T) QM_COPY(RPGRCODE_5T) QM_COPY(DTMFCode) QM_COPY(CC) QM_COPY(Slot) QM_COPY(TDMA)
        QM_COPY(TRUNK) QM_COPY(BS_Mode) QM_COPY(EMG_Key) QM_COPY(Alone) QM_COPY(Reserved1) QM_COPY(EMG_Kind)
        QM_COPY(Name) QM_COPY(PendingContactRef) QM_COPY(AuxRef) QM_COPY(R2ToneDecGroup)
        QM_COPY(link_measure) QM_COPY(simplex) QM_COPY(DigiAprsUpDate) QM_COPY(DigiAprsUpNum)
        out[i] = to;
    }
}

void toK212rxPersons(std::span<const PersonData> persons, std::span<K212RX_PersonData> out)
{
    for (std::size_t i = 0; i < std::min(persons.size(), out.size()); ++i) {
        const PersonData& p = persons[i];
        K212RX_PersonData k{};
        k.ID = p.ID;
        k.Valid = p.Valid;
        k.Code = p.Code;
        k.CC = p.CC;
        // The name is cut to the K212RXP name's size, taken from the raw text. This radio's
        // Reserved goes to Reserved1.
        k.Name.assign(p.Name.raw().substr(0, decltype(k.Name)::size));
        k.Reserved1 = p.Reserved;
        out[i] = k;
    }
}

namespace {

// An encode entry carries its code only.
Tone5EncodeEntry encodeCode(const Tone5EncodeEntry& e)
{
    // Starts from a zeroed entry, so every other field of the encode entry is zero.
    Tone5EncodeEntry k{};
    k.CodeType = e.CodeType;
    k.ToneCount = e.ToneCount;
    k.Tones = e.Tones;
    k.ToneShow = e.ToneShow;
    return k;
}

} // namespace

K212RX_Tone5Data toK212rxTone5(const Tone5Data& from)
{
    K212RX_Tone5Data to{};
    QM_K212RX_TONE5_FIELDS(QM_COPY)
    for (std::size_t i = 0; i < from.InfoCode.size(); ++i) {
        const Tone5DecodeEntry& e = from.InfoCode[i];
        Tone5DecodeEntry& d = to.InfoCode[i];
        d.CodeType = e.CodeType;
        d.UncodeAck = e.UncodeAck;
        d.ToneCount = e.ToneCount;
        d.Tones = e.Tones;
        d.ToneShow = e.ToneShow;
    }
    to.InfoStart = encodeCode(from.InfoStart);
    to.InfoEnd = encodeCode(from.InfoEnd);
    // Converts the encode table entry by entry in order, into the start of to.Info.
    std::ranges::transform(from.Info, to.Info.begin(), encodeCode);
    return to;
}

void fromK212rxTone5(const K212RX_Tone5Data& from, Tone5Data& to)
{
    QM_K212RX_TONE5_FIELDS(QM_COPY)
    to.InfoCode = from.InfoCode;
    to.InfoStart = from.InfoStart;
    to.InfoEnd = from.InfoEnd;
    to.Info = from.Info;
}

DTMFData toK212rxDtmf(const DTMFData& d)
{
    DTMFData k = d;
    // Only the spare bytes change; every other DTMF field is copied as it is.
    k.Reserved.fill(0);
    return k;
}

Tone2Data toK212rxTone2(const Tone2Data& t)
{
    Tone2Data k = t;
    k.Reserved.fill(0);
    for (Tone2EncodeEntry& e : k.Inf)
        e.Reserved.fill(0);
    return k;
}

K212RX_OptionC toK212rxOptionC(const OptionData& c, int codePage)
{
    OptionData o = c;
    std::int16_t key = 0;
    // The side keys are numbered in the order listed: PF1_S gets 0 and P2_L gets 9.
    for (std::int16_t* k : {&o.PF1_S, &o.PF2_S, &o.PF3_S, &o.P1_S, &o.P2_S, &o.PF1_L, &o.PF2_L, &o.PF3_L, &o.P1_L,
                            &o.P2_L})
        *k = key++;
    o.Reserved1.assign(u"  ");
    o.ContactOutSetEn = 1;
    o.AprsTxFreq = 445.0;
    for (std::int16_t* v : {&o.PowerSave, &o.VOX, &o.VOX_Delay, &o.FailAlarm, &o.VoxHeadset, &o.Reserved2,
                            &o.Voice_Note})
        *v = 0;
    for (std::uint8_t* v : {&o.Reserved3, &o.AprsUpDate, &o.ManDownWait, &o.AnaHoldTime, &o.VhfAutoRep,
                            &o.MsgOacsuSet, &o.EarMaxVol, &o.BlueToothOn})
        *v = 0;
    o.Reserved4.fill(0);

    K212RX_OptionC k{};
    // Packs the adjusted copy and keeps only its first CommonBytes bytes. The two option bytes and
    // the format flags come from the unadjusted record. buildK212rxpImage later sets the format
    // flags again.
    const std::vector<std::uint8_t> packed = packRecord(o, codePage);
    std::copy_n(packed.begin(), K212RX_OptionC::CommonBytes, k.Common.begin());
    k.MeasurePeriod = c.MeasurePeriod;
    k.MenuDisWorkContact = c.MenuDisWorkContact;
    std::ranges::copy(formatFlagBytes(c), k.FormatFlags.begin());
    return k;
}

void fromK212rxOptionC(const K212RX_OptionC& k, OptionData& c, int codePage)
{
    // Packing the current record first lets the bytes past the common part keep their values when
    // the record is unpacked.
    std::vector<std::uint8_t> packed = packRecord(c, codePage);
    std::ranges::copy(k.Common, packed.begin());
    unpackRecord(std::span<const std::uint8_t>(packed), c, codePage);
    c.MeasurePeriod = k.MeasurePeriod;
    c.MenuDisWorkContact = k.MenuDisWorkContact;
    // Copied after the unpack, so the unpacked bytes cannot replace the file's format flags.
    std::ranges::copy(k.FormatFlags, formatFlagBytes(c).begin());
}

K212RX_APRSData toK212rxAprs(const APRSData& from)
{
    K212RX_APRSData to{};
    QM_K212RX_APRS_FIELDS(QM_COPY)
    to.Marker = 17;
    return to;
}

// Import copies only the listed fields; the rest of the APRS record keeps its values.
void fromK212rxAprs(const K212RX_APRSData& from, APRSData& to) { QM_K212RX_APRS_FIELDS(QM_COPY) }

K212RX_OptionB toK212rxOptionB(const OptionDataEx& from)
{
    K212RX_OptionB to{};
    // Only the start-up channel fields are copied; the rest of the K212RXP record stays zero.
    QM_K212RX_OPTION_B_FIELDS(QM_COPY)
    return to;
}

void fromK212rxOptionB(const K212RX_OptionB& from, OptionDataEx& to) { QM_K212RX_OPTION_B_FIELDS(QM_COPY) }

#undef QM_COPY
#undef QM_K212RX_OPTION_B_FIELDS
#undef QM_K212RX_APRS_FIELDS
#undef QM_K212RX_TONE5_FIELDS

} // namespace qm
