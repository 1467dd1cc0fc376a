#include "files/body_writer.h"

#include "files/body_layout.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace qm {
namespace {

using namespace body;

// The largest values the file's length and count fields can hold.
constexpr std::int32_t MaxPackedLength = 0xFFFFFF;  // three bytes
constexpr int MaxFriends = 0xFFFF;                  // two bytes

std::string thousands(std::int64_t n)
{
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

class Writer {
public:
    Writer(DataSet& data, FileBody& body, std::int16_t packFlag)
        : data_(data), body_(body), packFlag_(packFlag)
    {
    }

    // Where the writer is, for the message of a failed field.
    std::string where() const { return at_.where(); }

    template <class R>
    void write(const RecordBlock<R>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        writeFields(b.fields, b.record(data_));
    }

    template <class R>
    void write(const ListBlock<R>& b)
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
    void write(const FixedListBlock<R>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        bool tailCarried = b.tailFrom < 0 || carried(b.tailGate);
        writeEach(b.records(data_), b.fields, [&](R&, int slot) { return tailCarried || slot < b.tailFrom; });
    }

    template <class R>
    void write(const InUseRunBlock<R>& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        writeEach(b.records(data_), b.fields, [&](R& r, int) { return b.inUse(r) > 0; });
    }

    void write(const PackFlagBlock& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        body_.setByteData(fileVarToByte(packFlag_));
    }

    void write(const PackedContactsBlock& b)
    {
        if (b.plain && packFlag_ != 1) {
            write(*b.plain);
            return;
        }
        enter(b.title);
        PackReport report = compressContacts(b.records(data_), store_);
        if (report.skipped > 0)
            throw FileBodyError("record " + std::to_string(report.firstSkipped + 1) +
                                " cannot be packed: its radio ID or record number is negative, or its call type "
                                "or ring is out of range");
        if (store_.length > MaxPackedLength)
            throw FileBodyError("the list takes " + thousands(store_.length) +
                                " bytes packed, more than the " + thousands(MaxPackedLength) +
                                " a data file can hold; delete some of its entries and save again");
        body_.setByteDataLng(store_.length, 3);
        if (store_.length > 0)
            body_.setByteDataArr(store_.content());
    }

    void write(const FriendMarksBlock& b)
    {
        if (!carried(b.gate))
            return;
        enter(b.title);
        std::span<ContactData> records = b.records(data_);
        int count = static_cast<int>(std::count_if(records.begin(), records.end(), isFriend));
        if (count > MaxFriends)
            throw FileBodyError(thousands(count) + " received contacts are marked as friends, more than the " +
                                thousands(MaxFriends) + " a data file can hold; remove some friend marks and "
                                                        "save again");
        body_.setByteDataLng(count, 2);
        for (std::size_t i = 0; i < records.size(); ++i) {
            if (isFriend(records[i]))
                body_.setByteDataLng(static_cast<std::int32_t>(i), 3);
        }
    }

private:
    bool carried(const Gate& gate) const { return gate.carriedBy(body_.version()); }

    void enter(std::string_view title) { at_.enter(title); }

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

    DataSet& data_;
    FileBody& body_;
    std::int16_t packFlag_;
    PackedContactStore store_;  // the contact list being packed
    WalkPosition at_;
};

} // namespace

std::int16_t contactPackFlagFor(std::u16string_view editionCode) { return editionCode == u"Soft_English" ? 1 : 0; }

FileBodyResult writeBodySections(DataSet& data, const BodyWriteSettings& settings, int firstSection,
                                 int lastSection)
{
    FileBodyResult result;
    // Versions without the flag byte always hold packed contacts.
    result.contactPackFlag = packFlagBlock.gate.carriedBy(settings.version) ? contactPackFlagFor(settings.editionCode)
                                                                            : packFlagBlock.absentFlag;
    FileBody body(settings.codePage);
    body.setVersion(settings.version);
    Writer writer(data, body, result.contactPackFlag);
    try {
        std::apply(
            [&](const auto&... block) {
                auto writeOne = [&](const auto& b) {
                    if (b.section >= firstSection && b.section <= lastSection)
                        writer.write(b);
                };
                (writeOne(block), ...);
            },
            fileBodyLayout);
    } catch (const FileBodyError& e) {
        result.error = writer.where() + ": " + e.what();
        return result;
    }
    result.body = body.takeBytes();
    return result;
}

FileBodyResult setFileDataVer(DataSet& data, const BodyWriteSettings& settings)
{
    return writeBodySections(data, settings, 1, 37);
}

void tidyAsTheFileHoldsIt(DataSet& data)
{
    std::apply(
        [&](const auto&... block) {
            auto tidy = [&](const auto& b) {
                if constexpr (requires { b.tidy; }) {
                    if (b.tidy) {
                        for (auto& r : b.records(data))
                            b.tidy(r);
                    }
                }
            };
            (tidy(block), ...);
        },
        fileBodyLayout);
}

} // namespace qm
