#include "files/body_reader.h"

#include "files/body_layout.h"

#include <tuple>

namespace qm {
namespace {

using namespace body;

template <class R>
void resetAll(const ListBlock<R>& b, DataSet& data)
{
    std::span<R> records = b.records(data);
    for (std::size_t i = 0; i < records.size(); ++i)
        b.reset(records[i], static_cast<int>(i));
}

class Reader {
public:
    Reader(DataSet& data, FileBody& body, const BandLimits& limits) : data_(data), body_(body), limits_(limits) {}

    std::string where() const { return at_.where(); }
    std::int16_t packFlag() const { return packFlag_; }
    std::int32_t packedLength() const { return packedLength_; }

    template <class R>
    void read(const RecordBlock<R>& b)
    {
        at_.enter(b.title);
        R& record = b.record(data_);
        if (carried(b.gate))
            readFields(b.fields, record);
        else
            setAbsent(b.fields, record);
    }

    template <class R>
    void read(const ListBlock<R>& b)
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
    void read(const FixedListBlock<R>& b)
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
    void read(const InUseRunBlock<R>& b)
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
    // record that would reach past the store is dropped (the store of an
    // empty list holds only its spare byte).
    void read(const PackedContactsBlock& b)
    {
        if (b.plain && packFlag_ != 1) {
            read(*b.plain);
            return;
        }
        at_.enter(b.title);
        std::span<ContactData> records = b.records(data_);
        for (std::size_t i = 0; i < records.size(); ++i)
            b.reset(records[i], static_cast<int>(i));

        std::int32_t length = body_.getByteDataLng(3);
        std::size_t start = body_.cursor();
        if (static_cast<std::size_t>(length) > body_.bytes().size() - start)
            throw FileBodyError("the packed store of " + std::to_string(length) + " bytes runs past the body's end");
        std::span<const std::uint8_t> store = body_.bytes().subspan(start, static_cast<std::size_t>(length));
        std::int32_t last = length - 1;
        std::int32_t pos = 0;
        for (std::size_t n = 0; n < records.size(); ++n) {
            ContactData c;
            try {
                c = getContactsCompression(store, pos);
            } catch (const std::out_of_range&) {
                break;
            }
            if (pos > last)
                break;
            records[slotOf(static_cast<std::int64_t>(c.ID) - 1, records.size(), "a packed record number")] = c;
            if (pos == last)
                break;
        }
        body_.setCursor(start + static_cast<std::size_t>(length));
        packedLength_ = length;
    }

    // The received contacts were reset with no friend among them.
    void read(const FriendMarksBlock& b)
    {
        at_.enter(b.title);
        if (!carried(b.gate))
            return;
        std::span<ContactData> records = b.records(data_);
        std::int32_t count = body_.getByteDataLng(2);
        checkRoom(count, 3);
        for (std::int32_t k = 0; k < count; ++k)
            records[slotOf(body_.getByteDataLng(3), records.size(), "a friend's index")].MyFriend = 1;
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

    DataSet& data_;
    FileBody& body_;
    const BandLimits& limits_;
    std::int16_t packFlag_ = 1;
    std::int32_t packedLength_ = 0;
    WalkPosition at_;
};

} // namespace

BodyReadResult getFileDataVer(DataSet& fileImage, std::vector<std::uint8_t> bytes, const BodyReadSettings& settings)
{
    BodyReadResult result;
    FileBody body(std::move(bytes), settings.codePage);
    body.setVersion(settings.version);
    Reader reader(fileImage, body, settings.limits);
    try {
        std::apply([&](const auto&... block) { (reader.read(block), ...); }, fileBodyLayout);
        if (body.cursor() != body.bytes().size())
            result.error = std::to_string(body.bytes().size() - body.cursor()) +
                           " bytes follow the last field of the body";
    } catch (const FileBodyError& e) {
        result.error = reader.where() + ": " + e.what();
    }
    result.messages = body.messages();
    result.contactPackFlag = reader.packFlag();
    result.packedContactLen = reader.packedLength();
    return result;
}

void setDefault5ToneDecode(DataSet& data) { resetAll(body::tone5DecodeBlock, data); }
void setDefaultOneKey(DataSet& data) { resetAll(body::oneKeyBlock, data); }
void setDefaultEmgCode(DataSet& data) { resetAll(body::codePairBlock, data); }
void setDefaultAutoRepFreq(DataSet& data) { resetAll(body::autoRepFreqBlock, data); }

} // namespace qm
