#include "import/k212rx/k212rx_record_file.h"

#include "codeplug/packed_contacts.h"
#include "files/k212rxp_convert.h"
#include "files/k212rxp_layout.h"
#include "files/record_file_walk.h"
#include "import/engine/load_road.h"
#include "import/k212rx/k212rx_family.h"
#include "platform/file_io.h"
#include "platform/utf8.h"

#include <algorithm>
#include <string>

namespace qm::k212rx::record_file {

// ---- conversions ----

// The stored contact is the program's contact without its trailing spare
// bytes: the same fields, in the same order.
#define QM_CONTACT_FIELDS(F)                                                                                          \
    F(ID) F(Valid) F(Call_Type) F(Name) F(Reserved1) F(City) F(Reserved2) F(Code) F(Ring) F(CallSign) F(Reserved3)  \
        F(Prov) F(Reserved4) F(Country) F(Reserved5) F(Remarks) F(Reserved6) F(MyFriend)
#define QM_COPY(field) to.field = from.field;

void convert(const DumpContact& from, ContactData& to) { QM_CONTACT_FIELDS(QM_COPY) }
void convert(const ContactData& from, DumpContact& to) { QM_CONTACT_FIELDS(QM_COPY) }

void convert(const DumpSms& from, PreSMSData& to) { QM_COPY(ID) QM_COPY(Valid) QM_COPY(Context) }
void convert(const PreSMSData& from, DumpSms& to) { QM_COPY(ID) QM_COPY(Valid) QM_COPY(Context) }

#define QM_APRS_FIELDS(F)                                                                                             \
    F(AprsTxSpace) F(AprsFixTime) F(FixPoinsion) F(LatiDegree) F(LatiMinInt) F(LatiMinMark) F(LatiKind)            \
        F(LongtiDegree) F(LongtiMinInt) F(LongtiMinMark) F(LongtiKind) F(AprsTxPower) F(DigiUpChan) F(DigiUpId)     \
            F(DigiUpAttr)

void convert(const DumpAprs& from, APRSData& to)
{
    QM_APRS_FIELDS(QM_COPY)
    to.DigiAprsSlot[0] = from.DigiAprsSlot;
}
void convert(const APRSData& from, DumpAprs& to)
{
    QM_APRS_FIELDS(QM_COPY)
    to.DigiAprsSlot = from.DigiAprsSlot[0];
}

void convert(const OldGroupList& from, GCallData& to)
{
    if (from.Count < 0 || from.Count > static_cast<int>(from.Members.size()))
        throw RecordFileError("an older receive group list of " + std::to_string(from.Count) + " members");
    to.ID = from.ID;
    to.Valid = from.Valid;
    to.G_Name.assign(from.Name.text());
    to.G_Count = from.Count;
    for (std::size_t i = 0; i < to.ContactID.size(); ++i)
        to.ContactID[i] = static_cast<int>(i) < from.Count ? from.Members[i] : -1;
}
void convert(const GCallData& from, OldGroupList& to)
{
    to.ID = from.ID;
    to.Valid = from.Valid;
    to.Name.assign(from.G_Name.text());
    to.Count = static_cast<std::int16_t>(std::clamp<int>(from.G_Count, 0, static_cast<int>(to.Members.size())));
    for (std::size_t i = 0; i < to.Members.size(); ++i)
        to.Members[i] = from.ContactID[i];
}

#undef QM_APRS_FIELDS
#undef QM_CONTACT_FIELDS
#undef QM_COPY

namespace {

// The first `stored` records of a counted list name their slots by their
// IDs: none (0 or less), or one inside the list; a number past the list
// refuses the file.
template <class R>
void checkNumbers(std::span<const R> records, std::size_t stored)
{
    for (const R& r : records.first(stored)) {
        if (r.ID > 0 && static_cast<std::uint64_t>(r.ID) > records.size())
            throw RecordFileError("a record numbered " + std::to_string(r.ID) + " in a list of " +
                                  std::to_string(records.size()));
    }
}

// Walks the rows of the file's form over its bytes, from the end of the
// head on. Every count, length and index is checked against its list and
// the bytes left before it sizes or places anything.
class Reader {
public:
    Reader(std::span<const std::uint8_t> file, std::size_t at, Image& image, int codePage, UserInterface& ui)
        : file_(file), at_(at), image_(image), codePage_(codePage), ui_(ui)
    {
    }

    template <class Row>
    void walk(const Row& row)
    {
        if (!(formsOf(row) & form()))
            return;
        title_ = row.title;
        read(row);
    }

private:
    bool counted() const { return image_.flags.countForm == 1; }
    Form form() const { return counted() ? CountForm : FullForm; }

    void read(const CountTableRow&)
    {
        for (std::int32_t& count : image_.counts)
            take(count);
        // More received contacts than the list holds are read as a full list.
        std::int32_t& received = image_.counts[6];
        received = std::min(received, ReceivedContactCount);
    }

    template <class Stored, class R>
    void read(const ListRow<Stored, R>& row)
    {
        std::span<R> records = row.records(image_.body);
        std::size_t n = countOf(row.countEntry, records.size());
        for (std::size_t i = 0; i < n; ++i) {
            takeAs<Stored>(records[i]);
            if (counted() && row.countEntry >= 0 && row.adjust)
                row.adjust(records[i], image_.flags);
        }
    }

    void read(const SkipRow& row) { bytes(row.recordBytes * static_cast<std::size_t>(row.records)); }

    void read(const ContactsRow& row)
    {
        std::span<ContactData> records = row.records ? row.records(image_.body) : std::span<ContactData>{};
        auto slots = static_cast<std::size_t>(row.slots);
        std::size_t n = countOf(row.countEntry, slots);
        if (counted() && image_.flags.*row.packed == 1) {
            readStore(row, records, n);
            return;
        }
        if (records.empty()) {
            bytes(n * alignedSize<DumpContact>());
            return;
        }
        for (std::size_t i = 0; i < n; ++i)
            takeAs<DumpContact>(records[i]);
    }

    // A packed store that ends before its count shows why and goes on; only
    // the records it held are placed.
    void readStore(const ContactsRow& row, std::span<ContactData> records, std::size_t n)
    {
        std::int32_t length = 0;
        take(length);
        if (length < 0 || length > PackedContactCapacity || static_cast<std::size_t>(length) > left())
            throw RecordFileError("a packed store of " + std::to_string(length) + " bytes");
        PackedContactStore store;
        std::span<const std::uint8_t> stored = bytes(static_cast<std::size_t>(length));
        store.bytes.assign(stored.begin(), stored.end());
        store.length = length;
        std::vector<ContactData> dropped;
        if (records.empty()) {
            dropped.resize(n);
            records = dropped;
        }
        std::size_t unpacked = 0;
        if (!uncompressContacts(store, records, static_cast<int>(n), [&] { ++unpacked; }))
            ui_.message(fromUtf8(UncompressErrorText));
        if (!dropped.empty())
            checkNumbers(std::span<const ContactData>(dropped), unpacked);
        image_.counts[static_cast<std::size_t>(row.countEntry)] = static_cast<std::int32_t>(unpacked);
    }

    void read(const GroupsRow& row)
    {
        std::span<GCallData> records = row.records(image_.body);
        std::size_t n = countOf(row.countEntry, records.size());
        bool whole = counted() && image_.flags.groupForm == 1;
        for (std::size_t i = 0; i < n; ++i) {
            if (whole)
                takeAs<GCallData>(records[i]);
            else
                takeAs<OldGroupList>(records[i]);
        }
    }

    template <class Stored, class R>
    void read(const SettingRow<Stored, R>& row)
    {
        takeAs<Stored>(row.record(image_.body));
    }

    void read(const FriendsRow& row)
    {
        std::int32_t count = 0;
        take(count);
        if (count < 0 || static_cast<std::uint64_t>(count) * 4 > left())
            throw RecordFileError(std::to_string(count) + " friends");
        for (std::int32_t k = 0; k < count; ++k) {
            std::int32_t index = 0;
            take(index);
            if (index < 0 || index >= row.slots)
                throw RecordFileError("a friend's index of " + std::to_string(index));
        }
    }

    void read(const StartUpRow&)
    {
        std::span<const std::uint8_t> b = bytes(StartUpBytes);
        OptionDataEx& o = image_.body.OptionEx;
        o.StartChUse = b[0];
        o.StartZone1 = b[1];
        o.StartZone2 = b[2];
        o.StartCurChan1 = b[3];
        o.StartCurChan2 = b[4];
        o.LastHeardChanSet = b[5];
    }

    // Records of the list the form holds: the count table's entry in the
    // count form (within the list), else all of them.
    std::size_t countOf(int entry, std::size_t size) const
    {
        if (!counted() || entry < 0)
            return size;
        std::int32_t count = image_.counts[static_cast<std::size_t>(entry)];
        if (count < 0 || static_cast<std::size_t>(count) > size)
            throw RecordFileError("a count of " + std::to_string(count) + " for a list of " + std::to_string(size));
        return static_cast<std::size_t>(count);
    }

    template <class Stored, class R>
    void takeAs(R& record)
    {
        if constexpr (std::is_same_v<Stored, R>) {
            take(record);
        } else {
            Stored stored{};
            take(stored);
            convert(stored, record);
        }
    }

    template <class T>
    void take(T& value)
    {
        if (!unpackAligned(file_.subspan(at_), value, codePage_))
            throw RecordFileError("the file ends inside the " + std::string(title_));
        at_ += alignedSize<T>();
    }

    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        if (n > left())
            throw RecordFileError("the file ends inside the " + std::string(title_));
        std::span<const std::uint8_t> b = file_.subspan(at_, n);
        at_ += n;
        return b;
    }

    std::size_t left() const { return file_.size() - at_; }

    std::span<const std::uint8_t> file_;
    std::size_t at_;
    Image& image_;
    int codePage_;
    UserInterface& ui_;
    std::string_view title_;
};

// Puts the first `stored` records at the slots their IDs name, from a copy
// of them, so that no record is overwritten before it has been placed; of
// two records naming one slot the first stored wins. A record whose ID names
// none (0 or less) stays where it was stored; one numbered past the list
// refuses the file. Slots no record names are out of use, and every record
// is then numbered by its slot.
template <class Records>
void placeByID(Records records, std::size_t stored)
{
    using R = typename Records::value_type;
    checkNumbers(std::span<const R>(records), stored);
    const std::vector<R> read(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(stored));
    auto moves = [](const R& r, std::size_t i) { return r.ID > 0 && static_cast<std::size_t>(r.ID - 1) != i; };
    for (std::size_t s = stored; s < records.size(); ++s)
        records[s].Valid = 0;
    for (std::size_t i = 0; i < stored; ++i) {
        if (moves(read[i], i))
            records[i].Valid = 0;
    }
    for (std::size_t i = stored; i-- > 0;) {
        if (moves(read[i], i))
            records[static_cast<std::size_t>(read[i].ID - 1)] = read[i];
    }
    for (std::size_t s = 0; s < records.size(); ++s)
        records[s].ID = static_cast<decltype(R::ID)>(s + 1);
}

void placeRecordsByID(Image& image)
{
    Body& b = image.body;
    auto place = [&](auto records, int entry) {
        placeByID(records, static_cast<std::size_t>(image.counts[static_cast<std::size_t>(entry)]));
    };
    place(std::span(b.Channels), 0);
    place(std::span(b.RadioIDs), 1);
    place(std::span(b.Zones), 2);
    place(std::span(b.ScanLists), 3);
    place(std::span(b.AddressBook), 4);
    place(std::span(b.Contacts), 5);
    place(std::span(b.Sms), 13);
    place(std::span(b.FM), 14);
    place(std::span(b.GroupLists), 16);
}

// What a K212RXP export holds, into the body: the head and its settings
// blocks, the lists this model keeps (of the SMS lists the fourth) and the
// closing settings. Where the record files hold the auto-repeater range,
// the export writes the band's receive limits, in the same order.
void takeExport(const K212rxpImage& k, Image& image, int codePage)
{
    Body& b = image.body;
    const DataSet& d = k.data;
    b.Head = k.head.Head;
    fromK212rxTone5(k.head.Tone5, b.Tone5);
    b.DTMF = k.head.DTMF;
    b.Tone2 = k.head.Tone2;
    fromK212rxOptionC(k.head.Option, b.Option, codePage);
    b.Alarm = k.head.Alarm;
    b.OneKey = k.head.OneKey;
    std::ranges::copy(k.channels, b.Channels.begin());
    std::ranges::copy(k.persons, b.RadioIDs.begin());
    b.Zones = d.Zones;
    b.ScanLists = d.ScanLists;
    b.AddressBook = d.AddressBook;
    b.Contacts = d.Contacts;
    b.Sms = d.preparedSms();
    b.FM = d.FM;
    b.GroupLists = d.GroupLists;
    b.CodePairs = d.CodePairs;
    b.AutoRepFreqs = d.AutoRepFreqs;
    b.Tone2Decode = d.Tone2Decode;
    b.ToneTips.S = k.optionA.S;
    b.ToneTips.E = k.optionA.E;
    b.ToneTips.O = k.optionA.O;
    b.GpsExampleText = d.GpsExampleText;
    OptionDataEx& o = b.OptionEx;
    std::tie(o.AutoRepFreq0, o.AutoRepFreq1, o.AutoRepFreq2, o.AutoRepFreq3) =
        std::tuple(k.rxLimits[0], k.rxLimits[1], k.rxLimits[2], k.rxLimits[3]);
    fromK212rxAprs(k.aprs, b.Aprs);
    fromK212rxOptionB(k.optionB, o);
    image.counts = k.counts;
}

} // namespace

bool readExport(std::span<const std::uint8_t> file, Image& image, int codePage, UserInterface& ui)
{
    std::unique_ptr<DataSet> data = makeDataSet();
    auto k = std::make_unique<K212rxpImage>(*data);
    PackedInput in(file, codePage);
    try {
        readRecordFile(k212rxpFileLayout, in, *k);
    } catch (const RecordFileError&) {
        return false;
    }
    if (in.left() != 0)
        return false;
    checkNumbers(std::span<const ContactData>(data->RxContacts), static_cast<std::size_t>(k->counts[6]));
    takeExport(*k, image, codePage);
    placeRecordsByID(image);
    showStoresEndedEarly(ui, *k);
    return true;
}

std::size_t readHead(std::span<const std::uint8_t> file, Image& image, int codePage)
{
    const HeadForm& head = file.size() == OldLayoutFileBytes ? OldHead : CurrentHead;
    if (file.size() < head.bytes)
        throw RecordFileError("the file is shorter than its head");
    unpackAligned(file, image.body.Head, codePage);
    std::span<const std::uint8_t> f = file.subspan(head.flagsAt, 5);
    image.flags = {f[0], f[1], f[2], f[3], f[4]};
    return head.bytes;
}

void readLists(std::span<const std::uint8_t> file, std::size_t at, Image& image, int codePage, UserInterface& ui)
{
    Reader reader(file, at, image, codePage, ui);
    std::apply([&](const auto&... row) { (reader.walk(row), ...); }, rows);
    if (image.flags.countForm == 1)
        placeRecordsByID(image);
}

bool loadRecordFile(ProgramContext& ctx, OtherModelBodies& bodies, UserInterface& ui, const std::filesystem::path& path,
                    bool quiet)
{
    std::optional<std::vector<std::uint8_t>> file = readFileRange(path, 0, MaxFileBytes + 1);
    if (!file || file->size() > MaxFileBytes) {
        engine::showCannotLoad(ctx, ui);
        return false;
    }
    auto body = engine::copyOfModelBody(bodies.k212rx);
    Image image(*body);
    bool exported = false;
    try {
        std::size_t at = readHead(*file, image, ctx.ansiCodePage);
        if (engine::checkFileModel(familyRow, body->Head.Model.raw(), body->Head.Version.raw()) != 0) {
            engine::showCannotLoad(ctx, ui);
            return false;
        }
        exported = readExport(*file, image, ctx.ansiCodePage, ui);
        if (!exported)
            readLists(*file, at, image, ctx.ansiCodePage, ui);
    } catch (const RecordFileError&) {
        engine::showCannotLoad(ctx, ui);
        return false;
    }
    // An export carries everything; of the record files the full form holds
    // the lists only, the count form its closing settings too, and their
    // heads' settings blocks give nothing.
    std::uint8_t carried = exported                       ? engine::CarriesAll
                           : image.flags.countForm == 1 ? engine::CarriesLists | engine::CarriesExtras
                                                        : engine::CarriesLists;
    if (!engine::convertAndCommit(ctx, ui, familyRow, treeTable(), std::move(body), bodies.k212rx, carried))
        return false;
    if (!quiet)
        ui.message(u"Load File OK");
    return true;
}

} // namespace qm::k212rx::record_file
