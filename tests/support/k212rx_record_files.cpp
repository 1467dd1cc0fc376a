/*
 * Writes K212RX record files for tests from an Image. The file starts with the packed header cut
 * or padded to the head size, with the five format flags at the head's flags offset. Then come the
 * layout rows in tuple order, each written by the Writer overload for its type. The count form
 * flag decides which rows appear and whether count entries cap the records of a list. Files with
 * the older head are padded to a fixed size, and lists that overflow it throw.
 */
#include "support/k212rx_record_files.h"

#include "codeplug/packed_contacts.h"

#include <algorithm>
#include <stdexcept>

namespace qm::test {
namespace {

using namespace k212rx::record_file;

class Writer {
public:
    Writer(Bytes& out, Image& image, int codePage) : out_(out), image_(image), codePage_(codePage) {}

    template <class Row>
    void walk(const Row& row)
    {
        // A row is written only if its forms include the form in force; other rows add no bytes.
        if (formsOf(row) & (counted() ? CountForm : FullForm))
            write(row);
    }

private:
    // Only a countForm of exactly 1 selects the counted form.
    bool counted() const { return image_.flags.countForm == 1; }

    void write(const CountTableRow&)
    {
        for (std::int32_t count : image_.counts)
            put(count);
    }

    template <class Stored, class R>
    void write(const ListRow<Stored, R>& row)
    {
        std::span<R> records = row.records(image_.body);
        // Uncounted files, and rows with a negative count entry, write the whole span.
        std::size_t n = countOf(row.countEntry, records.size());
        for (std::size_t i = 0; i < n; ++i)
            putAs<Stored>(records[i]);
    }

    void write(const SkipRow& row) { out_.resize(out_.size() + row.recordBytes * static_cast<std::size_t>(row.records)); }

    void write(const ContactsRow& row)
    {
        // A copy of the received contacts, cut or padded with default contacts to the row's slot
        // count.
        std::vector<ContactData> received = image_.received;
        received.resize(static_cast<std::size_t>(row.slots));
        std::span<ContactData> records = row.records ? row.records(image_.body) : std::span(received);
        std::size_t n = countOf(row.countEntry, records.size());
        // The packed form needs both the counted form and the row's packed flag at 1; the store's
        // length then comes before its content.
        if (counted() && image_.flags.*row.packed == 1) {
            PackedContactStore store;
            compressContacts(records.first(n), store);
            put(store.length);
            std::span<const std::uint8_t> content = store.content();
            out_.insert(out_.end(), content.begin(), content.end());
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            putAs<k212rx::DumpContact>(records[i]);
    }

    void write(const GroupsRow& row)
    {
        std::span<GCallData> records = row.records(image_.body);
        std::size_t n = countOf(row.countEntry, records.size());
        for (std::size_t i = 0; i < n; ++i) {
            // GCallData form only when counted with groupForm 1; any other case writes
            // OldGroupList records.
            if (counted() && image_.flags.groupForm == 1)
                putAs<GCallData>(records[i]);
            else
                putAs<k212rx::OldGroupList>(records[i]);
        }
    }

    template <class Stored, class R>
    void write(const SettingRow<Stored, R>& row)
    {
        putAs<Stored>(row.record(image_.body));
    }

    void write(const FriendsRow&)
    {
        // A count and then that many indexes: 3 friends give 4 int32 values.
        put(static_cast<std::int32_t>(image_.friends.size()));
        for (std::int32_t index : image_.friends)
            put(index);
    }

    void write(const StartUpRow&)
    {
        const OptionDataEx& o = image_.body.OptionEx;
        out_.insert(out_.end(), {o.StartChUse, o.StartZone1, o.StartZone2, o.StartCurChan1, o.StartCurChan2,
                                 o.LastHeardChanSet});
        // resize fills the rest of StartUpBytes after the six start-up values.
        out_.resize(out_.size() + StartUpBytes - 6);
    }

    std::size_t countOf(int entry, std::size_t size) const
    {
        if (!counted() || entry < 0)
            return size;
        // A negative count counts as 0 and a count beyond the span is capped: 40 on a span of 32
        // writes 32.
        return std::min(size, static_cast<std::size_t>(std::max(0, image_.counts[static_cast<std::size_t>(entry)])));
    }

    template <class Stored, class R>
    void putAs(const R& record)
    {
        // Records already of the stored type are packed as they are; the rest are converted into a
        // value-initialized Stored first.
        if constexpr (std::is_same_v<Stored, R>) {
            put(record);
        } else {
            Stored stored{};
            convert(record, stored);
            put(stored);
        }
    }

    template <class T>
    void put(const T& value)
    {
        // Every value goes through packAligned with the file's code page, so texts are encoded in
        // it.
        std::vector<std::uint8_t> bytes = packAligned(value, codePage_);
        out_.insert(out_.end(), bytes.begin(), bytes.end());
    }

    Bytes& out_;
    Image& image_;
    int codePage_;
};

} // namespace

std::size_t k212RecordListsAt(bool oldHead) { return (oldHead ? OldHead : CurrentHead).bytes; }

Bytes k212RecordFile(Image& image, bool oldHead, int codePage)
{
    const HeadForm& head = oldHead ? OldHead : CurrentHead;
    Bytes out = packAligned(image.body.Head, codePage);
    out.resize(head.bytes);
    const Flags& f = image.flags;
    // The five flags take consecutive places at flagsAt and overwrite whatever the header left
    // there.
    std::copy_n(std::array{f.priorityNumbering, f.groupForm, f.contactsPacked, f.receivedPacked, f.countForm}.begin(),
                5, out.begin() + static_cast<std::ptrdiff_t>(head.flagsAt));
    Writer writer(out, image, codePage);
    std::apply([&](const auto&... row) { (writer.walk(row), ...); }, rows);
    if (oldHead) {
        // Lists beyond the fixed size throw instead of giving a longer file; shorter output is
        // padded to it.
        if (out.size() > OldLayoutFileBytes)
            throw std::runtime_error("the lists do not fit a record file with the older head");
        out.resize(OldLayoutFileBytes);
    }
    return out;
}

} // namespace qm::test
