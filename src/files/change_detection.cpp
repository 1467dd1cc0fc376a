#include "files/change_detection.h"

#include "files/body_layout.h"
#include "platform/shared_pages.h"
#include "program/loaded_values.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <tuple>

namespace qm {
namespace {

using body::Compared;
using body::WalkPosition;

// ---- what is compared beyond the data file's fields ----

template <class V>
bool sameValue(const V& a, const V& b)
{
    if constexpr (IsFixedText<V>::value)
        return body::TextAssign::same(a, b);
    else
        return a == b;
}

// A field compared by its value, with no encoding in any file.
template <class R>
struct Extra {
    std::string_view name;
    bool (*same)(const R&, const R&);
};

#define QM_SAME(path) {#path, [](const auto& a, const auto& b) { return sameValue(a.path, b.path); }}

template <class R>
struct ExtraRecord {
    std::string_view title;
    R& (*record)(DataSet&);
    std::span<const Extra<R>> fields;
};

template <class R>
struct ExtraList {
    std::string_view title;
    std::span<R> (*records)(DataSet&);
    Compared compared;
    std::span<const Extra<R>> fields;
};

// The record numbers of the lists whose entries carry one.
template <class R>
inline constexpr Extra<R> recordNumber[] = {QM_SAME(ID)};

template <class R>
constexpr ExtraList<R> numbered(std::string_view title, std::span<R> (*records)(DataSet&),
                                Compared compared = Compared::InUse)
{
    return {title, records, compared, recordNumber<R>};
}

inline constexpr Extra<PersonData> radioIdExtras[] = {QM_SAME(ID), QM_SAME(CC)};

inline constexpr Extra<LegacyList44Data> legacy44Extras[] = {
    QM_SAME(ID), QM_SAME(Value1), QM_SAME(Words), QM_SAME(Value2)};

// SMS lists 1 and 2 also compare their second attribute.
inline constexpr Extra<PreSMSData> smsExtras[] = {
    QM_SAME(ID), QM_SAME(Context), QM_SAME(SmsKind), QM_SAME(SmsNumber), QM_SAME(SmsAttr2)};
inline constexpr std::span<const Extra<PreSMSData>> smsExtrasOf34 = std::span(smsExtras).first(4);

inline constexpr Extra<LegacyList52Data> legacy52Extras[] = {
    QM_SAME(ID), QM_SAME(Value1), QM_SAME(BlockLength), QM_SAME(Value3), QM_SAME(Words)};

inline constexpr Extra<Tone2Data> tone2Extras[] = {
    QM_SAME(Decode_FirstTone), QM_SAME(Decode_SecondTone), QM_SAME(Decode_ACK)};

inline constexpr Extra<Tone5Data> tone5Extras[] = {
    QM_SAME(Tone5Mode),        QM_SAME(InfoStart.CodeType), QM_SAME(InfoStart.ToneShow),
    QM_SAME(InfoEnd.CodeType), QM_SAME(InfoEnd.ToneShow),   QM_SAME(DefineTS)};

inline constexpr Extra<OptionData> optionExtras[] = {QM_SAME(AprsUpDate), QM_SAME(AprsTxFreq)};

inline constexpr Extra<AlarmData> alarmExtras[] = {
    QM_SAME(CallTarget.Name), QM_SAME(CallTarget.City), QM_SAME(CallTarget.Ring), QM_SAME(AlarmSms),
    QM_SAME(StunSms),         QM_SAME(KillSms),         QM_SAME(WakeSms)};

template <int List>
std::span<PreSMSData> smsListOf(DataSet& d)
{
    return body::asSpan(d.Sms[List]);
}

template <int List>
std::span<LegacyList44Data> legacy44List(DataSet& d)
{
    return body::asSpan(d.Legacy44[List]);
}

inline constexpr auto extras = std::make_tuple(
    numbered<ChannelData>("channels", QM_RECORDS(Channels)),
    ExtraList<PersonData>{"radio IDs", QM_RECORDS(RadioIDs), Compared::InUse, radioIdExtras},
    numbered<ZoneData>("zones", QM_RECORDS(Zones)),
    numbered<ScanData>("scan lists", QM_RECORDS(ScanLists)),
    numbered<CBData>("address book", QM_RECORDS(AddressBook)),
    numbered<ContactData>("digital contacts", QM_RECORDS(Contacts)),
    numbered<ContactData>("received contacts", QM_RECORDS(RxContacts)),
    ExtraList<LegacyList44Data>{"legacy list A", legacy44List<0>, Compared::InUse, legacy44Extras},
    ExtraList<LegacyList44Data>{"legacy list B", legacy44List<1>, Compared::InUse, legacy44Extras},
    ExtraList<LegacyList44Data>{"legacy list C", legacy44List<2>, Compared::InUse, legacy44Extras},
    ExtraList<PreSMSData>{"SMS list 1", smsListOf<0>, Compared::InUse, smsExtras},
    ExtraList<PreSMSData>{"SMS list 2", smsListOf<1>, Compared::InUse, smsExtras},
    ExtraList<PreSMSData>{"SMS list 3", smsListOf<2>, Compared::InUse, smsExtrasOf34},
    ExtraList<PreSMSData>{"prepared SMS", smsListOf<3>, Compared::InUse, smsExtrasOf34},
    numbered<FMData>("FM channels", QM_RECORDS(FM)),
    ExtraList<LegacyList52Data>{"legacy records", QM_RECORDS(Legacy52), Compared::InUse, legacy52Extras},
    ExtraRecord<Tone2Data>{"two-tone settings", QM_RECORD(Globe.Tone2), tone2Extras},
    numbered<Tone2EncodeEntry>("two-tone encode list", QM_RECORDS(Globe.Tone2.Inf), Compared::Every),
    ExtraRecord<Tone5Data>{"five-tone settings", QM_RECORD(Globe.Tone5), tone5Extras},
    ExtraRecord<OptionData>{"general options", QM_RECORD(Globe.Option), optionExtras},
    ExtraRecord<AlarmData>{"alarm settings", QM_RECORD(Globe.Alarm), alarmExtras},
    numbered<StateTextEntry>("one-touch texts", QM_RECORDS(Globe.OneKey.S_Content), Compared::Every),
    numbered<GCallData>("receive group lists", QM_RECORDS(GroupLists)),
    numbered<Tone2_DecodeData>("two-tone decode list", QM_RECORDS(Tone2Decode), Compared::Every));

// ---- where the sets may differ ----

// Only the pages whose bytes differ can hold a record that differs: a
// record on none of them is the same in both sets. While the two sets share
// their pages (see copyParts), only the pages either wrote since are
// compared; sets that share nothing are compared a page-sized run at a
// time from their starts.
class DifferingPages {
public:
    DifferingPages(const DataSet& a, const DataSet& b)
        : set_(reinterpret_cast<std::uintptr_t>(&a)), pages_(differingPages(&a, &b))
    {
        if (!pages_)
            pages_ = differingRuns(a, b);
    }

    bool none() const { return pages_ && std::none_of(pages_->begin(), pages_->end(), [](bool p) { return p; }); }

    // Whether a record of the first set may differ from the one in its place
    // in the second.
    template <class R>
    bool mayDiffer(const R& record) const
    {
        if (!pages_)
            return true;
        const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(&record) - set_;
        const std::size_t first = at / pageBytes();
        const std::size_t last = (at + sizeof(R) - 1) / pageBytes();
        if (last >= pages_->size())
            return true;  // the set's own pages
        return std::any_of(pages_->begin() + static_cast<std::ptrdiff_t>(first),
                           pages_->begin() + static_cast<std::ptrdiff_t>(last) + 1, [](bool p) { return p; });
    }

private:
    static PageMask differingRuns(const DataSet& a, const DataSet& b)
    {
        const std::size_t run = pageBytes();
        const auto* p = reinterpret_cast<const std::byte*>(&a);
        const auto* q = reinterpret_cast<const std::byte*>(&b);
        PageMask differs((sizeof(DataSet) + run - 1) / run);
        for (std::size_t i = 0; i < differs.size(); ++i) {
            const std::size_t at = i * run;
            differs[i] = std::memcmp(p + at, q + at, std::min(run, sizeof(DataSet) - at)) != 0;
        }
        return differs;
    }

    std::uintptr_t set_;
    std::optional<PageMask> pages_;
};

// ---- the comparison ----

// How far a comparison goes.
enum class Reach {
    // The fields change detection compares, up to the first difference.
    FirstDifference,
    // Every field the file carries (the header and the position zones too)
    // and the fields compared besides, naming each field that differs once.
    EveryField,
};

// Walks the body layout and the extras over both sets, passing over the
// list entries that cannot differ.
class Comparer {
public:
    Comparer(DataSet& a, DataSet& b, Reach reach) : a_(a), b_(b), pages_(a, b), reach_(reach) {}

    bool differs() const { return differs_; }
    std::string where() const { return at_.where(); }
    const FittedFields& differingFields() const { return named_; }

    // Nothing can differ: no page's bytes differ and the legacy blocks'
    // bytes are the same.
    bool sameThroughout() const { return pages_.none() && a_.LegacyBlobBytes == b_.LegacyBlobBytes; }

    // ---- the data file's blocks ----

    template <class R>
    void operator()(const body::RecordBlock<R>& blk)
    {
        if (done() || !(blk.compared || reach_ == Reach::EveryField))
            return;
        at_.enter(blk.title);
        fields(blk.fields, blk.record(a_), blk.record(b_));
    }

    template <class R>
    void operator()(const body::ListBlock<R>& blk)
    {
        if (done())
            return;
        at_.enter(blk.title);
        list(blk.records(a_), blk.records(b_), blk.inUse, blk.inUse ? blk.compared : Compared::Every, blk.fields);
    }

    template <class R>
    void operator()(const body::FixedListBlock<R>& blk)
    {
        if (done() || !(blk.compared || reach_ == Reach::EveryField))
            return;
        at_.enter(blk.title);
        list(blk.records(a_), blk.records(b_), nullptr, Compared::Every, blk.fields);
    }

    // The list before it has found the same records in use on both sides.
    template <class R>
    void operator()(const body::InUseRunBlock<R>& blk)
    {
        if (done())
            return;
        at_.enter(blk.title);
        list(blk.records(a_), blk.records(b_), blk.inUse, Compared::InUse, blk.fields);
    }

    void operator()(const body::PackFlagBlock&) {}

    void operator()(const body::PackedContactsBlock& blk)
    {
        if (done())
            return;
        at_.enter(blk.title);
        list(blk.records(a_), blk.records(b_), body::inUseField<&ContactData::Valid>, Compared::InUse, blk.fields);
    }

    void operator()(const body::FriendMarksBlock& blk)
    {
        if (done())
            return;
        at_.enter(blk.title);
        list(blk.records(a_), blk.records(b_), body::inUseField<&ContactData::Valid>, Compared::InUse,
             std::span<const Extra<ContactData>>(friendMark));
    }

    // ---- the extras ----

    template <class R>
    void operator()(const ExtraRecord<R>& x)
    {
        if (done())
            return;
        at_.enter(x.title);
        fields(x.fields, x.record(a_), x.record(b_));
    }

    template <class R>
    void operator()(const ExtraList<R>& x)
    {
        if (done())
            return;
        at_.enter(x.title);
        list(x.records(a_), x.records(b_), body::inUseField<&R::Valid>, x.compared, x.fields);
    }

    // The legacy records' blocks: the flag, then, while the working block's
    // flag is set, as many bytes as the working record's length field names.
    // A block that holds fewer bytes than that counts as different.
    void legacyBlocks()
    {
        if (done())
            return;
        at_.enter("legacy blocks");
        const bool sameBytes = a_.LegacyBlobBytes == b_.LegacyBlobBytes;
        for (std::size_t i = 0; i < a_.LegacyBlobs.size() && !done(); ++i) {
            if (sameBytes && !pages_.mayDiffer(a_.Legacy52[i]) && !pages_.mayDiffer(a_.LegacyBlobs[i]))
                continue;
            if (a_.Legacy52[i].Valid != b_.Legacy52[i].Valid || a_.Legacy52[i].Valid <= 0)
                continue;
            at_.entry = static_cast<int>(i);
            const LegacyBlobData& x = a_.LegacyBlobs[i];
            const LegacyBlobData& y = b_.LegacyBlobs[i];
            if (x.Flag != y.Flag || (x.Flag > 0 && !sameBlockBytes(x, y, a_.Legacy52[i].BlockLength)))
                found({});
        }
    }

private:
    static constexpr Extra<ContactData> friendMark[] = {QM_SAME(MyFriend)};

    // Both sides hold `length` bytes and they are the same.
    bool sameBlockBytes(const LegacyBlobData& x, const LegacyBlobData& y, std::int32_t length) const
    {
        if (length <= 0)
            return true;
        auto n = static_cast<std::size_t>(length);
        auto holds = [n](const LegacyBlobData& blob, const std::vector<std::uint8_t>& bytes) {
            return blob.Length >= n && blob.Offset <= bytes.size() && bytes.size() - blob.Offset >= n;
        };
        if (!holds(x, a_.LegacyBlobBytes) || !holds(y, b_.LegacyBlobBytes))
            return false;
        return std::equal(a_.LegacyBlobBytes.begin() + x.Offset, a_.LegacyBlobBytes.begin() + x.Offset + n,
                          b_.LegacyBlobBytes.begin() + y.Offset);
    }

    // In-use fields first; then, for the entries the gate lets through (by
    // the working side's in-use field), the fields.
    template <class R, class F>
    void list(std::span<R> a, std::span<R> b, std::type_identity_t<std::int16_t& (*)(R&)> inUse, Compared compared,
              std::span<const F> fs)
    {
        for (std::size_t i = 0; i < a.size() && !done(); ++i) {
            if (!pages_.mayDiffer(a[i]))
                continue;
            at_.entry = static_cast<int>(i);
            if (inUse) {
                std::int16_t used = inUse(a[i]);
                if (used != inUse(b[i])) {
                    found("in use");
                    continue;
                }
                if ((compared == Compared::InUse && used <= 0) || (compared == Compared::InUseOne && used != 1))
                    continue;
            }
            fields(fs, a[i], b[i]);
        }
        if (!done())
            at_.entry = -1;
    }

    template <class R, class F>
    void fields(std::span<const F> fs, const R& a, const R& b)
    {
        for (const F& f : fs) {
            if (done())
                return;
            if (!f.same(a, b))
                found(f.name);
        }
    }

    // The walk ends at the first difference, unless it names every field.
    bool done() const { return differs_ && reach_ == Reach::FirstDifference; }

    void found(std::string_view field)
    {
        differs_ = true;
        at_.field = field;
        if (reach_ == Reach::FirstDifference)
            return;
        auto block = std::ranges::find(named_, at_.title, &FittedBlock::block);
        if (block == named_.end())
            block = named_.insert(named_.end(), FittedBlock{std::string(at_.title), {}});
        if (!field.empty() && std::ranges::find(block->fields, field) == block->fields.end())
            block->fields.emplace_back(field);
    }

    DataSet& a_;
    DataSet& b_;
    DifferingPages pages_;
    Reach reach_;
    bool differs_ = false;
    WalkPosition at_;
    FittedFields named_;
};

Comparer compare(DataSet& working, DataSet& fileImage, Reach reach = Reach::FirstDifference)
{
    Comparer c(working, fileImage, reach);
    if (c.sameThroughout())
        return c;
    std::apply([&](const auto&... block) { (c(block), ...); }, body::fileBodyLayout);
    std::apply([&](const auto&... extra) { (c(extra), ...); }, extras);
    c.legacyBlocks();
    return c;
}

} // namespace

bool isDataModified(DataSet& working, DataSet& fileImage) { return compare(working, fileImage).differs(); }

std::string firstDifference(DataSet& working, DataSet& fileImage)
{
    Comparer c = compare(working, fileImage);
    return c.differs() ? c.where() : std::string();
}

FittedFields differingFields(DataSet& a, DataSet& b)
{
    return compare(a, b, Reach::EveryField).differingFields();
}

} // namespace qm
