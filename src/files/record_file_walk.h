#pragma once
// Reading and writing a file of whole records by walking its layout, a
// tuple of rows (record_file_rows.h).
//
// The reader takes every count and length from the file as untrusted: a
// count outside 0..its list's capacity, a store or block longer than what
// is left of the file, a dimension count other than 0 or 1, an older
// receive group list with more than 14 members, and a file that ends inside
// a row all stop it with a RecordFileError before anything is sized,
// indexed or copied by them. The counted layout's lists are read into their
// first slots; placing them by their record numbers, and what a number
// that names no slot of its list means, is the caller's.

#include "codeplug/group_list.h"
#include "common/progress_display.h"
#include "files/record_file_rows.h"
#include "files/record_stream.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <type_traits>

namespace qm {

template <class I>
class RecordFileReader {
public:
    // progress, when given, shows the counted layout's reading: a part per
    // count (counts below 1 add none) and a step per record of a counted
    // list, under progressText.
    RecordFileReader(PackedInput& in, I& image, ProgressDisplay* progress = nullptr,
                     std::u16string_view progressText = {})
        : in_(in), image_(image), progress_(progress), progressText_(progressText)
    {
    }

    void read(const HeadRow<I>& row) { row.read(in_, image_); }

    void read(const CountsRow&)
    {
        if (!image_.flags.counted)
            return;
        for (std::int32_t& count : image_.counts)
            count = in_.int32();
        if (!progress_)
            return;
        progress_->reset();
        for (std::int32_t count : image_.counts)
            progress_->addPart(count);
        progress_->start(progressText_);
    }

    template <class R, class J>
    void read(const RecordsRow<R, J>& row)
    {
        std::span<R> records = row.records(image_);
        if (row.countEntry == Fixed || !image_.flags.counted) {
            for (R& r : records)
                in_.record(r);
            return;
        }
        const std::size_t n = count(row.countEntry, records.size());
        for (std::size_t i = 0; i < n; ++i) {
            in_.record(records[i]);
            if constexpr (requires { records[i].ID; }) {
                if (row.upgrade)
                    row.upgrade(records[i], image_.flags);
                step();
            }
        }
    }

    void read(const ContactsRow& row)
    {
        std::span<ContactData> records = row.records(image_);
        if (!image_.flags.counted) {
            for (ContactData& r : records)
                in_.record(r);
            return;
        }
        const std::size_t n = count(row.countEntry, records.size());
        if (!(image_.flags.*row.packed)) {
            for (std::size_t i = 0; i < n; ++i) {
                in_.record(records[i]);
                step();
            }
            return;
        }
        const std::int32_t length = in_.int32();
        if (length < 0 || length > PackedContactCapacity || static_cast<std::size_t>(length) > in_.left())
            throw RecordFileError("a packed store of " + std::to_string(length) + " bytes, with " +
                                  std::to_string(in_.left()) + " bytes left in the file");
        PackedContactStore& store = image_.stores[static_cast<std::size_t>(row.store)];
        std::span<const std::uint8_t> bytes = in_.bytes(static_cast<std::size_t>(length));
        store.bytes.assign(bytes.begin(), bytes.end());
        store.length = length;
        std::int32_t unpacked = 0;
        const bool whole = uncompressContacts(store, records, static_cast<int>(n), [&] {
            ++unpacked;
            step();
        });
        if (!whole) {
            // Only the records the store holds are placed.
            image_.counts[static_cast<std::size_t>(row.countEntry)] = unpacked;
            ++image_.storesEndedEarly;
        }
    }

    void read(const BlocksRow& row)
    {
        DataSet& d = image_.data;
        const std::size_t n = image_.flags.counted ? count(row.countEntry, d.LegacyBlobs.size()) : d.LegacyBlobs.size();
        std::vector<std::uint8_t> bytes;
        for (std::size_t i = 0; i < n; ++i) {
            LegacyBlobData& blob = d.LegacyBlobs[i];
            blob.Flag = in_.int16();
            blob.Offset = static_cast<std::uint32_t>(bytes.size());
            blob.Length = 0;
            blob.LowerBound = 0;
            const std::int16_t dimensions = in_.int16();
            if (dimensions != 0 && dimensions != 1)
                throw RecordFileError("a byte block of " + std::to_string(dimensions) + " dimensions");
            if (dimensions == 1) {
                const std::int32_t elements = in_.int32();
                blob.LowerBound = in_.int32();
                if (elements < 0 || static_cast<std::size_t>(elements) > in_.left())
                    throw RecordFileError("a byte block of " + std::to_string(elements) + " bytes, with " +
                                          std::to_string(in_.left()) + " bytes left in the file");
                std::span<const std::uint8_t> b = in_.bytes(static_cast<std::size_t>(elements));
                bytes.insert(bytes.end(), b.begin(), b.end());
                blob.Length = static_cast<std::uint32_t>(elements);
            }
            if (image_.flags.counted)
                step();
        }
        // The blocks the file does not hold keep their bytes.
        for (std::size_t i = n; i < d.LegacyBlobs.size(); ++i) {
            LegacyBlobData& blob = d.LegacyBlobs[i];
            const std::size_t from = blob.Offset;
            const bool held = from <= d.LegacyBlobBytes.size() && d.LegacyBlobBytes.size() - from >= blob.Length;
            blob.Offset = static_cast<std::uint32_t>(bytes.size());
            if (!held)
                blob.Length = 0;
            bytes.insert(bytes.end(), d.LegacyBlobBytes.begin() + static_cast<std::ptrdiff_t>(from),
                         d.LegacyBlobBytes.begin() + static_cast<std::ptrdiff_t>(from + blob.Length));
        }
        d.LegacyBlobBytes = std::move(bytes);
    }

    void read(const GroupListsRow& row)
    {
        std::span<GCallData> records(image_.data.GroupLists);
        const bool counted = image_.flags.counted;
        const std::size_t n = counted ? count(row.countEntry, records.size()) : records.size();
        const bool current = counted && image_.flags.groupListsCurrent;
        for (std::size_t i = 0; i < n; ++i) {
            if (current) {
                in_.record(records[i]);
            } else {
                Old_GCallData old{};
                in_.record(old);
                if (!upgradeOldGCall(records[i], old))
                    throw RecordFileError("an older receive group list of " + std::to_string(old.Count) +
                                          " members");
            }
            if (counted)
                step();
        }
    }

    template <class R, class J>
    void read(const RecordRow<R, J>& row)
    {
        if (row.countedOnly && !image_.flags.counted)
            return;
        in_.recordPart(row.record(image_), row.stored);
    }

    void read(const FriendsRow<I>& row)
    {
        const std::int32_t n = in_.int32();
        if (n < 0 || n > RxContactCount)
            throw RecordFileError(std::to_string(n) + " friends");
        std::vector<std::int32_t>& friends = row.friends(image_);
        friends.resize(static_cast<std::size_t>(n));
        for (std::int32_t& index : friends) {
            index = in_.int32();
            if (index < 0 || index >= RxContactCount)
                throw RecordFileError("a friend at index " + std::to_string(index));
        }
    }

private:
    // The count table's entry for a list of that capacity.
    std::size_t count(int entry, std::size_t capacity) const
    {
        const std::int32_t n = image_.counts[static_cast<std::size_t>(entry)];
        if (n < 0 || static_cast<std::size_t>(n) > capacity)
            throw RecordFileError("count " + std::to_string(entry) + " is " + std::to_string(n) +
                                  ", for a list of " + std::to_string(capacity));
        return static_cast<std::size_t>(n);
    }

    void step()
    {
        if (progress_)
            progress_->nextStep();
    }

    PackedInput& in_;
    I& image_;
    ProgressDisplay* progress_;
    std::u16string_view progressText_;
};

template <class I>
class RecordFileWriter {
public:
    RecordFileWriter(PackedOutput& out, I& image) : out_(out), image_(image) {}

    void write(const HeadRow<I>& row) { row.write(out_, image_); }

    void write(const CountsRow&)
    {
        if (!image_.flags.counted)
            return;
        for (std::int32_t count : image_.counts)
            out_.int32(count);
    }

    template <class R, class J>
    void write(const RecordsRow<R, J>& row)
    {
        const bool inUseOnly = row.countEntry != Fixed && image_.flags.counted;
        for (const R& r : row.records(image_)) {
            if constexpr (requires { r.Valid; }) {
                if (inUseOnly && !inUse(r.Valid))
                    continue;
            }
            out_.record(r);
        }
    }

    void write(const ContactsRow& row)
    {
        if (image_.flags.counted && image_.flags.*row.packed) {
            const PackedContactStore& store = image_.stores[static_cast<std::size_t>(row.store)];
            out_.int32(store.length);
            out_.append(store.content());
            return;
        }
        for (const ContactData& r : row.records(image_)) {
            if (!image_.flags.counted || inUse(r.Valid))
                out_.record(r);
        }
    }

    void write(const BlocksRow&)
    {
        const DataSet& d = image_.data;
        for (std::size_t i = 0; i < d.LegacyBlobs.size(); ++i) {
            if (image_.flags.counted && !inUse(d.Legacy52[i].Valid))
                continue;
            const LegacyBlobData& blob = d.LegacyBlobs[i];
            out_.int16(blob.Flag);
            if (blob.Length == 0) {
                out_.int16(0);
                continue;
            }
            if (blob.Offset > d.LegacyBlobBytes.size() || d.LegacyBlobBytes.size() - blob.Offset < blob.Length)
                throw RecordFileError("the byte block of legacy record " + std::to_string(i + 1) +
                                      " lies outside the block bytes");
            out_.int16(1);
            out_.int32(static_cast<std::int32_t>(blob.Length));
            out_.int32(blob.LowerBound);
            out_.append(std::span(d.LegacyBlobBytes).subspan(blob.Offset, blob.Length));
        }
    }

    void write(const GroupListsRow&)
    {
        const bool counted = image_.flags.counted;
        for (const GCallData& g : image_.data.GroupLists) {
            if (counted && !inUse(g.Valid))
                continue;
            if (counted && image_.flags.groupListsCurrent) {
                out_.record(g);
                continue;
            }
            Old_GCallData old{};
            old.ID = g.ID;
            old.Valid = g.Valid;
            old.Name.assign(g.G_Name.text());
            old.Count = std::clamp<std::int16_t>(g.G_Count, 0, Old_GCallData::MaxMembers);
            std::copy_n(g.ContactID.begin(), Old_GCallData::MaxMembers, old.Members.begin());
            out_.record(old);
        }
    }

    template <class R, class J>
    void write(const RecordRow<R, J>& row)
    {
        if (row.countedOnly && !image_.flags.counted)
            return;
        out_.recordPart(row.record(image_), row.stored);
    }

    void write(const FriendsRow<I>& row)
    {
        const std::vector<std::int32_t>& friends = row.friends(image_);
        out_.int32(static_cast<std::int32_t>(friends.size()));
        for (std::int32_t index : friends)
            out_.int32(index);
    }

private:
    PackedOutput& out_;
    I& image_;
};

template <class Reader, class Row>
void readRow(Reader& reader, const Row& row)
{
    try {
        reader.read(row);
    } catch (const RecordFileError& e) {
        throw RecordFileError(std::string(row.content) + ": " + e.what());
    }
}

// Reads a whole file of that layout into the image. Throws RecordFileError
// naming the row where it stopped.
template <class Layout, class I>
void readRecordFile(const Layout& layout, PackedInput& in, I& image, ProgressDisplay* progress = nullptr,
                    std::u16string_view progressText = {})
{
    RecordFileReader<I> reader(in, image, progress, progressText);
    std::apply([&](const auto&... row) { (readRow(reader, row), ...); }, layout);
}

// Before writing: counts the records in use of the image's data set and
// packs the contact lists of the layout that the flags have packed; a
// packed list's count is the number of records its store holds (the packer
// leaves out a record it cannot pack).
template <class Layout>
void countAndPack(const Layout& layout, RecordImage& image)
{
    image.counts = countUsedRecords(image.data);
    auto pack = [&image](const auto& row) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(row)>, ContactsRow>) {
            if (!(image.flags.*row.packed))
                return;
            const PackReport report =
                compressContacts(row.records(image), image.stores[static_cast<std::size_t>(row.store)]);
            image.counts[static_cast<std::size_t>(row.countEntry)] -= report.skipped;
        }
    };
    std::apply([&](const auto&... row) { (pack(row), ...); }, layout);
}

// The bytes of a whole file of that layout. Throws RecordFileError when
// the image holds what the layout cannot store.
template <class Layout, class I>
std::vector<std::uint8_t> writeRecordFile(const Layout& layout, I& image, int codePage)
{
    PackedOutput out(codePage);
    RecordFileWriter<I> writer(out, image);
    std::apply([&](const auto&... row) { (writer.write(row), ...); }, layout);
    return std::move(out.bytes());
}

} // namespace qm
