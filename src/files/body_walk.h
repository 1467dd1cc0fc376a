#pragma once
// The two walks through a body layout: the reader fills a body (the
// data set, or the body fields of another model's file) block by block from
// the bytes, the writer builds the bytes from it. Both take any layout made
// of the blocks of body_schema.h, so every kind of file that is described
// that way is read and written by the same code.
//
// The reader checks every count, index and length against its list and
// against the bytes left before it uses them; a packed record that ends past
// its store is dropped, one that runs past the body fails the read, and so
// do bytes left over after the last block.

#include "files/body_reader.h"
#include "files/body_schema.h"
#include "files/body_writer.h"

#include <algorithm>
#include <functional>
#include <set>
#include <tuple>

namespace qm::body {

template <class R, class Body>
void resetAll(const ListBlock<R, Body>& b, Body& body)
{
    std::span<R> records = b.records(body);
    for (std::size_t i = 0; i < records.size(); ++i)
        b.reset(records[i], static_cast<int>(i));
}

// The slots a packed store or friend list may name.
template <class Block, class Body>
std::size_t slotCount(const Block& b, Body& body)
{
    if (b.slots > 0)
        return static_cast<std::size_t>(b.slots);
    return b.records ? b.records(body).size() : 0;
}

template <class Body>
class Reader {
public:
    Reader(Body& data, FileBody& body, const BandLimits& limits) : data_(data), body_(body), limits_(limits) {}

    std::string where() const { return at_.where(); }
    std::int16_t packFlag() const { return packFlag_; }
    std::int32_t packedLength() const { return packedLength_; }
    std::int64_t recordsNotKept() const { return recordsNotKept_; }

    template <class R>
    void read(const RecordBlock<R, Body>& b)
    {
        at_.enter(b.title);
        R& record = b.record(data_);
        if (carried(b.gate))
            readFields(b.fields, record);
        else
            setAbsent(b.fields, record);
    }

    template <class R>
    void read(const ListBlock<R, Body>& b)
    {
        at_.enter(b.title);
        resetAll(b, data_);
        if (!carried(b.gate))
            return;
        std::span<R> records = b.records(data_);
        // The count is not held against the list: each entry names its own
        // slot. Each entry takes one byte at least.
        int count = getNumber(b.count);
        checkRoom(count, 1);
        for (int k = 0; k < count; ++k) {
            at_.entry = -1;
            R& record = records[slotOf(getNumber(b.index) - b.firstIndex, records.size(), "a record index")];
            if (b.inUse)
                b.inUse(record) = 1;
            readFields(b.fields, record);
        }
        at_.entry = -1;
    }

    template <class R>
    void read(const FixedListBlock<R, Body>& b)
    {
        at_.enter(b.title);
        std::span<R> records = b.records(data_);
        if (b.prepare) {
            for (R& r : records)
                b.prepare(r);
        }
        if (!carried(b.gate)) {
            if (!b.keptWhenAbsent) {
                for (R& r : records)
                    setAbsent(b.fields, r);
            }
            return;
        }
        bool tailCarried = b.tailFrom < 0 || carried(b.tailGate);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (!tailCarried && static_cast<int>(i) >= b.tailFrom)
                break;  // older files stop here; the rest keep their values
            at_.entry = static_cast<int>(i);
            readFields(b.fields, records[i]);
        }
        at_.entry = -1;
    }

    template <class R>
    void read(const InUseRunBlock<R, Body>& b)
    {
        at_.enter(b.title);
        std::span<R> records = b.records(data_);
        for (std::size_t i = 0; i < records.size(); ++i) {
            at_.entry = static_cast<int>(i);
            if (!carried(b.gate))
                setAbsent(b.fields, records[i]);
            else if (b.inUse(records[i]) == 1)
                readFields(b.fields, records[i]);
        }
        at_.entry = -1;
    }

    void read(const PackFlagBlock& b)
    {
        at_.enter(b.title);
        packFlag_ = carried(b.gate) ? static_cast<std::int16_t>(body_.getByteData()) : b.absentFlag;
    }

    // A packed store: its records go to the slots their record numbers name.
    // Decoding stops after the record that ends on the store's spare byte; a
    // record that ends past the store is dropped and ends the store (the
    // store of an empty list holds only its spare byte). Decoding reads the
    // body, not the store alone: a record may run on into what follows, but
    // not past the body's end.
    void read(const PackedStoreBlock<Body>& b)
    {
        if (b.plain && packFlag_ != 1) {
            read(*b.plain);
            return;
        }
        at_.enter(b.title);
        std::span<ContactData> records = b.records ? b.records(data_) : std::span<ContactData>{};
        for (std::size_t i = 0; i < records.size(); ++i)
            b.reset(records[i], static_cast<int>(i));
        std::size_t slots = slotCount(b, data_);

        std::int32_t length = body_.getByteDataLng(b.lengthBytesIn(body_.version()));
        std::size_t start = body_.cursor();
        std::size_t left = body_.bytes().size() - start;
        if (length < 0 || static_cast<std::uint64_t>(length) > left)
            throw FileBodyError("the packed store of " + std::to_string(length) + " bytes runs past the body's end");
        std::int64_t last = static_cast<std::int64_t>(start) + length - 1;
        std::span<const std::uint8_t> bytes = body_.bytes();
        std::int32_t pos = static_cast<std::int32_t>(start);
        for (std::size_t n = 0; length > 1 && n < slots; ++n) {
            ContactData c;
            try {
                c = getContactsCompression(bytes, pos);
            } catch (const std::out_of_range&) {
                throw FileBodyError("a packed record runs past the body's end");
            }
            if (pos > last)
                break;
            std::size_t slot = slotOf(static_cast<std::int64_t>(c.ID) - 1, slots, "a packed record number");
            if (slot < records.size())
                records[slot] = c;
            else
                ++recordsNotKept_;
            if (pos == last)
                break;
        }
        body_.setCursor(start + static_cast<std::size_t>(length));
        packedLength_ = length;
    }

    // The received contacts were reset with no friend among them.
    void read(const FriendListBlock<Body>& b)
    {
        at_.enter(b.title);
        if (!carried(b.gate))
            return;
        std::span<ContactData> records = b.records ? b.records(data_) : std::span<ContactData>{};
        std::size_t slots = slotCount(b, data_);
        std::int32_t count = body_.getByteDataLng(2);
        checkRoom(count, 3);
        for (std::int32_t k = 0; k < count; ++k) {
            std::size_t slot = slotOf(body_.getByteDataLng(3), slots, "a friend's index");
            if (slot < records.size())
                records[slot].MyFriend = 1;
        }
    }

private:
    bool carried(const Gate& gate) const { return gate.carriedBy(body_.version()); }

    // A count of entries of at least `bytes` bytes each must fit in what is
    // left of the body.
    void checkRoom(std::int64_t count, std::size_t bytes) const
    {
        if (static_cast<std::uint64_t>(count) * bytes > body_.bytes().size() - body_.cursor())
            throw FileBodyError("a count of " + std::to_string(count) + " entries is more than the body holds");
    }

    std::size_t slotOf(std::int64_t slot, std::size_t size, std::string_view what)
    {
        if (slot < 0 || slot >= static_cast<std::int64_t>(size))
            throw FileBodyError(std::string(what) + " of " + std::to_string(slot + 1) + " is outside the list of " +
                                std::to_string(size));
        at_.entry = static_cast<int>(slot);
        return static_cast<std::size_t>(slot);
    }

    int getNumber(Number code)
    {
        switch (code) {
        case Number::B:
            return body_.getByteData();
        case Number::U16:
            return body_.getByteDataInt(2);
        case Number::N2:
            return body_.getByteDataLng(2);
        case Number::N3:
            break;
        }
        return body_.getByteDataLng(3);
    }

    // Fields the version carries are read (those whose condition fails keep
    // their values); the others take their absent values.
    template <class R>
    void readFields(std::span<const Field<R>> fields, R& record)
    {
        for (const Field<R>& f : fields) {
            at_.field = f.name;
            if (!f.carriedBy(body_.version()))
                setAbsent(f, record);
            else if (!f.when || f.when(record))
                f.get(body_, record);
        }
        at_.field = {};
    }

    template <class R>
    void setAbsent(std::span<const Field<R>> fields, R& record)
    {
        for (const Field<R>& f : fields)
            setAbsent(f, record);
    }

    template <class R>
    void setAbsent(const Field<R>& f, R& record) const
    {
        auto slot = static_cast<std::size_t>(f.absent.value);
        switch (f.absent.kind) {
        case Absent::Clear:
            f.assign(record, 0);
            break;
        case Absent::Value:
            f.assign(record, f.absent.value);
            break;
        case Absent::RxLowLimit:
            f.assign(record, limits_.RxLowLimits.at(slot));
            break;
        case Absent::RxHighLimit:
            f.assign(record, limits_.RxHighLimits.at(slot));
            break;
        }
    }

    Body& data_;
    FileBody& body_;
    const BandLimits& limits_;
    std::int16_t packFlag_ = 1;
    std::int32_t packedLength_ = 0;
    std::int64_t recordsNotKept_ = 0;
    WalkPosition at_;
};

// Reads a whole body of the layout into data: every block in turn, then the
// check that no byte is left over.
template <class Body, class Layout>
BodyReadResult readLayout(const Layout& layout, Body& data, std::vector<std::uint8_t> bytes,
                          const BodyReadSettings& settings)
{
    BodyReadResult result;
    FileBody body(std::move(bytes), settings.codePage);
    body.setVersion(settings.version);
    Reader<Body> reader(data, body, settings.limits);
    try {
        std::apply([&](const auto&... block) { (reader.read(block), ...); }, layout);
        if (body.cursor() != body.bytes().size())
            result.error = std::to_string(body.bytes().size() - body.cursor()) +
                           " bytes follow the last field of the body";
    } catch (const FileBodyError& e) {
        result.error = reader.where() + ": " + e.what();
    }
    result.messages = body.messages();
    result.contactPackFlag = reader.packFlag();
    result.packedContactLen = reader.packedLength();
    result.recordsNotKept = reader.recordsNotKept();
    return result;
}

// Brings every value the blocks of a layout carry into the range its
// field's encoding stores (body_schema.h): the records the writer would
// write, in lists with an in-use field those in use.
template <class Body>
class Fitter {
public:
    explicit Fitter(Body& data) : data_(data) {}

    template <class R>
    void fit(const RecordBlock<R, Body>& b)
    {
        fitFields(b.fields, b.record(data_));
    }

    template <class R>
    void fit(const ListBlock<R, Body>& b)
    {
        for (R& r : b.records(data_)) {
            if (!b.inUse || b.inUse(r) > 0)
                fitFields(b.fields, r);
        }
    }

    template <class R>
    void fit(const FixedListBlock<R, Body>& b)
    {
        for (R& r : b.records(data_))
            fitFields(b.fields, r);
    }

    template <class R>
    void fit(const InUseRunBlock<R, Body>& b)
    {
        for (R& r : b.records(data_)) {
            if (b.inUse(r) > 0)
                fitFields(b.fields, r);
        }
    }

    void fit(const PackFlagBlock&) {}

    // A contact list in use fits the packed form and, where the list may be
    // written plain, the plain form too.
    void fit(const PackedStoreBlock<Body>& b)
    {
        if (!b.records)
            return;
        for (ContactData& c : b.records(data_)) {
            if (c.Valid <= 0)
                continue;
            fitPackedContact(c);
            fitFields(b.fields, c);
            if (b.plain)
                fitFields(b.plain->fields, c);
        }
    }

    void fit(const FriendListBlock<Body>&) {}

private:
    template <class R>
    static void fitFields(std::span<const Field<R>> fields, R& record)
    {
        for (const Field<R>& f : fields)
            f.fit(record);
    }

    Body& data_;
};

template <class Body, class Layout>
void fitLayout(const Layout& layout, Body& data)
{
    Fitter<Body> fitter(data);
    std::apply([&](const auto&... block) { (fitter.fit(block), ...); }, layout);
}

inline std::string thousands(std::int64_t n)
{
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

template <class Body>
class Writer {
public:
    // The largest values the file's count fields can hold.
    static constexpr int MaxFriends = 0xFFFF;  // two bytes

    Writer(Body& data, FileBody& body, std::int16_t packFlag) : data_(data), body_(body), packFlag_(packFlag) {}

    // Where the writer is, for the message of a failed field.
    std::string where() const { return at_.where(); }

    template <class R>
    void write(const RecordBlock<R, Body>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        writeFields(b.fields, b.record(data_));
    }

    template <class R>
    void write(const ListBlock<R, Body>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        std::span<R> records = b.records(data_);
        // A list the file holds tidied is written from tidied copies.
        std::vector<R> tidied;
        if (b.tidy) {
            tidied.assign(records.begin(), records.end());
            for (R& r : tidied)
                b.tidy(r);
            records = tidied;
        }
        auto written = [&](R& r, int slot) { return b.inUse ? b.inUse(r) > 0 : b.selected(r, slot); };
        int count = 0;
        for (std::size_t i = 0; i < records.size(); ++i)
            count += written(records[i], static_cast<int>(i)) ? 1 : 0;
        putNumber(b.count, count);
        writeEach(records, b.fields, written, [&](int slot) { putNumber(b.index, slot + b.firstIndex); });
    }

    template <class R>
    void write(const FixedListBlock<R, Body>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        bool tailCarried = b.tailFrom < 0 || carried(b.tailGate);
        writeEach(b.records(data_), b.fields, [&](R&, int slot) { return tailCarried || slot < b.tailFrom; });
    }

    template <class R>
    void write(const InUseRunBlock<R, Body>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        writeEach(b.records(data_), b.fields, [&](R& r, int) { return b.inUse(r) > 0; });
    }

    // A version without the flag byte holds its contacts as the absent flag
    // says.
    void write(const PackFlagBlock& b)
    {
        if (!carried(b.gate)) {
            packFlag_ = b.absentFlag;
            return;
        }
        enter(b.title);
        body_.setByteData(fileVarToByte(packFlag_));
    }

    // A list the program does not keep is written empty.
    void write(const PackedStoreBlock<Body>& b)
    {
        if (b.plain && packFlag_ != 1) {
            write(*b.plain);
            return;
        }
        enter(b.title);
        writeStore(b, b.records ? b.records(data_) : std::span<const ContactData>{});
    }

    void write(const FriendListBlock<Body>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        writeFriends(b.records ? b.records(data_) : std::span<const ContactData>{});
    }

protected:
    void writeStore(const PackedStoreBlock<Body>& b, std::span<const ContactData> records)
    {
        int lengthBytes = b.lengthBytesIn(body_.version());
        std::int64_t maxLength = lengthBytes >= 4 ? 0x7FFFFFFF : (std::int64_t{1} << (8 * lengthBytes)) - 1;
        PackReport report = compressContacts(records, store_);
        if (report.skipped > 0)
            throw FileBodyError("record " + std::to_string(report.firstSkipped + 1) +
                                " cannot be packed: its radio ID or record number is negative, or its call type "
                                "or ring is out of range");
        if (store_.length > maxLength)
            throw FileBodyError("the list takes " + thousands(store_.length) + " bytes packed, more than the " +
                                thousands(maxLength) +
                                " a data file can hold; delete some of its entries and save again");
        body_.setByteDataLng(store_.length, lengthBytes);
        if (store_.length > 0)
            body_.setByteDataArr(store_.content());
    }

    void writeFriends(std::span<const ContactData> records)
    {
        int count = static_cast<int>(std::count_if(records.begin(), records.end(), isFriend));
        if (count > MaxFriends)
            throw FileBodyError(thousands(count) + " received contacts are marked as friends, more than the " +
                                thousands(MaxFriends) +
                                " a data file can hold; remove some friend marks and save again");
        body_.setByteDataLng(count, 2);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (isFriend(records[i]))
                body_.setByteDataLng(static_cast<std::int32_t>(i), 3);
        }
    }

    void enter(std::string_view title) { at_.enter(title); }
    bool carried(const Gate& gate) const { return gate.carriedBy(body_.version()); }
    Body& data() { return data_; }

private:
    // The fields of every record that `written` picks, each after its index
    // when the block writes one.
    template <class R, class Pick>
    void writeEach(std::span<R> records, std::span<const Field<R>> fields, Pick written,
                   const std::function<void(int)>& putIndex = {})
    {
        for (std::size_t i = 0; i < records.size(); ++i) {
            int slot = static_cast<int>(i);
            if (!written(records[i], slot))
                continue;
            at_.entry = slot;
            if (putIndex)
                putIndex(slot);
            writeFields(fields, records[i]);
        }
        at_.entry = -1;
    }

    template <class R>
    void writeFields(std::span<const Field<R>> fields, const R& record)
    {
        for (const Field<R>& f : fields) {
            if (!f.carriedBy(body_.version()) || (f.when && !f.when(record)))
                continue;
            at_.field = f.name;
            f.put(body_, record);
        }
        at_.field = {};
    }

    void putNumber(Number code, int value)
    {
        switch (code) {
        case Number::B:
            body_.setByteData(fileVarToByte(value));
            break;
        case Number::U16:
            body_.setByteDataInt(static_cast<std::int16_t>(value), 2);
            break;
        case Number::N2:
            body_.setByteDataLng(value, 2);
            break;
        case Number::N3:
            body_.setByteDataLng(value, 3);
            break;
        }
    }

    Body& data_;
    FileBody& body_;
    std::int16_t packFlag_;
    PackedContactStore store_;  // the contact list being packed
    WalkPosition at_;
};

// Writes the blocks of the layout whose section lies in first..last with
// the writer given (the own writer, or one that adds lists a body does not
// keep); the result holds the body or why it could not be built.
template <class Layout, class W>
FileBodyResult writeLayout(const Layout& layout, W& writer, FileBody& body, int firstSection = 0,
                           int lastSection = 1'000)
{
    FileBodyResult result;
    try {
        std::apply(
            [&](const auto&... block) {
                auto writeOne = [&](const auto& b) {
                    if (b.section >= firstSection && b.section <= lastSection)
                        writer.write(b);
                };
                (writeOne(block), ...);
            },
            layout);
    } catch (const FileBodyError& e) {
        result.error = writer.where() + ": " + e.what();
        return result;
    }
    result.body = body.takeBytes();
    return result;
}

} // namespace qm::body
