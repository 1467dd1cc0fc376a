#pragma once
// The empty record of a list slot, as a new code plug and a data-file load
// both set it: the record numbered for its 0-based slot, not in use, and
// its references and settings at their start values.

#include "codeplug/data_set.h"

namespace qm::empty_slot {

// An emptied text: blanks only.
template <std::size_t N>
void blank(FixedText<N>& text)
{
    text.units.fill(u' ');
}

// The two fields after the name, which no file carries, mark "no reference".
// For the channel record of any model that has them.
template <class Channel>
void channel(Channel& ch, int slot)
{
    ch.ID = static_cast<std::int16_t>(slot + 1);
    ch.Valid = 0;
    ch.PendingContactRef = -1;
    ch.AuxRef = -1;
}

template <class RadioId>
void radioId(RadioId& p, int slot)
{
    p.ID = static_cast<std::int16_t>(slot + 1);
    p.Valid = 0;
}

inline void zone(ZoneData& z, int slot)
{
    z.ID = static_cast<std::int16_t>(slot + 1);
    z.Valid = 0;
    z.CHs = 0;
    z.CH_Index.fill(-1);
    z.CurWorkCH = 0;
    z.CurWorkCH_Sub = 1;
    blank(z.ZoneName);
}

// The member zones (Zone_Index) keep their values.
inline void scanList(ScanData& s, int slot)
{
    s.ID = static_cast<std::int16_t>(slot + 1);
    s.Valid = 0;
    s.CHs = 0;
    s.CH_Index.fill(-1);
    blank(s.Name);
    s.Set = ScanSet{.Scn_Mode = 0,
                    .Scn_PriorityCh = 0,
                    .Scn_PriorityCH1 = 0,
                    .Scn_PriorityCH2 = 0,
                    .Scn_RevertCh = 0,
                    .Scn_LookBackTimeA = 20,
                    .Scn_LookBackTimeB = 30,
                    .Scn_DropoutDelay = 31,
                    .Scn_DwellTime = 31};
}

// A message of the prepared list (the fourth), which knows its own slot.
inline void preparedSms(PreSMSData& m, int slot)
{
    m.ID = static_cast<std::int16_t>(slot + 1);
    m.Valid = 0;
    m.SmsIndex = static_cast<std::int16_t>(slot);
}

inline void fm(FMData& f, int slot)
{
    f.ID = static_cast<std::int16_t>(slot + 1);
    f.Valid = 0;
    f.Scan = 0;
}

inline void groupList(GCallData& g, int slot)
{
    g.ID = static_cast<std::int16_t>(slot + 1);
    g.Valid = 0;
    g.G_Count = 0;
    blank(g.G_Name);
    g.ContactID.fill(-1);
}

inline void codePair(EMG_CodeData& c, int)
{
    c.Code_N = 65535;
    c.Code_E = 65535;
}

inline void autoRepFreq(double& mhz, int) { mhz = 0.0; }

// The shown name of an unused entry is kept.
inline void tone5Encode(Tone5EncodeEntry& e, int slot)
{
    e.ID = static_cast<std::int16_t>(slot + 1);
    e.Valid = 0;
    e.CodeType = 0;
    e.ToneSet = 0;
    e.ToneCount = 0;
    e.ToneLong = 70;
    blank(e.Tones);
}

inline void tone2Encode(Tone2EncodeEntry& e, int slot)
{
    e.ID = static_cast<std::int16_t>(slot + 1);
    e.Valid = 0;
    e.FirstTone = 0;
    e.SecondTone = 0;
    blank(e.ToneShow);
}

// This list numbers its entries from 0.
inline void tone2Decode(Tone2_DecodeData& e, int slot)
{
    e.ID = static_cast<std::int16_t>(slot);
    e.Valid = 0;
    e.FirstTone = 0;
    e.SecondTone = 0;
    e.Decode_ACK = 0;
    blank(e.ToneShow);
}

inline void stateText(StateTextEntry& e, int slot)
{
    e.Valid = 0;
    e.ID = static_cast<std::int16_t>(slot + 1);
    blank(e.Content);
}

// Empties every slot of a list.
template <class Records, class Empty>
void all(Records& records, Empty empty)
{
    for (std::size_t i = 0; i < records.size(); ++i)
        empty(records[i], static_cast<int>(i));
}

} // namespace qm::empty_slot
