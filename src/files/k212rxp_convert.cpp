#include "files/k212rxp_convert.h"

#include "codeplug/packed_form.h"
#include "files/legacy_layout.h"

#include <algorithm>

namespace qm {

void toK212rxChannels(std::span<const ChannelData> channels, std::span<K212RX_ChannelData> out)
{
    for (std::size_t i = 0; i < std::min(channels.size(), out.size()); ++i) {
        const ChannelData& c = channels[i];
        K212RX_ChannelData k{};
#define QM_COPY(field) k.field = c.field;
        QM_COPY(ID) QM_COPY(Valid) QM_COPY(RX_Fre) QM_COPY(Dup) QM_COPY(Offset_Fre)
        QM_COPY(Type) QM_COPY(Power) QM_COPY(WN) QM_COPY(Invert) QM_COPY(OVIE) QM_COPY(OacsuSet)
        QM_COPY(TalkAround) QM_COPY(Dec_Type) QM_COPY(Dec_CTCSS) QM_COPY(Dec_DCS) QM_COPY(Enc_Type)
        QM_COPY(Enc_CTCSS) QM_COPY(Enc_DCS) QM_COPY(Define_CTCSS) QM_COPY(Call_ID) QM_COPY(Own_ID)
        QM_COPY(Ptt_ID) QM_COPY(RepLock) QM_COPY(SQLCON) QM_COPY(ScanList) QM_COPY(GroupID) QM_COPY(RPGA)
        QM_COPY(RPGRCODE_2T) QM_COPY(RPGRCODE_5T) QM_COPY(DTMFCode) QM_COPY(CC) QM_COPY(Slot) QM_COPY(TDMA)
        QM_COPY(TRUNK) QM_COPY(BS_Mode) QM_COPY(EMG_Key) QM_COPY(Alone) QM_COPY(Reserved1) QM_COPY(EMG_Kind)
        QM_COPY(Name) QM_COPY(PendingContactRef) QM_COPY(AuxRef) QM_COPY(R2ToneDecGroup)
        QM_COPY(link_measure) QM_COPY(simplex) QM_COPY(DigiAprsUpDate) QM_COPY(DigiAprsUpNum)
#undef QM_COPY
        out[i] = k;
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
        k.Name.assign(p.Name.raw().substr(0, decltype(k.Name)::size));
        k.Reserved1 = p.Reserved;
        out[i] = k;
    }
}

namespace {

// An encode entry carries its code only.
Tone5EncodeEntry encodeCode(const Tone5EncodeEntry& e)
{
    Tone5EncodeEntry k{};
    k.CodeType = e.CodeType;
    k.ToneCount = e.ToneCount;
    k.Tones = e.Tones;
    k.ToneShow = e.ToneShow;
    return k;
}

} // namespace

K212RX_Tone5Data toK212rxTone5(const Tone5Data& t)
{
    K212RX_Tone5Data k{};
#define QM_COPY(field) k.field = t.field;
    QM_COPY(Tone5Mode) QM_COPY(UncodeAck) QM_COPY(UncodeToneSet) QM_COPY(UncodeToneCount) QM_COPY(UncodeToneLong)
    QM_COPY(Old_UncodeTones) QM_COPY(EncodeDelay) QM_COPY(EndTM) QM_COPY(LockOutTM) QM_COPY(UncodeResetTime)
    QM_COPY(FirstDelay) QM_COPY(Beep) QM_COPY(ANI_InterChar) QM_COPY(StopTimeCode) QM_COPY(StopTime)
    QM_COPY(DecodeTime) QM_COPY(FirstDelayAfterStop) QM_COPY(UncodeTones) QM_COPY(DefineTS)
#undef QM_COPY
    for (std::size_t i = 0; i < t.InfoCode.size(); ++i) {
        const Tone5DecodeEntry& e = t.InfoCode[i];
        Tone5DecodeEntry& d = k.InfoCode[i];
        d.CodeType = e.CodeType;
        d.UncodeAck = e.UncodeAck;
        d.ToneCount = e.ToneCount;
        d.Tones = e.Tones;
        d.ToneShow = e.ToneShow;
    }
    k.InfoStart = encodeCode(t.InfoStart);
    k.InfoEnd = encodeCode(t.InfoEnd);
    std::ranges::transform(t.Info, k.Info.begin(), encodeCode);
    return k;
}

DTMFData toK212rxDtmf(const DTMFData& d)
{
    DTMFData k = d;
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
    const std::vector<std::uint8_t> packed = packRecord(o, codePage);
    std::copy_n(packed.begin(), K212RX_OptionC::CommonBytes, k.Common.begin());
    k.MeasurePeriod = c.MeasurePeriod;
    k.MenuDisWorkContact = c.MenuDisWorkContact;
    std::ranges::copy(formatFlagBytes(c), k.FormatFlags.begin());
    return k;
}

K212RX_APRSData toK212rxAprs(const APRSData& a)
{
    K212RX_APRSData k{};
#define QM_COPY(field) k.field = a.field;
    QM_COPY(AprsTxSpace) QM_COPY(AprsFixTime) QM_COPY(FixPoinsion) QM_COPY(LatiDegree) QM_COPY(LatiMinInt)
    QM_COPY(LatiMinMark) QM_COPY(LatiKind) QM_COPY(LongtiDegree) QM_COPY(LongtiMinInt) QM_COPY(LongtiMinMark)
    QM_COPY(LongtiKind) QM_COPY(AprsTxPower) QM_COPY(DigiUpChan) QM_COPY(DigiUpId) QM_COPY(DigiUpAttr)
#undef QM_COPY
    k.Marker = 17;
    return k;
}

K212RX_OptionB toK212rxOptionB(const OptionDataEx& o)
{
    K212RX_OptionB k{};
    k.StartChUse = o.StartChUse;
    k.StartZone1 = o.StartZone1;
    k.StartZone2 = o.StartZone2;
    k.StartCurChan1 = o.StartCurChan1;
    k.StartCurChan2 = o.StartCurChan2;
    k.LastHeardChanSet = o.LastHeardChanSet;
    return k;
}

} // namespace qm
