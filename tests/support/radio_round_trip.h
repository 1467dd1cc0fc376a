#pragma once
// What a read gives back of a code plug that was written to the radio.
//
// The radio keeps what the codecs carry, in the forms they carry it. Every
// difference between the data written and the data read back is a known
// loss, one row of the table in radio_round_trip.cpp: a field the radio
// does not keep, a value it keeps in another form, a list no codec carries
// (the reading program keeps its own). A codec that changes takes its rows
// out or adds the rows of its own losses. Texts are compared as the program
// reads them (Texts::Cleaned): how the radio ends a text is no loss.

#include "codeplug/data_set.h"
#include "program/program_context.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

struct RoundTripLoss {
    std::string_view what;
    // Turns the data written into what the read gives back; readerBefore is
    // the reading program's working data before the read.
    void (*apply)(DataSet& expected, const DataSet& readerBefore);
};

std::span<const RoundTripLoss> roundTripLosses();

// The data set a read gives back after a write of `written` (the working
// data after the write, as the radio got it): every loss applied.
std::unique_ptr<DataSet> expectedAfterRoundTrip(const DataSet& written, const DataSet& readerBefore);

// How texts compare: as stored, or as the program reads them (cut at the
// first NUL, trailing blanks dropped), so that a text the radio gives back
// ended by a NUL where it was filled with blanks, or the other way round,
// is the same text.
enum class Texts { Exact, Cleaned };

// The first differences between two data sets, each as the path of a
// field and both values ("Channels[12].Name: \"A\" / \"B\""); at most max.
std::vector<std::string> dataSetDifferences(const DataSet& a, const DataSet& b, Texts texts = Texts::Exact,
                                            std::size_t max = 10);

// The working data of ctx as a code plug with every record kind in use:
// the default code plug, then every list full as fullCodePlug fills it
// (10,000 contacts among them) but for the received contacts, of which the
// first rxContacts, and a few keys, code pairs and roaming zones.
void fillRichCodePlug(ProgramContext& ctx, int rxContacts = 3001);

} // namespace qm::test
