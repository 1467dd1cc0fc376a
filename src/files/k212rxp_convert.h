#pragma once
// The converters of the K212RXP export: each builds a K212RXP record, zero
// where it carries nothing, from this radio's. The converters back, for
// reading such a file, give this radio's record what the K212RXP record
// carries and leave the rest as it was.

#include "files/k212rxp_records.h"

#include <span>

namespace qm {

// To_K212RX_Channels: every field up to simplex, and the two digital APRS
// bytes in the places of the analog ones; the roaming, APRS and further
// option bytes are not carried.
void toK212rxChannels(std::span<const ChannelData> channels, std::span<K212RX_ChannelData> out);

// To_K212RX_Persons: the name cut to its first 16 characters.
void toK212rxPersons(std::span<const PersonData> persons, std::span<K212RX_PersonData> out);

// To_K212RX_Tone5: the settings and tables without the spare fields; an
// encode entry carries its code type, tone count, tones and shown text only.
K212RX_Tone5Data toK212rxTone5(const Tone5Data& t);
// The settings and the entries whole.
void fromK212rxTone5(const K212RX_Tone5Data& k, Tone5Data& t);

// To_K212RX_DTMF and To_K212RX_Tone2: every field but the spare bytes.
DTMFData toK212rxDtmf(const DTMFData& d);
Tone2Data toK212rxTone2(const Tone2Data& t);

// To_K212RX_OptionC: the options both radios have; the side keys in their
// default order, the power-on text's spare characters as blanks, contact
// output on and APRS on 445 MHz; the format flags from this radio's.
K212RX_OptionC toK212rxOptionC(const OptionData& c, int codePage);
// Bytes 0-220 of the record, the two option bytes and the format flags.
void fromK212rxOptionC(const K212RX_OptionC& k, OptionData& c, int codePage);

// To_K212RX_APRS: the report settings, position and digital report
// channels.
K212RX_APRSData toK212rxAprs(const APRSData& a);
void fromK212rxAprs(const K212RX_APRSData& k, APRSData& a);

// To_K212RX_OptionB: the start-up channel options.
K212RX_OptionB toK212rxOptionB(const OptionDataEx& o);
void fromK212rxOptionB(const K212RX_OptionB& k, OptionDataEx& o);

} // namespace qm
