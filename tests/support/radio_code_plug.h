#pragma once
// Code plugs in the form the radio gives back, for round trips through the
// radio memory image.

#include "codeplug/data_set.h"
#include "program/program_context.h"
#include "radio/image/radio_image.h"

#include <cstdint>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace qm::test {

class SimulatedRadio;

// Fills image with bytes of random. When readable, the numbers that a
// decoder refuses when they are not digits or out of range (radio IDs, SMS
// numbers, contact IDs, position zone ranges, the preamble time, the 5-tone
// user tones, the alarm's channels and target ID) are made readable, so that
// the later decoders run too.
void fillRandomImage(RadioImage& image, std::mt19937_64& random, bool readable);

// A code plug as a read from the radio gives it: the decode of a random
// image in the form a write leaves, with "Other Data" chosen and the
// program's GPS switch on, into a fresh data set. Channels, radio IDs,
// zones, the address book, scan lists, FM channels, receive group lists and
// the roaming tables are in use at random, with member lists of random
// length; contacts, prepared SMS and received contacts are not in use.
std::unique_ptr<DataSet> radioCodePlug(std::uint64_t seed);

// The richest code plug: every list full (fullCodePlug), with the options,
// signalling, key, APRS and roaming parts of radioCodePlug(seed).
std::unique_ptr<DataSet> fullRadioCodePlug(std::uint64_t seed);

// What a write and a read back change of a code plug the radio gave, one
// row per documented change, named after the codec that makes it. What a
// read alone changes (cleared fields, replaced values, masks) the code plug
// already shows.
struct RadioLoss {
    const char* codec;
    const char* loss;
    void (*apply)(DataSet& data);
};
std::span<const RadioLoss> radioLosses();

// The code plug as it comes back after a write with the GPS switch off and a
// read: every loss applied.
void applyRadioLosses(DataSet& data);

// The fields where a and b differ, the first limit of them, each as its path
// and its two values: "Channels[12].RX_Fre: 430.5 and 0"; none when the sets
// are equal. Texts compare by their text, what pads them (blanks, NULs)
// aside.
std::vector<std::string> differences(const DataSet& a, const DataSet& b, std::size_t limit = 10);

// Fills the radio's memory with a code plug, as a write from a program set
// up like `like` leaves it.
void loadRadio(SimulatedRadio& radio, const ProgramContext& like, const DataSet& data);

} // namespace qm::test
