/*
 * Fills a DataSet with random records for the older files and writes it as an older data file.
 * fillLegacyCodePlug drives every fill from one seeded generator. imageOf wraps the data in a
 * LegacyImage with flags taken from the data's option bytes and runs countAndPack. legacyFileBytes
 * and legacyRowOffsets both write that image through legacyFileLayout, and the latter also notes
 * where each row begins.
 */
#include "support/legacy_files.h"

#include "codeplug/packed_contacts.h"
#include "files/legacy_layout.h"
#include "files/record_file_walk.h"
#include "support/code_plugs.h"
#include "support/random_bodies.h"

#include <random>

namespace qm::test {
namespace {

// Each record gets random values and an ID one above its slot (slot 0 gets ID 1). It is in use
// when a uniform draw from [0,1) falls below inUseShare, so a share of 1.0 marks every record and
// 0 marks none.
template <class A>
void fillList(A& records, std::mt19937& rng, double inUseShare)
{
    std::uniform_real_distribution<double> share(0, 1);
    for (std::size_t i = 0; i < records.size(); ++i) {
        randomFill(records[i], rng);
        records[i].ID = static_cast<decltype(records[i].ID)>(i + 1);
        records[i].Valid = share(rng) < inUseShare ? 1 : 0;
    }
}

// A contact in use as a packed store gives it back.
void asPacked(ContactData& c)
{
    std::vector<std::uint8_t> packed(PackedContactMaxRecord + 1);
    std::int32_t position = 0;
    // The write moves position forward, so it is reset to 0 before the read starts where the write
    // began; c keeps only what the packed form holds.
    setContactsCompression(packed, position, c);
    position = 0;
    c = getContactsCompression(packed, position);
}

LegacyImage imageOf(DataSet& data, bool oldHead)
{
    LegacyImage image(data);
    image.oldHead = oldHead;
    image.flags = legacyFormatFlags(data.Globe.Option);
    countAndPack(legacyFileLayout, image);
    return image;
}

} // namespace

void setFormatFlags(DataSet& data, const FormatFlagBytes& flags)
{
    // The five flag bytes are copied over the option record's flag bytes in their stored order.
    std::ranges::copy(flags, formatFlagBytes(data.Globe.Option).begin());
}

void fillLegacyCodePlug(DataSet& d, std::uint32_t seed, double inUseShare)
{
    // A single generator feeds every fill in a fixed order, so one seed always gives the same data
    // set, and reordering the fills changes every later value.
    std::mt19937 rng(seed);
    randomFill(d.Globe, rng);
    d.Globe.Head.Model.assign(u"K414T");
    d.Globe.Head.Band = 0;
    d.Globe.Head.Version.assign(u"V101");
    d.Globe.Tone5.UncodeTones.assign(u"1234");

    fillList(d.Channels, rng, inUseShare);
    fillList(d.RadioIDs, rng, inUseShare);
    fillList(d.Zones, rng, inUseShare);
    fillList(d.ScanLists, rng, inUseShare);
    fillList(d.AddressBook, rng, inUseShare);
    for (std::span<ContactData> contacts : {wholeList(d.Contacts), wholeList(d.RxContacts)}) {
        fillList(contacts, rng, inUseShare);
        for (ContactData& c : contacts) {
            // Call type is brought into 0..2 and Ring into 0..1 before packing; a random 7, for
            // example, becomes call type 1 and Ring 1.
            c.Call_Type = static_cast<std::int16_t>(c.Call_Type % 3);
            c.Ring = static_cast<std::int16_t>(c.Ring % 2);
            // Only contacts in use go through the packed round trip.
            if (inUse(c.Valid))
                asPacked(c);
        }
    }
    for (auto& list : d.Legacy44)
        fillList(list, rng, inUseShare);
    for (auto& list : d.Sms)
        fillList(list, rng, inUseShare);
    fillList(d.FM, rng, inUseShare);
    fillList(d.Legacy52, rng, inUseShare);
    fillList(d.GroupLists, rng, inUseShare);
    randomFill(d.CodePairs, rng);
    randomFill(d.AutoRepFreqs, rng);
    randomFill(d.Tone2Decode, rng);
    randomFill(d.ToneTips, rng);
    randomFill(d.GpsExampleText, rng);
    randomFill(d.OptionEx, rng);

    d.LegacyBlobBytes.clear();
    // Blob bytes lie back to back, and each Offset is the store's size before that blob. Lengths
    // of 3 and 5, for example, give offsets 0 and 3. Legacy52[i] takes the same length, so
    // Legacy52 needs at least as many records as LegacyBlobs.
    for (std::size_t i = 0; i < d.LegacyBlobs.size(); ++i) {
        LegacyBlobData& blob = d.LegacyBlobs[i];
        blob.Flag = static_cast<std::int16_t>(rng() % 2);
        blob.LowerBound = 0;
        blob.Offset = static_cast<std::uint32_t>(d.LegacyBlobBytes.size());
        blob.Length = rng() % 9;
        for (std::uint32_t k = 0; k < blob.Length; ++k)
            d.LegacyBlobBytes.push_back(static_cast<std::uint8_t>(rng()));
        d.Legacy52[i].BlockLength = static_cast<std::int32_t>(blob.Length);
    }
}

std::vector<std::uint8_t> legacyFileBytes(DataSet& data, bool oldHead, int codePage)
{
    LegacyImage image = imageOf(data, oldHead);
    return writeRecordFile(legacyFileLayout, image, codePage);
}

std::vector<std::size_t> legacyRowOffsets(DataSet& data, int codePage)
{
    // This uses the newer head, the same as the default of legacyFileBytes(data).
    LegacyImage image = imageOf(data, false);
    PackedOutput out(codePage);
    RecordFileWriter<LegacyImage> writer(out, image);
    std::vector<std::size_t> offsets;
    // The comma fold writes the rows in layout order and pushes each row's start, the output size
    // before it is written.
    std::apply([&](const auto&... row) { ((offsets.push_back(out.bytes().size()), writer.write(row)), ...); },
               legacyFileLayout);
    // The last push marks the end of the final row, so there is one more offset than there are
    // rows.
    offsets.push_back(out.bytes().size());
    return offsets;
}

} // namespace qm::test
