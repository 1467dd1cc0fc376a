/*
 * Describes the data file body as constant tables that a generic reader and writer both walk. Each
 * block ties a section number and a title to a record or record list of the data set and to an
 * array of fields in file order. A field names a member and its byte encoding (B, U16, Z<n>, D<a,
 * b> and the like), with optional rules: .above gates it by file version, .when by another field
 * of the same record, and .absentValue gives the value used when a version lacks the field. Helper
 * encodings handle fields whose width depends on the version or on an earlier field, and the reset
 * functions give each list slot its empty record. The order of the fileBodyLayout tuple is the
 * order of bytes in the file, so moving, adding or regating an entry changes the format for
 * reading and writing at once; some records, such as Globe.Tone5, Aprs, Zones and RxContacts, are
 * visited by more than one block.
 */
#pragma once
// The data file body, block by block in file order, as the body writer and
// the body reader both walk it (body_schema.h explains the building blocks).
//
// The body holds the file-image data set: the data-set header, the
// signalling, the general options, the alarm and the one-touch keys of the
// global record (sections 1-15), then the record lists and the settings
// outside the global record (sections 16-37). Field gates give the version
// from which a field is in the file: a field is carried by versions above
// the number given. The reader resets each list to its empty records
// (the reset functions below) before it puts the file's entries in, and
// clears the entered flag of every ARC4 key.

#include "codeplug/empty_records.h"
#include "codeplug/group_list.h"
#include "files/body_schema.h"

#include <tuple>

namespace qm::body {

using namespace code;

// ---- encodings of this layout ----

// The 5-tone decode tones: at most 7 bytes. Versions up to WidenedAfter
// carry at most 6 bytes in an older field, which the newer one takes over;
// such a body is built from the tones cut to 6.
template <int WidenedAfter>
struct UncodeTonesTextUpTo {
    // Width of the pre-widening field: a write cuts the text to it and a read takes exactly this
    // many bytes.
    static constexpr int OldWidth = 6;

    // Writes the seven-byte form for versions above WidenedAfter and otherwise only the first
    // OldWidth characters. With WidenedAfter 1238, a seven-character tone text goes out whole at
    // version 1239 but as its first six characters at version 1238, so the seventh character is
    // lost in an older body.
    static void put(FileBody& b, const Tone5Data& t)
    {
        if (b.version() > WidenedAfter)
            Z<7>::put(b, t.UncodeTones);
        else
            b.setByteDataStr(t.UncodeTones.text().substr(0, OldWidth), 0, OldWidth);
    }
    static void get(FileBody& b, Tone5Data& t)
    {
        // For newer versions the tones go straight into UncodeTones, and Old_UncodeTones is left
        // as it was.
        if (b.version() > WidenedAfter) {
            Z<7>::get(b, t.UncodeTones);
            return;
        }
        // Older versions fill Old_UncodeTones first and its text is then copied into UncodeTones,
        // so after either branch the editor's value is in UncodeTones.
        Z<OldWidth>::get(b, t.Old_UncodeTones);
        t.UncodeTones.assignWithNul(t.Old_UncodeTones.text());
    }
    // Ignores the number it is given and leaves the tones empty; fit has nothing to bring into
    // range.
    static void assign(Tone5Data& t, double) { t.UncodeTones.assign(u""); }
    static void fit(Tone5Data&) {}
    // Only UncodeTones decides whether two records differ, so a leftover Old_UncodeTones never
    // makes them differ.
    static bool same(const Tone5Data& a, const Tone5Data& b) { return TextAssign::same(a.UncodeTones, b.UncodeTones); }
};
using UncodeTonesText = UncodeTonesTextUpTo<1238>;

// An address-book number in a field exactly as wide as the byte written for
// Num. A width of 0 (Num of 0 or less) is read as a one-byte field, so it is
// written as a single 0 byte.
struct AddressNumberText {
    static void put(FileBody& b, const CBData& e)
    {
        // fileVarToByte turns Num into the field width: for a Num of 5 the raw CallID goes out in
        // a five-byte field, and for a Num of 0 the else branch writes one zero byte.
        int width = fileVarToByte(e.Num);
        if (width >= 1)
            b.setByteDataStr(e.CallID.raw(), width, 0);
        else
            b.setByteData(0);
    }
    // Reads e.Num bytes, so Num must already hold the value from the file; addressBookFields lists
    // Num before CallID, and swapping them would read the number with the previous Num.
    static void get(FileBody& b, CBData& e) { e.CallID.assign(b.getByteDataStr(e.Num, 0)); }
    static void assign(CBData& e, double) { e.CallID.assign(u""); }
    static void fit(CBData&) {}
    // Compares only CallID; Num and the name are compared by their own fields.
    static bool same(const CBData& a, const CBData& b) { return TextAssign::same(a.CallID, b.CallID); }
};

// ---- the empty record of each list, for its 0-based slot ----

namespace reset {

// The empty records that a new code plug shares.
using namespace empty_slot;

// Every slot is reset alike and the slot number is unused: the counts and flags go to 0 and both
// texts are blanked, which is the state tone5DecodeDiffersFromDefault tests against.
inline void tone5Decode(Tone5DecodeEntry& e, int)
{
    e.CodeType = 0;
    e.UncodeAck = 0;
    e.ToneCount = 0;
    blank(e.Tones);
    blank(e.ToneShow);
}

// The code of an unused entry is kept.
inline void dtmfEncode(DTMFCodeEntry& e, int) { e.Length = 0; }

// Key i: kind 1, menu type (i mod 13) + 1, call attribute 1, the rest 0.
inline void oneKey(OneKeyEntry& k, int slot)
{
    // Worked values: slot 0 gets menu type 1, slot 12 gets 13, slot 13 wraps back to 1 and slot 14
    // gets 2; oneKeyDiffersFromDefault compares each key with exactly this record.
    k.Kind = 1;
    k.MenuType = static_cast<std::int16_t>(slot % 13 + 1);
    k.CallAttr = 1;
    k.CallList = 0;
    k.CallKind = 0;
    k.Content_ID = 0;
}

// ID is the 1-based slot, so slot 0 gets 1. A Num of 0 makes AddressNumberText write a single zero
// byte for the number.
inline void addressBook(CBData& e, int slot)
{
    e.ID = static_cast<std::int16_t>(slot + 1);
    e.Valid = 0;
    e.Num = 0;
    blank(e.CallID);
    blank(e.CBName);
}

// ID and Code are both the 1-based slot, so the empty contact in slot 4 has ID 5 and code 5. The
// four texts in the loop, City and CallSign are blanked, and Valid, Call_Type and Ring are
// cleared.
inline void contact(ContactData& c, int slot)
{
    c.ID = slot + 1;
    c.Valid = 0;
    c.Call_Type = 0;
    c.Ring = 0;
    // Code starts equal to ID, one above the slot.
    c.Code = slot + 1;
    for (auto* text : {&c.Name, &c.Prov, &c.Country, &c.Remarks})
        blank(*text);
    blank(c.City);
    blank(c.CallSign);
}

// The contact reset followed by clearing MyFriend, which the plain contact reset leaves alone;
// rxContactBlock uses it for the received contacts.
inline void receivedContact(ContactData& c, int slot)
{
    contact(c, slot);
    c.MyFriend = 0;
}

// Only the valid flag is cleared; every other field of the roaming channel keeps its value.
inline void roamChannel(Wander_CHData& r, int) { r.Valid = 0; }

// ID is the 1-based slot and the member count is 0.
inline void roamZone(RomaZoneData& z, int slot)
{
    z.ID = static_cast<std::int16_t>(slot + 1);
    z.Valid = 0;
    z.RomaCH_Count = 0;
    // Sets every member index to -1, including those beyond RomaCH_Count.
    z.RomaCH_Index.fill(-1);
}

// The entered flag is the editor's, never the file's.
inline void arc4Key(ARC4KeyData& k) { k.KeySet = 0; }

} // namespace reset

// ---- 1: data-set header and contact packing flag ----

inline constexpr Field<FileHead> headFields[] = {
    QM_BODY(Model, F<8>),
    QM_BODY(Band, U16),
    QM_BODY(Version, F<4>),
};
// Stamped from the current band at every save, so not compared.
inline constexpr RecordBlock<FileHead> headBlock{
    .section = 1, .title = "data-set header", .record = QM_RECORD(Globe.Head), .fields = headFields,
    .compared = false};
// Shares section 1 with the header; its gate puts it only in bodies of version 1253 and up.
inline constexpr PackFlagBlock packFlagBlock{1, "contact packing flag", {.above = 1252}};

// ---- 2-6: five-tone signalling ----

// The decode tones widened from 6 to 7 bytes after WidenedAfter.
template <int WidenedAfter>
inline constexpr Field<Tone5Data> tone5SettingsFieldsUpTo[] = {
    QM_BODY(UncodeAck, B),
    QM_BODY(UncodeToneSet, B),
    QM_BODY(UncodeToneCount, B),
    QM_BODY(UncodeToneLong, B),
    QM_BODY_RECORD("UncodeTones", UncodeTonesTextUpTo<WidenedAfter>),
    QM_BODY(EncodeDelay, B),
    QM_BODY(EndTM, B),
    QM_BODY(LockOutTM, B),
    QM_BODY(UncodeResetTime, B),
    QM_BODY(FirstDelay, B),
    QM_BODY(Beep, B),
    QM_BODY(ANI_InterChar, B),
    QM_BODY(StopTimeCode, B),
    QM_BODY(StopTime, B),
    QM_BODY(DecodeTime, B),
    QM_BODY(FirstDelayAfterStop, B),
};
// The table instance used in this body, with the same switch point, 1238, as UncodeTonesText.
inline constexpr auto& tone5SettingsFields = tone5SettingsFieldsUpTo<1238>;
// Covers the leading part of Globe.Tone5; tone5FurtherBlock visits the same record again in
// section 6, after the decode and encode lists.
inline constexpr RecordBlock<Tone5Data> tone5SettingsBlock{2, "five-tone settings", QM_RECORD(Globe.Tone5),
                                                           tone5SettingsFields};

// Each decode entry carries three single bytes and two texts, thirteen and sixteen bytes wide.
inline constexpr Field<Tone5DecodeEntry> tone5DecodeFields[] = {
    QM_BODY(CodeType, B),
    QM_BODY(UncodeAck, B),
    QM_BODY(ToneCount, B),
    QM_BODY(Tones, Z<13>),
    QM_BODY(ToneShow, Z<16>),
};
// Mirrors reset::tone5Decode field by field: an entry counts as changed when any count or flag is
// nonzero or either text holds characters. The slot is not used because every slot resets alike.
inline bool tone5DecodeDiffersFromDefault(const Tone5DecodeEntry& e, int)
{
    return e.CodeType != 0 || e.UncodeAck != 0 || e.ToneCount != 0 || !e.Tones.text().empty() ||
           !e.ToneShow.text().empty();
}
// Entries are selected by tone5DecodeDiffersFromDefault and reset by reset::tone5Decode, so an
// entry still at its reset values is not selected.
inline constexpr auto tone5DecodeBlock =
    selectedList<Tone5DecodeEntry>(3, "five-tone decode list", QM_RECORDS(Globe.Tone5.InfoCode),
                                   tone5DecodeDiffersFromDefault, tone5DecodeFields, reset::tone5Decode, 1);

// A single code: its length, and the code only when there is one.
inline constexpr Field<Tone5EncodeEntry> tone5CodeFields[] = {
    QM_BODY(ToneCount, B),
    QM_BODY(Tones, Z<40>).when([](const auto& e) { return e.ToneCount > 0; }),
    QM_BODY(ToneSet, B).when([](const auto& e) { return e.ToneCount > 0; }),
    QM_BODY(ToneLong, B).when([](const auto& e) { return e.ToneCount > 0; }),
};
// InfoStart and InfoEnd are two single records in section 4 read with tone5CodeFields, so a code
// whose ToneCount is 0 takes one byte and its Tones, ToneSet and ToneLong are neither written nor
// read.
inline constexpr RecordBlock<Tone5EncodeEntry> infoStartBlock{4, "five-tone InfoStart code",
                                                              QM_RECORD(Globe.Tone5.InfoStart), tone5CodeFields};
inline constexpr RecordBlock<Tone5EncodeEntry> infoEndBlock{4, "five-tone InfoEnd code",
                                                            QM_RECORD(Globe.Tone5.InfoEnd), tone5CodeFields};

// Unlike the single codes, each list entry carries every field whatever its ToneCount.
inline constexpr Field<Tone5EncodeEntry> tone5EncodeFields[] = {
    QM_BODY(CodeType, B),
    QM_BODY(ToneSet, B),
    QM_BODY(ToneCount, B),
    QM_BODY(ToneLong, B),
    QM_BODY(Tones, Z<40>),
    QM_BODY(ToneShow, Z<8>),
};
// A list of in-use entries with one-byte count and index numbers starting at 1, no version gate,
// and every entry compared.
inline constexpr auto tone5EncodeBlock =
    inUseList<Tone5EncodeEntry>(5, "five-tone encode list", QM_RECORDS(Globe.Tone5.Info), tone5EncodeFields,
                                reset::tone5Encode, Number::B, Number::B, 1, {}, Compared::Every);

// The field after UncodeTones and the field before the decode list.
inline constexpr Field<Tone5Data> tone5FurtherFields[] = {
    QM_BODY(DecodeDigitFlags, B).above(1282),
    QM_BODY(ShowAnyID, B).above(1293),
};
// Two more fields of Globe.Tone5, each with its own gate: a version-1290 body carries
// DecodeDigitFlags but not ShowAnyID, and a body of version 1282 or lower carries neither.
inline constexpr RecordBlock<Tone5Data> tone5FurtherBlock{6, "further five-tone settings", QM_RECORD(Globe.Tone5),
                                                          tone5FurtherFields};

// ---- 7-10: DTMF and two-tone signalling ----

inline constexpr Field<DTMFCodeEntry> dtmfEncodeFields[] = {
    QM_BODY(Length, B),
    QM_BODY(Code, Z<16>),
};
// An entry is selected only when its Length is above 0; since reset::dtmfEncode keeps Code, an
// unselected entry can still hold a code in memory.
inline constexpr auto dtmfEncodeBlock =
    selectedList<DTMFCodeEntry>(7, "DTMF encode list", QM_RECORDS(Globe.DTMF.EncInfo),
                                [](const DTMFCodeEntry& e, int) { return e.Length > 0; }, dtmfEncodeFields,
                                reset::dtmfEncode);

// The code bytes follow only a length above 0, so an empty single code is one byte in the body.
inline constexpr Field<DTMFCodeEntry> dtmfCodeFields[] = {
    QM_BODY(Length, B),
    QM_BODY(Code, Z<16>).when([](const auto& e) { return e.Length > 0; }),
};
// EncStart, EncEnd, Kill and Stun are four single records in section 8, in this order, all read
// with dtmfCodeFields.
inline constexpr RecordBlock<DTMFCodeEntry> encStartBlock{8, "DTMF EncStart code", QM_RECORD(Globe.DTMF.EncStart),
                                                          dtmfCodeFields};
inline constexpr RecordBlock<DTMFCodeEntry> encEndBlock{8, "DTMF EncEnd code", QM_RECORD(Globe.DTMF.EncEnd),
                                                        dtmfCodeFields};
inline constexpr RecordBlock<DTMFCodeEntry> killBlock{8, "DTMF Kill code", QM_RECORD(Globe.DTMF.Kill),
                                                      dtmfCodeFields};
inline constexpr RecordBlock<DTMFCodeEntry> stunBlock{8, "DTMF Stun code", QM_RECORD(Globe.DTMF.Stun),
                                                      dtmfCodeFields};

// Thirteen fields of Globe.DTMF in file order; ID is a fixed three-byte field.
inline constexpr Field<DTMFData> dtmfSettingsFields[] = {
    QM_BODY(InterCode, B), QM_BODY(GroupCode, B), QM_BODY(UncodeAck, B), QM_BODY(TM, B),
    QM_BODY(EncodeDelay, B), QM_BODY(DECTM, B),   QM_BODY(ID, F<3>),      QM_BODY(Beep, B),
    QM_BODY(ENDTM, B),       QM_BODY(LOCKOUTTM, B), QM_BODY(Speed, B),    QM_BODY(PTTID, B),
    QM_BODY(D_Code, B),
};
// Section 9 holds two blocks, the DTMF settings first and the two-tone settings second.
inline constexpr RecordBlock<DTMFData> dtmfSettingsBlock{9, "DTMF settings", QM_RECORD(Globe.DTMF),
                                                         dtmfSettingsFields};

// The six two-tone settings of Globe.Tone2; the two-tone encode list follows in section 10.
inline constexpr Field<Tone2Data> tone2SettingsFields[] = {
    QM_BODY(Tone1, B),    QM_BODY(Tone2, B),     QM_BODY(LongTone, B),
    QM_BODY(Interval, B), QM_BODY(ResetTime, B), QM_BODY(Beep, B),
};
inline constexpr RecordBlock<Tone2Data> tone2SettingsBlock{9, "two-tone settings", QM_RECORD(Globe.Tone2),
                                                           tone2SettingsFields};

// Both tones use the D<1, 2> form and are followed by an eight-byte display text; the decode list
// of section 27 uses the same tone form with an acknowledgement byte and a sixteen-byte text.
inline constexpr Field<Tone2EncodeEntry> tone2EncodeFields[] = {
    QM_BODY(FirstTone, D<1, 2>),
    QM_BODY(SecondTone, D<1, 2>),
    QM_BODY(ToneShow, Z<8>),
};
// Same list shape as the five-tone encode list: one-byte count and index starting at 1, every
// entry compared.
inline constexpr auto tone2EncodeBlock =
    inUseList<Tone2EncodeEntry>(10, "two-tone encode list", QM_RECORDS(Globe.Tone2.Inf), tone2EncodeFields,
                                reset::tone2Encode, Number::B, Number::B, 1, {}, Compared::Every);

// ---- 11: general options (the main option record) ----

// The options that other models' files carry in the same order: the
// first run up to AutoRepeater, the second from DigiMoni to CallModeDisKind.
inline constexpr Field<OptionData> optionFirstRun[] = {
    QM_BODY(Beep, B),
    QM_BODY(DSP, B),
    QM_BODY(KeyLock, B),
    QM_BODY(AutoPowerOff, B),
    QM_BODY(TOT, B),
    QM_BODY(Language, B),
    QM_BODY(StartDspSet, B),
    QM_BODY(Password, B),
    QM_BODY(Step, B),
    QM_BODY(SQL1, B),
    QM_BODY(SQL2, B),
    QM_BODY(PowerSave, B),
    QM_BODY(VOX, B),
    QM_BODY(VOX_Delay, B),
    QM_BODY(ScanType, B),
    QM_BODY(MicLevel, B),
    QM_BODY(PF1_S, B),
    QM_BODY(PF2_S, B),
    QM_BODY(PF3_S, B),
    QM_BODY(P1_S, B),
    QM_BODY(P2_S, B),
    QM_BODY(PF1_L, B),
    QM_BODY(PF2_L, B),
    QM_BODY(PF3_L, B),
    QM_BODY(P1_L, B),
    QM_BODY(P2_L, B),
    QM_BODY(RMV1, B),
    QM_BODY(RMV2, B),
    QM_BODY(STE_Type, B),
    QM_BODY(STE_Freq, B),
    QM_BODY(GroupTalkHold, B),
    QM_BODY(PersonTalkHold, B),
    QM_BODY(PreWave, B),
    QM_BODY(Preamble, B),
    QM_BODY(Work_FMCH, B),
    QM_BODY(FM_VFO, B),
    QM_BODY(Work_Zone1, B),
    QM_BODY(Work_Zone2, B),
    QM_BODY(FM_En, B),
    QM_BODY(Record_En, B),
    QM_BODY(FailAlarm, B),
    QM_BODY(MonType, B),
    QM_BODY(Lightness, B),
    QM_BODY(AutoBKLightTime, B),
    QM_BODY(Gps, B),
    QM_BODY(MsgRing, B),
    QM_BODY(FreqDis, B),
    QM_BODY(FmMon, B),
    QM_BODY(MainState, B),
    QM_BODY(SubMode, B),
    QM_BODY(TBST, B),
    QM_BODY(CallRing, B),
    QM_BODY(TmZone, B),
    QM_BODY(TalkTips, B),
    QM_BODY(OverVoice, B),
    QM_BODY(VoxHeadset, B),
    QM_BODY(Start_Char, Z<14>),
    QM_BODY(Password_Char, Z<8>),
    QM_BODY(Voice_Note, B),
    QM_BODY(SqOnVoice, B),
    QM_BODY(IdleWait, B),
    QM_BODY(MissCallFilter, B),
    QM_BODY(Boot_Sound, B),
    QM_BODY(TalkOverPoint, B),
    QM_BODY(MaxVol, B),
    QM_BODY(DigiStunKillEn, B),
    QM_BODY(RemoteMoniEn, B),
    QM_BODY(GpsReplyEn, B),
    QM_BODY(ContactOutSetEn, B),
    QM_BODY(Start_Char2, Z<14>),
    QM_BODY(PfLongTime, B),
    QM_BODY(VolNoteEn, B),
    QM_BODY(AutoRepeater, B),
};
// Carried in every version like the first run; its four VFO scan frequencies use D<5, 4> while the
// other fields are single bytes.
inline constexpr Field<OptionData> optionSecondRun[] = {
    QM_BODY(DigiMoni, B),
    QM_BODY(ManDownWait, B),
    QM_BODY(AnaHoldTime, B),
    QM_BODY(DateDisKind, B),
    QM_BODY(VfoScanFreq0, D<5, 4>),
    QM_BODY(VfoScanFreq1, D<5, 4>),
    QM_BODY(VfoScanFreq2, D<5, 4>),
    QM_BODY(VfoScanFreq3, D<5, 4>),
    QM_BODY(UhfAutoRep, B),
    QM_BODY(VhfAutoRep, B),
    QM_BODY(CurTalkPathHold, B),
    QM_BODY(PriZoneA, B),
    QM_BODY(PriZoneB, B),
    QM_BODY(EnSoundEffect, B),
    QM_BODY(MsgOacsuSet, B),
    QM_BODY(DigiMoniCc, B),
    QM_BODY(DigiMoniId, B),
    QM_BODY(DigiMoniSlot, B),
    QM_BODY(LastCallDis, B),
    QM_BODY(EarMaxVol, B),
    QM_BODY(GpsTextUsed, B),
    QM_BODY(RecordDelay, B),
    QM_BODY(CallModeDisKind, B),
};
// Options added by version, with gates rising along the run. Worked case: a version-1234 body
// carries the four fields gated above 1231, lacks MeasurePeriod, which then takes 5, and lacks
// every field gated above 1235 or later.
inline constexpr Field<OptionData> optionFurtherRun[] = {
    QM_BODY(BlueToothOn, B).above(1231),
    QM_BODY(MicInBlueTooth, B).above(1231),
    QM_BODY(SpkInBlueTooth, B).above(1231),
    QM_BODY(WtRecordNote, B).above(1231),
    QM_BODY(MeasurePeriod, B).above(1234).absentValue(5),
    QM_BODY(BhtMicGain, B).above(1235),
    QM_BODY(BhtSpkGain, B).above(1235),
    QM_BODY(ChanNumDisKind, B).above(1235),
    QM_BODY(MenuDisWorkContact, B).above(1235),
    // The two option bytes after MenuDisWorkContact, WanderEffectWait and
    // the byte after it.
    QM_BODY(WanderPerod, B).above(1235),
    QM_BODY(LockFlags, B).above(1236),
    QM_BODY(WanderEffectWait, B).above(1236),
    QM_BODY(DisplayFlags, B).above(1237),
};
// Concatenates the three runs in order, so the option record's bytes are the first run, then the
// second, then the gated tail.
inline constexpr auto optionFields = joinArrays(optionFirstRun, optionSecondRun, optionFurtherRun);
// Section 11; a new option goes at the end of the gated run with a higher version, since a field
// inserted earlier would shift every later byte of older bodies.
inline constexpr RecordBlock<OptionData> optionBlock{11, "general options", QM_RECORD(Globe.Option), optionFields};

// ---- 12: alarm ----

inline constexpr Field<AlarmData> alarmFields[] = {
    QM_BODY(AnaKind, B),
    QM_BODY(ToneType, B),
    QM_BODY(Tone_ID, B),
    QM_BODY(Time, B),
    QM_BODY(Tx_Time, B),
    QM_BODY(Rx_Time, B),
    QM_BODY(AnaChan, U16),
    QM_BODY(Set, B),
    QM_BODY(Cycle, B),
    QM_BODY(DigiKind, B),
    QM_BODY(DigiChan, U16),
    QM_BODY(Digi_Time, B),
    QM_BODY(Digi_Tx_Time, B),
    QM_BODY(Digi_Rx_Time, B),
    QM_BODY(Digi_Set, B),
    QM_BODY(Digi_Cycle, B),
    QM_BODY(AloneTime, B),
    QM_BODY(AloneProTime, B),
    QM_BODY(AloneAck, B),
    QM_BODY(DigiAlarmRevEn, B),
    QM_BODY(CallTarget.Call_Type, B),  // CallType
    QM_BODY(CallTarget.Code, N<4>),    // CallCode
};
// Twenty-two fields of Globe.Alarm; the last two reach into the nested CallTarget, with the call
// code in N<4>.
inline constexpr RecordBlock<AlarmData> alarmBlock{12, "alarm settings", QM_RECORD(Globe.Alarm), alarmFields};

// ---- 13-15: quick calls, one-touch texts and keys ----

inline constexpr Field<QuickCallEntry> quickCallFields[] = {
    QM_BODY(Kind, B),
    QM_BODY(Call_ID, U16).when([](const auto& e) { return e.Kind > 0; }),
};
// A fixed list: each quick call carries its kind byte and, only when the kind is above 0, a U16
// call ID, so a kind of 0 takes one byte.
inline constexpr FixedListBlock<QuickCallEntry> quickCallBlock{13, "quick calls", QM_RECORDS(Globe.OneKey.Q_Call),
                                                               quickCallFields};

inline constexpr Field<StateTextEntry> stateTextFields[] = {
    QM_BODY(Content, Z<32>),
};
// In-use entries with one-byte count and index like the encode lists, but here the indexes start
// at 0.
inline constexpr auto stateTextBlock =
    inUseList<StateTextEntry>(14, "one-touch texts", QM_RECORDS(Globe.OneKey.S_Content), stateTextFields,
                              reset::stateText, Number::B, Number::B, 0, {}, Compared::Every);

// CallList is N<2>; every other key field is one byte.
inline constexpr Field<OneKeyEntry> oneKeyFields[] = {
    QM_BODY(Kind, B),     QM_BODY(MenuType, B), QM_BODY(CallAttr, B),
    QM_BODY(CallList, N<2>), QM_BODY(CallKind, B), QM_BODY(Content_ID, B),
};
// Works on a copy: the copy is reset for the same slot and compared with ==, so fields that
// reset::oneKey does not set keep k's values and never count. For slot 2, a key with kind 1, menu
// type 3, call attribute 1 and the rest 0 gives false.
inline bool oneKeyDiffersFromDefault(const OneKeyEntry& k, int slot)
{
    OneKeyEntry defaultKey = k;
    reset::oneKey(defaultKey, slot);
    return !(k == defaultKey);
}
// Keys are selected by oneKeyDiffersFromDefault, so a key still at its slot's default is not
// selected.
inline constexpr auto oneKeyBlock =
    selectedList<OneKeyEntry>(15, "one-touch keys", QM_RECORDS(Globe.OneKey.OneKeys), oneKeyDiffersFromDefault,
                              oneKeyFields, reset::oneKey);

// ---- 16: channels ----

// The channel fields that other models' files carry in the same order, up
// to R2ToneDecGroup, for a channel record of any model.
template <class Ch>
inline constexpr Field<Ch> channelCoreFields[] = {
    QM_BODY(RX_Fre, D<5, 4>),
    QM_BODY(Dup, B),
    QM_BODY(Offset_Fre, D<5, 4>),
    QM_BODY(Type, B),
    QM_BODY(Power, B),
    QM_BODY(WN, B),
    QM_BODY(Invert, B),
    QM_BODY(OVIE, B),
    QM_BODY(OacsuSet, B),
    QM_BODY(TalkAround, B),
    QM_BODY(Dec_Type, B),
    QM_BODY(Dec_CTCSS, B),
    QM_BODY(Dec_DCS, U16),
    QM_BODY(Enc_Type, B),
    QM_BODY(Enc_CTCSS, B),
    QM_BODY(Enc_DCS, U16),
    QM_BODY(Define_CTCSS, U16),
    QM_BODY(Call_ID, N<2>),
    QM_BODY(Own_ID, B),
    QM_BODY(Ptt_ID, B),
    QM_BODY(RepLock, B),
    QM_BODY(SQLCON, B),
    QM_BODY(ScanList, B),
    QM_BODY(GroupID, B),
    QM_BODY(RPGA, B),
    QM_BODY(RPGRCODE_2T, B),
    QM_BODY(RPGRCODE_5T, B),
    QM_BODY(DTMFCode, B),
    QM_BODY(CC, B),
    QM_BODY(Slot, B),
    QM_BODY(TDMA, B),
    QM_BODY(TRUNK, B),
    QM_BODY(BS_Mode, B),
    QM_BODY(EMG_Key, B),
    QM_BODY(Alone, B),
    QM_BODY(EMG_Kind, B),
    QM_BODY(Name, Z<16>),
    QM_BODY(R2ToneDecGroup, B),
};
// The channel fields after R2ToneDecGroup, on either side of the fine
// offset, which the K414RX carries alike.
inline constexpr Field<ChannelData> channelAprsFields[] = {
    QM_BODY(link_measure, B).above(1236),
    QM_BODY(simplex, B).above(1237),
    QM_BODY(AprsUpDate, B).above(1241),
    QM_BODY(DigiAprsUpDate, BMax1).above(1241),
    QM_BODY(AprsUpKind, B).above(1241),
    QM_BODY(DigiAprsUpNum, B).above(1241),
};
// A signed 16-bit fine offset, carried from version 1245.
inline constexpr Field<ChannelData> fineOffsetFields[] = {
    QM_BODY(Offset_Fre_Ex, S16).above(1244),
};
// From the roaming zone to the random key, which the K414RXMK carries alike.
inline constexpr Field<ChannelData> channelRoamingFields[] = {
    QM_BODY(CurRoamZone, B).above(1249),
    QM_BODY(Response, B).above(1251),
    QM_BODY(roam_forbid, B).above(1257),
    QM_BODY(DmrMode, B).above(1271),
    QM_BODY(DigiEncrypt, B).above(1272),
    QM_BODY(MultiKey, B).above(1274),
    QM_BODY(RandomKey, B).above(1274),
};
// The newest channel bytes; ARC4Key and EncryptType first appear together at version 1297.
inline constexpr Field<ChannelData> channelExtraFields[] = {
    QM_BODY(SMSfor, B).above(1277),
    QM_BODY(RxOnly, B).above(1279),
    QM_BODY(R5toneBot, B).above(1281),
    QM_BODY(R5toneEot, B).above(1281),
    QM_BODY(AutoScan, B).above(1287),
    QM_BODY(AnaAprsMute, B).above(1288),
    QM_BODY(TalkAliasEn, B).above(1290),
    QM_BODY(Reserved2, B).above(1291),
    QM_BODY(AnaAprsFreq, B).above(1292),
    QM_BODY(ARC4Key, B).above(1296),
    QM_BODY(EncryptType, B).above(1296),
};
// Roaming fields first, then the extra ones, as they lie in the file.
inline constexpr auto channelLaterFields = joinArrays(channelRoamingFields, channelExtraFields);
// The channel record in file order: the shared core, the APRS bytes, the fine offset and the later
// fields.
inline constexpr auto channelFields =
    joinArrays(channelCoreFields<ChannelData>, channelAprsFields, fineOffsetFields, channelLaterFields);
// In-use channels with an N<2> count and U16 indexes, reset with reset::channel.
inline constexpr auto channelBlock =
    inUseList<ChannelData>(16, "channels", QM_RECORDS(Channels), channelFields, reset::channel, Number::N2,
                           Number::U16);

// ---- 17-20: radio IDs, zones, scan lists, address book ----

inline constexpr Field<PersonData> radioIdFields[] = {
    QM_BODY(Code, N<3>),
    QM_BODY(Name, ByVersion<1254, Z<26>, Z<16>>),
};
// ByVersion picks the name width with 1254 as the switch point between Z<26> and Z<16>.
inline constexpr auto radioIdBlock =
    inUseList<PersonData>(17, "radio IDs", QM_RECORDS(RadioIDs), radioIdFields, reset::radioId);

// A zone carries its member count and U16 channel indexes, then the two current channels and a
// sixteen-byte name.
inline constexpr Field<ZoneData> zoneFields[] = {
    QM_BODY_RECORD("CH_Index", MemberList<&ZoneData::CHs, Item<&ZoneData::CH_Index, U16>>),
    QM_BODY(CurWorkCH, U16),
    QM_BODY(CurWorkCH_Sub, U16),
    QM_BODY(ZoneName, Z<16>),
};
// In-use zones, reset with reset::zone.
inline constexpr auto zoneBlock =
    inUseList<ZoneData>(18, "zones", QM_RECORDS(Zones), zoneFields, reset::zone);
inline constexpr Field<ZoneData> zoneHideFields[] = {
    QM_BODY(ZoneHide, R),
};
// A second pass over Zones within section 18, after all zone records, taking only zones whose
// Valid is set; bodies up to version 1290 have no hide flags.
inline constexpr InUseRunBlock<ZoneData> zoneHideBlock{18,
                                                       "zone hide flags",
                                                       QM_RECORDS(Zones),
                                                       inUseField<&ZoneData::Valid>,
                                                       zoneHideFields,
                                                       {.above = 1290}};

// The name and settings, then the members: the K393RX has three bytes
// between them.
inline constexpr Field<ScanData> scanListSettingFields[] = {
    QM_BODY(Name, Z<16>),
    QM_BODY(Set.Scn_Mode, B),
    QM_BODY(Set.Scn_PriorityCh, B),
    QM_BODY(Set.Scn_PriorityCH1, U16),
    QM_BODY(Set.Scn_PriorityCH2, U16),
    QM_BODY(Set.Scn_RevertCh, B),
    QM_BODY(Set.Scn_LookBackTimeA, B),
    QM_BODY(Set.Scn_LookBackTimeB, B),
    QM_BODY(Set.Scn_DropoutDelay, B),
    QM_BODY(Set.Scn_DwellTime, B),
};
// Each scan member is a pair: a one-byte zone index and a U16 channel index.
inline constexpr Field<ScanData> scanMemberFields[] = {
    QM_BODY_RECORD("CH_Index",
                   MemberList<&ScanData::CHs, Item<&ScanData::Zone_Index, B>, Item<&ScanData::CH_Index, U16>>),
};
// The settings come first and the members after them.
inline constexpr auto scanListFields = joinArrays(scanListSettingFields, scanMemberFields);
inline constexpr auto scanListBlock =
    inUseList<ScanData>(19, "scan lists", QM_RECORDS(ScanLists), scanListFields, reset::scanList);

// Num precedes CallID because AddressNumberText reads and writes the number at the width that Num
// gives.
inline constexpr Field<CBData> addressBookFields[] = {
    QM_BODY(Num, B),
    QM_BODY_RECORD("CallID", AddressNumberText),
    QM_BODY(CBName, Z<15>),
};
// In-use address entries, reset with reset::addressBook.
inline constexpr auto addressBookBlock =
    inUseList<CBData>(20, "address book", QM_RECORDS(AddressBook), addressBookFields, reset::addressBook);

// ---- 21: digital contacts, received contacts, friends ----

inline constexpr Field<ContactData> plainContactFields[] = {
    QM_BODY(Call_Type, B), QM_BODY(Code, N<4>),     QM_BODY(Ring, B),
    QM_BODY(Name, Z<16>),  QM_BODY(City, Z<15>),    QM_BODY(CallSign, Z<8>),
    QM_BODY(Prov, Z<16>),  QM_BODY(Country, Z<16>), QM_BODY(Remarks, Z<16>),
};
// The plain layout of the contact list, with N<2> count and index; contactBlock keeps a pointer to
// it and rxContactBlock has none.
inline constexpr auto plainContactBlock =
    inUseList<ContactData>(21, "digital contacts", QM_RECORDS(Contacts), plainContactFields, reset::contact,
                           Number::N2, Number::N2);
inline constexpr PackedContactsBlock contactBlock{21,
                                                  "digital contacts",
                                                  QM_RECORDS(Contacts),
                                                  plainContactFields,
                                                  reset::contact,
                                                  &plainContactBlock};
// The received contacts use the same fields but reset with reset::receivedContact, which also
// clears MyFriend.
inline constexpr PackedContactsBlock rxContactBlock{21, "received contacts", QM_RECORDS(RxContacts),
                                                    plainContactFields, reset::receivedContact};
// A further pass over RxContacts in section 21, carried above version 1235.
inline constexpr FriendMarksBlock friendBlock{21, "friends", QM_RECORDS(RxContacts), {.above = 1235}};

// ---- 22-27: SMS, FM, receive groups, code pairs, repeater offsets, two-tone decode ----

inline constexpr Field<PreSMSData> smsFields[] = {
    QM_BODY(Context, Z<200>),
};
// The prepared messages are reached as a span through DataSet::preparedSms rather than through
// QM_RECORDS.
inline constexpr auto smsBlock =
    inUseList<PreSMSData>(22, "prepared SMS", [](DataSet& d) { return asSpan(d.preparedSms()); }, smsFields,
                          reset::preparedSms);

inline constexpr Field<FMData> fmFields[] = {
    QM_BODY(Scan, B),
    QM_BODY(RxFre, D<2, 2>),
};
// Each FM channel is a scan byte and a frequency in D<2, 2>.
inline constexpr auto fmBlock =
    inUseList<FMData>(23, "FM channels", QM_RECORDS(FM), fmFields, reset::fm);

// A 35-byte group name, then G_Count and the contact IDs in N<2>.
inline constexpr Field<GCallData> groupListFields[] = {
    QM_BODY(G_Name, Z<35>),
    QM_BODY_RECORD("ContactID", MemberList<&GCallData::G_Count, Item<&GCallData::ContactID, N<2>>>),
};
// Given field by field: Valid is the in-use rule, there is no selection predicate, indexes start
// at 0 and checkGCallCount is the tidy step.
inline constexpr ListBlock<GCallData> groupListBlock{
    .section = 24,
    .title = "receive group lists",
    .records = QM_RECORDS(GroupLists),
    .count = Number::B,
    .index = Number::B,
    .firstIndex = 0,
    .inUse = inUseField<&GCallData::Valid>,
    .selected = nullptr,
    .fields = groupListFields,
    .gate = {},
    .tidy = checkGCallCount,
    .reset = reset::groupList,
};

// Each code pair is two N<2> numbers.
inline constexpr Field<EMG_CodeData> codePairFields[] = {
    QM_BODY(Code_N, N<2>),
    QM_BODY(Code_E, N<2>),
};
// A pair is unselected only when both numbers are 65535; a pair with just one side at 65535 is
// still selected.
inline constexpr auto codePairBlock =
    selectedList<EMG_CodeData>(25, "code pairs", QM_RECORDS(CodePairs),
                               [](const EMG_CodeData& c, int) { return !(c.Code_N == 65535 && c.Code_E == 65535); },
                               codePairFields, reset::codePair);

inline constexpr Field<double> autoRepFreqFields[] = {
    QM_BODY_RECORD("AutoRepFreq", D<5, 3>),
};
// An offset is selected when it is at least 0.001; 0.0005, zero or a negative value is not.
inline constexpr auto autoRepFreqBlock =
    selectedList<double>(26, "auto-repeater offsets", QM_RECORDS(AutoRepFreqs),
                         [](const double& mhz, int) { return mhz >= 0.001; }, autoRepFreqFields,
                         reset::autoRepFreq);

inline constexpr Field<Tone2_DecodeData> tone2DecodeFields[] = {
    QM_BODY(FirstTone, D<1, 2>),
    QM_BODY(SecondTone, D<1, 2>),
    QM_BODY(Decode_ACK, B),
    QM_BODY(ToneShow, Z<16>),
};
// The same shape as the two-tone encode list, but indexes start at 0.
inline constexpr auto tone2DecodeBlock =
    inUseList<Tone2_DecodeData>(27, "two-tone decode list", QM_RECORDS(Tone2Decode), tone2DecodeFields,
                                reset::tone2Decode, Number::B, Number::B, 0, {}, Compared::Every);

// ---- 28-30: tone tips, GPS example text, APRS ----

inline constexpr Field<ToneTipEntry> toneTipFields[] = {
    QM_BODY(Freq, N<2>),
    QM_BODY(Time, N<2>),
};
// Three tip lists, S, E and O, carried in every version with the same frequency and time fields.
inline constexpr FixedListBlock<ToneTipEntry> toneTipSBlock{28, "tone tips S", QM_RECORDS(ToneTips.S), toneTipFields};
inline constexpr FixedListBlock<ToneTipEntry> toneTipEBlock{28, "tone tips E", QM_RECORDS(ToneTips.E), toneTipFields};
inline constexpr FixedListBlock<ToneTipEntry> toneTipOBlock{28, "tone tips O", QM_RECORDS(ToneTips.O), toneTipFields};
// Lists 4 and 5 are carried only above version 1294 and have keptWhenAbsent set.
inline constexpr FixedListBlock<ToneTipEntry> toneTip4Block{
    28, "tone tips 4", QM_RECORDS(ToneTips.ToneTip4), toneTipFields, {.above = 1294}, true};
inline constexpr FixedListBlock<ToneTipEntry> toneTip5Block{
    28, "tone tips 5", QM_RECORDS(ToneTips.ToneTip5), toneTipFields, {.above = 1294}, true};

inline constexpr Field<FixedText<32>> gpsExampleFields[] = {
    QM_BODY_RECORD("GpsExampleText", Z<32>),
};
// A single fixed 32-byte text record.
inline constexpr RecordBlock<FixedText<32>> gpsExampleBlock{29, "GPS example text", QM_RECORD(GpsExampleText),
                                                            gpsExampleFields};

// The analog beacon up to its text, which the K393RX carries alike.
inline constexpr Field<APRSData> aprsBeaconFields[] = {
    QM_BODY(AprsUpDate, B),
    QM_BODY(AprsTxFreq, D<5, 4>),
    QM_BODY(AprsTxDelay, B),
    QM_BODY(AprsTxCdt, B),
    QM_BODY(AprsCtc, B),
    QM_BODY(AprsDcs, U16),
    QM_BODY(AprsTxSpace, B),
    QM_BODY(AprsFixTime, B),
    QM_BODY(AprsBeep, B),
    QM_BODY(FixPoinsion, B),
    QM_BODY(LatiDegree, B),
    QM_BODY(LatiMinInt, B),
    QM_BODY(LatiMinMark, B),
    QM_BODY(LatiKind, B),
    QM_BODY(LongtiDegree, B),
    QM_BODY(LongtiMinInt, B),
    QM_BODY(LongtiMinMark, B),
    QM_BODY(LongtiKind, B),
    QM_BODY(DestAdd, Z<6>),
    QM_BODY(DestId, B),
    QM_BODY(SourceAdd, Z<6>),
    QM_BODY(SourceId, B),
    QM_BODY(GateAdd, Z<20>),
    QM_BODY(GpsTable, AsStored<F<1>>),
    QM_BODY(GpsIcon, AsStored<F<1>>),
    QM_BODY(AprsTxText, Z<60>),
};
// Two power fields carried from version 1233, after the beacon fields that every version carries.
inline constexpr Field<APRSData> aprsPowerFields[] = {
    QM_BODY(AprsTxPower, B).above(1232),
    QM_BODY(AprsPrewave, B).above(1232),
};
inline constexpr auto aprsFields = joinArrays(aprsBeaconFields, aprsPowerFields);
// Section 30 reads the beacon and then the power fields; section 33 continues the same Aprs
// record.
inline constexpr RecordBlock<APRSData> aprsBlock{30, "APRS settings", QM_RECORD(Aprs), aprsFields};

// ---- 31-32: roaming ----

inline constexpr Field<Wander_CHData> roamChannelFields[] = {
    QM_BODY(RX_Freq, D<5, 4>),
    QM_BODY(TX_Freq, D<5, 4>),
    QM_BODY(CC, B).above(1233).absentValue(16),
    QM_BODY(Slot, B).above(1233).absentValue(2),
    QM_BODY(WCName, Z<16>).above(1235),
};
// Carried only above version 1232, with an N<2> count and U16 indexes from 0. The fields have
// their own gates, so a version-1233 body holds just the two frequencies, CC takes 16 and Slot
// takes 2, and the name arrives only above 1235.
inline constexpr auto roamChannelBlock =
    inUseList<Wander_CHData>(31, "roaming channels", QM_RECORDS(RoamChannels), roamChannelFields,
                             reset::roamChannel, Number::N2, Number::U16, 0, {.above = 1232}, Compared::InUseOne);

// The name, then the member count and the one-byte channel indexes.
inline constexpr Field<RomaZoneData> roamZoneFields[] = {
    QM_BODY(Name, Z<16>),
    QM_BODY_RECORD("RomaCH_Index", MemberList<&RomaZoneData::RomaCH_Count, Item<&RomaZoneData::RomaCH_Index, B>>),
};
// Roaming zones are carried only above version 1247.
inline constexpr auto roamZoneBlock =
    inUseList<RomaZoneData>(32, "roaming zones", QM_RECORDS(RoamZones), roamZoneFields, reset::roamZone,
                            Number::N2, Number::U16, 0, {.above = 1247}, Compared::InUseOne);

// ---- 33: further APRS settings ----

// The digital report settings up to AprsCheckFlag, which the K414RXMK
// carries alike.
inline constexpr Field<APRSData> aprsDigitalFields[] = {
    QM_BODY(AprsUpKind, B).above(1239),
    QM_BODY(DigiAprsUpDate, B).above(1239),
    QM_BODY(DigiUpNum, B).above(1239).absentValue(1),
    QM_BODY(DigiUpAttr, B).above(1239),
    QM_BODY(DigiUpId, N<3>).above(1239).absentValue(1),
    QM_BODY(DigiUpChan, Each<U16>).above(1239),
    QM_BODY(AprsRoamSet, B).above(1243),
    QM_BODY(DigiAprsSlot[0], B).above(1244),
    QM_BODY(DigiAprsSlot[1], B).above(1245),
    QM_BODY(DigiAprsSlot[2], B).above(1245),
    QM_BODY(DigiAprsSlot[3], B).above(1245),
    QM_BODY(DigiAprsSlot[4], B).above(1245),
    QM_BODY(DigiAprsSlot[5], B).above(1245),
    QM_BODY(DigiAprsSlot[6], B).above(1245),
    QM_BODY(DigiAprsSlot[7], B).above(1245),
    QM_BODY(AprsBsEnWait, B).above(1250),
    QM_BODY(AprsCheckFlag, B).above(1255),
};
// AprsCallList is walked twice: its Enable and CallSign pairs from version 1284, then a separate
// run of SSID bytes from version 1285.
inline constexpr Field<APRSData> aprsLaterFields[] = {
    QM_BODY(AprsReserved1, N<4>).above(1267),
    QM_BODY(AprsReserved2, B).above(1267),
    QM_BODY(DigiUpTg, Each<N<4>>).above(1268),
    QM_BODY(DigiUpCallType, Each<B>).above(1268),
    QM_BODY(AprsStepSel, B).above(1283),
    QM_BODY(AprsCallList, EachOf<Item<&AprsCallEntry::Enable, B>, Item<&AprsCallEntry::CallSign, F<6>>>)
        .above(1283),
    QM_BODY(AprsCallList, EachOf<Item<&AprsCallEntry::SSID, B>>).above(1284),
    QM_BODY(GateAddEx, F<36>).above(1284),
    QM_BODY(AprsDisTime, B).above(1285),
    QM_BODY(AprsAltitude, N<4>).above(1285),
    QM_BODY(AprsRxFilter, Each<B>).above(1286),
    QM_BODY(AnaAprsBandwidth, B).above(1287),
    QM_BODY(AprsAltUnit, B).above(1289),
    QM_BODY(AnaAprsFreq, Each<D<5, 4>>).above(1292),
    QM_BODY(AnaAprsBsEnWait, B).above(1295),
};
// The digital settings, then the later ones.
inline constexpr auto aprsFurtherFields = joinArrays(aprsDigitalFields, aprsLaterFields);
// Section 33 continues the Aprs record that section 30 began.
inline constexpr RecordBlock<APRSData> aprsFurtherBlock{33, "further APRS settings", QM_RECORD(Aprs),
                                                        aprsFurtherFields};

// ---- 34: further options and talker alias ----

// A further option byte, by its accessor.
#define QM_OPT_EX(name) ::qm::body::field<B>(#name, [](auto& r) -> auto& { return r.name(); })

// The second auto-repeater set lies in further option bytes 13..44.
template <int K>
constexpr auto autoRepFreqBField = field<D<5, 4>>(
    "autoRepFreqB", [](const OptionDataEx& o) { return o.autoRepFreqB(K); },
    [](OptionDataEx& o, double mhz) { o.setAutoRepFreqB(K, mhz); });

// The further options up to SmsFormatKind, which the K414RX carries alike.
inline constexpr Field<OptionDataEx> optionExFieldsUpToSmsFormatKind[] = {
    QM_BODY(AutoRepeaterB, B).above(1240),
    QM_BODY(AutoRepFreq0, D<5, 4>).above(1240).absentRxLimit(Absent::RxLowLimit, 1),
    QM_BODY(AutoRepFreq1, D<5, 4>).above(1240).absentRxLimit(Absent::RxHighLimit, 1),
    QM_BODY(AutoRepFreq2, D<5, 4>).above(1240).absentRxLimit(Absent::RxLowLimit, 0),
    QM_BODY(AutoRepFreq3, D<5, 4>).above(1240).absentRxLimit(Absent::RxHighLimit, 0),
    QM_BODY(BookOwnId, B).above(1241),
    QM_BODY(AprsDistanceDis, B).above(1242),
    QM_BODY(StartChUse, B).above(1244),
    QM_BODY(StartZone1, B).above(1244),
    QM_BODY(StartZone2, B).above(1244),
    QM_BODY(StartCurChan1, B).above(1244).absentValue(250),
    QM_BODY(StartCurChan2, B).above(1244).absentValue(250),
    QM_BODY(MenuLowPower, B).above(1244),
    QM_BODY(BsModeCheck, B).above(1246),
    QM_BODY(TimeBsCheck, B).above(1246),
    QM_BODY(BsCheckTimes, B).above(1247),
    QM_BODY(FixRomanStartOp, B).above(1247),
    QM_BODY(TxDimWait, B).above(1248),
    QM_BODY(DiviDisEn, B).above(1250),
    QM_BODY(LastHeardChanSet, B).above(1250),
    QM_BODY(ChanNameColour, B).above(1254),
    QM_BODY(OutRepNote, B).above(1254),
    QM_BODY(RxDimWait, B).above(1254),
    QM_BODY(TimeRoamOn, B).above(1254),
    QM_BODY(CurRoamZone, B).above(1254),
    QM_BODY(RoamEffectChanDis, B).above(1255),
    QM_BODY(FixTimeMute, B).above(1255),
    QM_BODY(ComVersion, B).above(1256),
    QM_BODY(OutNoteTimes, B).above(1257),
    QM_BODY(StartTestGps, B).above(1258),
    QM_BODY(StartResetEn, B).above(1259),
    QM_OPT_EX(BtHoldTime).above(1261),
    QM_OPT_EX(BtRxDelay).above(1262),
    QM_OPT_EX(WorkModeB).above(1263),
    QM_OPT_EX(BtPttHold).above(1264),
    QM_OPT_EX(VhfAutoRepB).above(1264),
    QM_OPT_EX(UhfAutoRepB).above(1264),
    QM_OPT_EX(VhfRepFlagB).above(1264),
    QM_OPT_EX(UhfRepFlagB).above(1264),
    QM_OPT_EX(BtSleepTime).above(1265),
    QM_OPT_EX(GpsMode).above(1265),
    QM_OPT_EX(SteTime).above(1265),
    QM_OPT_EX(CallSignDisColour).above(1265),
    autoRepFreqBField<0>.above(1266),
    autoRepFreqBField<1>.above(1266),
    autoRepFreqBField<2>.above(1266),
    autoRepFreqBField<3>.above(1266),
    QM_OPT_EX(DialGroupHold).above(1269),
    QM_OPT_EX(DialPrivateHold).above(1269),
    QM_OPT_EX(ChanNameColourB).above(1272),
    QM_OPT_EX(EncryptionType).above(1272),
    QM_OPT_EX(StandbyCharColour).above(1273),
    QM_OPT_EX(StandbyBackPic).above(1275),
    QM_OPT_EX(TotPredict).above(1276),
    QM_OPT_EX(TxPowAgc).above(1276),
    QM_OPT_EX(ZoneNameColourA).above(1278),
    QM_OPT_EX(ZoneNameColourB).above(1278),
    QM_OPT_EX(AutoShutdownType).above(1278),
    QM_OPT_EX(SmsFormatKind).above(1280),
};
// Options from version 1288 onward, after SmsFormatKind; the run ends with LowBandOption above
// 1298.
inline constexpr Field<OptionDataEx> optionExLastFields[] = {
    QM_OPT_EX(ChanInfoDisSet).above(1287),
    QM_OPT_EX(AnaIdleTone).above(1287),
    QM_OPT_EX(DateDisFormat).above(1287),
    QM_OPT_EX(AnaMicGain).above(1287),
    QM_OPT_EX(GpsOptionB).above(1290),
    QM_OPT_EX(PreWaveTime).above(1297),
    QM_OPT_EX(LowBandOption).above(1298),
};
// The two runs in file order.
inline constexpr auto optionExFields = joinArrays(optionExFieldsUpToSmsFormatKind, optionExLastFields);
// Section 34 starts with the further options and then carries the talker alias.
inline constexpr RecordBlock<OptionDataEx> optionExBlock{34, "further options", QM_RECORD(OptionEx), optionExFields};

// Every talker-alias field needs a version above 1253, so older bodies carry none of them.
inline constexpr Field<TxAliasData> txAliasFields[] = {
    QM_BODY(SctTxTalkAliasEn, B).above(1253),
    QM_BODY(SctTxTalkAliasKind, B).above(1253),
    QM_BODY(SctRxTalkAliasDis, B).above(1253),
    QM_BODY(SctTalkAliasForm, B).above(1253),
    QM_BODY(ExTxTalkAliasName, Z<27>).above(1253),
};
inline constexpr RecordBlock<TxAliasData> txAliasBlock{34, "talker alias", QM_RECORD(TxAlias), txAliasFields};

// ---- 35-37: keys and the data file's position zones ----

inline constexpr Field<AESKeyData> aesKeyFields[] = {
    QM_BODY(KeyText, AsStored<ByVersion<1270, F<64>, F<32>>>),
    QM_BODY(KeyNo, B),
    QM_BODY(KeyOpt, B),
};
// Carried above version 1260; ByVersion switches the key text width at 1270.
inline constexpr FixedListBlock<AESKeyData> aesKeyBlock{35, "AES keys", QM_RECORDS(AesKeys), aesKeyFields,
                                                        {.above = 1260}};

// The variable text and the name of a position zone are not carried.
inline constexpr Field<ZoneBarsData> positionZoneFields[] = {
    QM_BODY(BarKind, B),
    QM_BODY(BarItem, B).absentValue(255),
    QM_BODY(LatiDegree, B),
    QM_BODY(LatiMinInt, B),
    QM_BODY(LatiMinMark, B),
    QM_BODY(LatiKind, B),
    QM_BODY(LongtiDegree, B),
    QM_BODY(LongtiMinInt, B),
    QM_BODY(LongtiMinMark, B),
    QM_BODY(LongtiKind, B),
    QM_BODY(BarRange, N<2>),
};
// Carried above version 1290, not kept when absent and not compared; entries from index 16 on have
// their own gate, above 1293, and a missing BarItem takes 255.
inline constexpr FixedListBlock<ZoneBarsData> positionZoneBlock{
    .section = 36,
    .title = "position zones",
    .records = QM_RECORDS(PositionZones),
    .fields = positionZoneFields,
    .gate = {.above = 1290},
    .keptWhenAbsent = false,
    .tailFrom = 16,
    .tailGate = {.above = 1293},
    .compared = false,
};

// Each key is a KeyNo byte and a fixed ten-byte key text.
inline constexpr Field<ARC4KeyData> arc4KeyFields[] = {
    QM_BODY(KeyNo, B),
    QM_BODY(KeyText, F<10>),
};
// reset::arc4Key is given as the prepare step, not as a list reset; the list is carried only above
// version 1296.
inline constexpr FixedListBlock<ARC4KeyData> arc4KeyBlock{.section = 37,
                                                          .title = "ARC4 keys",
                                                          .records = QM_RECORDS(Arc4Keys),
                                                          .fields = arc4KeyFields,
                                                          .gate = {.above = 1296},
                                                          .prepare = reset::arc4Key};

// ---- the body ----

inline constexpr auto fileBodyLayout = std::make_tuple(
    headBlock, packFlagBlock, tone5SettingsBlock, tone5DecodeBlock, infoStartBlock, infoEndBlock, tone5EncodeBlock,
    tone5FurtherBlock, dtmfEncodeBlock, encStartBlock, encEndBlock, killBlock, stunBlock, dtmfSettingsBlock,
    tone2SettingsBlock, tone2EncodeBlock, optionBlock, alarmBlock, quickCallBlock, stateTextBlock, oneKeyBlock,
    channelBlock, radioIdBlock, zoneBlock, zoneHideBlock, scanListBlock, addressBookBlock, contactBlock,
    rxContactBlock, friendBlock, smsBlock, fmBlock, groupListBlock, codePairBlock, autoRepFreqBlock,
    tone2DecodeBlock, toneTipSBlock, toneTipEBlock, toneTipOBlock, toneTip4Block, toneTip5Block, gpsExampleBlock,
    aprsBlock, roamChannelBlock, roamZoneBlock, aprsFurtherBlock, optionExBlock, txAliasBlock, aesKeyBlock,
    positionZoneBlock, arc4KeyBlock);

} // namespace qm::body
