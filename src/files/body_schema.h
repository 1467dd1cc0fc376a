#pragma once
// The building blocks of the data file body's description (body_layout.h).
//
// The body is a run of blocks. A block names the records it carries, how
// they are framed (a count, an index before each entry, or neither), which of
// them go into the file and their fields. A field names its encoding, the
// record member it carries and the file versions that carry it (its gate),
// and what a version without it leaves in the member (its absent value).
// The body writer and the body reader walk the same descriptions, each with
// its own set of block walkers, so the two can never disagree on the layout.
// The change detection walks them too: what the file carries is what it
// compares, each field by its encoding's own equality (numbers exactly,
// texts as names are cleaned, or as stored where a field says so).
//
// Field encodings (all numbers little-endian):
//   B       one byte: 0 for a negative value, else the value modulo 256
//   R       one byte field, as it is
//   U16     two bytes, 0..32767 (setByteDataInt with n = 2)
//   S16     two bytes, two's complement
//   N<n>    the low n bytes of a value that must not be negative
//   D<d,n>  a 64-bit float times 10^d, rounded, as N<n>
//   Z<n>    a text and one 0 byte, or its first n bytes when it is that long
//   F<n>    a text in exactly n bytes, cut or filled with 0 bytes
//   Skip<n> n bytes that nothing keeps
//
// Wrapped in AsStored<...>, a text compares as stored (fill characters
// included) instead of cleaned.
//
// Each encoding also fits a value into the range it carries: what its put
// accepts and its get gives back (a number that the field cannot hold
// comes to the nearest one it can). The loaders fit what they read with it,
// so that whatever they take in can be saved.

#include "codeplug/data_set.h"
#include "codeplug/value_fit.h"
#include "codeplug/friends.h"
#include "common/joined_arrays.h"
#include "files/file_body.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace qm::body {

// The file versions that carry a field or block: those above `above`.
struct Gate {
    int above = 0;

    constexpr bool carriedBy(int version) const { return version > above; }
};

// What a field holds after reading a version that does not carry it.
struct Absent {
    enum Kind : std::uint8_t {
        Clear,        // 0, or the empty text
        Value,        // `value`
        RxLowLimit,   // the lower receive limit of band slot `value`, MHz
        RxHighLimit,  // the upper receive limit of band slot `value`, MHz
    };
    Kind kind = Clear;
    double value = 0;
};

// One field of a record R.
template <class R>
struct Field {
    std::string_view name;
    void (*put)(FileBody&, const R&);
    void (*get)(FileBody&, R&);
    void (*assign)(R&, double);    // a number into the field; a text field is emptied
    void (*fit)(R&);               // the field's value into the range its encoding carries
    bool (*same)(const R&, const R&);  // the field holds the same value in both records
    bool (*when)(const R&);        // nullptr: always carried; else only while this holds,
                                   // judged on the fields before it
    Gate gate;
    Absent absent;

    constexpr bool carriedBy(int version) const { return gate.carriedBy(version); }
};

// ---- encodings ----

namespace code {

// How an absent value is set (a number takes it, a text is emptied) and
// how two values compare (numbers exactly, texts once cleaned).
struct NumberAssign {
    template <class V>
    static void assign(V& v, double x) { v = static_cast<V>(x); }
    template <class V>
    static bool same(const V& a, const V& b) { return a == b; }
};

struct TextAssign {
    template <std::size_t N>
    static void assign(FixedText<N>& t, double) { t.assign(u""); }
    // Every text can be stored.
    template <std::size_t N>
    static void fit(FixedText<N>&)
    {
    }
    template <std::size_t N>
    static bool same(const FixedText<N>& a, const FixedText<N>& b)
    {
        return rtrimNullView(a.raw()) == rtrimNullView(b.raw());
    }
};

// Enc, except that a text compares as stored, fill characters included.
template <class Enc>
struct AsStored : Enc {
    template <class V>
    static bool same(const V& a, const V& b) { return a == b; }
};

struct B : NumberAssign {
    template <class V>
    static void put(FileBody& b, const V& v) { b.setByteData(fileVarToByte(v)); }
    template <class V>
    static void get(FileBody& b, V& v) { v = static_cast<V>(b.getByteData()); }
    template <class V>
    static void fit(V& v) { fitInto(v, 0, 255); }
};

// Written as B; a value above 1 reads as 1.
struct BMax1 : B {
    template <class V>
    static void get(FileBody& b, V& v) { v = static_cast<V>(std::min<int>(b.getByteData(), 1)); }
    template <class V>
    static void fit(V& v) { fitInto(v, 0, 1); }
};

// n bytes the file carries and nothing keeps: read past, written as 0.
template <int Bytes>
struct Skip {
    template <class V>
    static void put(FileBody& b, const V&)
    {
        for (int i = 0; i < Bytes; ++i)
            b.setByteData(0);
    }
    template <class V>
    static void get(FileBody& b, V&)
    {
        for (int i = 0; i < Bytes; ++i)
            b.getByteData();
    }
    template <class V>
    static void assign(V&, double) {}
    template <class V>
    static bool same(const V&, const V&) { return true; }
    template <class V>
    static void fit(V&)
    {
    }
};

struct R : NumberAssign {
    static void put(FileBody& b, std::uint8_t v) { b.setByteData(v); }
    static void get(FileBody& b, std::uint8_t& v) { v = b.getByteData(); }
    static void fit(std::uint8_t&) {}
};

// The reader takes 0..32767 only.
struct U16 : NumberAssign {
    static void put(FileBody& b, std::int16_t v) { b.setByteDataInt(v, 2); }
    static void get(FileBody& b, std::int16_t& v) { v = b.getByteDataInt(2); }
    static void fit(std::int16_t& v) { fitInto(v, 0, 32767); }
};

struct S16 : NumberAssign {
    static void put(FileBody& b, std::int16_t v) { b.setByteDataSInt(v); }
    static void get(FileBody& b, std::int16_t& v) { v = b.getByteDataSInt(); }
    static void fit(std::int16_t&) {}
};

// A negative value cannot be stored; one above the bytes loses its high
// bytes.
template <int Bytes>
struct N : NumberAssign {
    static void put(FileBody& b, std::int32_t v) { b.setByteDataLng(v, Bytes); }
    template <class V>
    static void get(FileBody& b, V& v) { v = static_cast<V>(b.getByteDataLng(Bytes)); }
    template <class V>
    static void fit(V& v) { fitInto(v, 0, static_cast<double>(largestOfBytes(Bytes))); }
};

template <int Decimals, int Bytes>
struct D : NumberAssign {
    static void put(FileBody& b, double v) { b.setByteDataDbl(v, Decimals, Bytes); }
    template <class V>
    static void get(FileBody& b, V& v) { v = static_cast<V>(b.getByteDataDbl(Decimals, Bytes)); }
    template <class V>
    static void fit(V& v) { fitInto(v, 0, static_cast<double>(largestOfBytes(Bytes)) / getValidDdl(Decimals)); }
};

template <int MaxBytes>
struct Z : TextAssign {
    template <std::size_t L>
    static void put(FileBody& b, const FixedText<L>& t) { b.setByteDataStr(t.raw(), 0, MaxBytes); }
    template <std::size_t L>
    static void get(FileBody& b, FixedText<L>& t) { t.assign(b.getByteDataStr(0, MaxBytes)); }
};

template <int Bytes>
struct F : TextAssign {
    template <std::size_t L>
    static void put(FileBody& b, const FixedText<L>& t) { b.setByteDataStr(t.raw(), Bytes, 0); }
    template <std::size_t L>
    static void get(FileBody& b, FixedText<L>& t) { t.assign(b.getByteDataStr(Bytes, 0)); }
};

// One array inside a member list: the member pointer and its encoding.
template <auto Member, class Enc>
struct Item {};

// A member list carried by a whole record: the count (one byte), then for
// each member k < count every item's element k. A count above the arrays'
// size cannot be carried: the writer writes at most that many members, the
// reader refuses a larger count.
template <auto Count, class... Items>
struct MemberList;

template <auto Count, auto... Members, class... Encs>
struct MemberList<Count, Item<Members, Encs>...> {
    template <class Rec>
    static constexpr int capacity()
    {
        return static_cast<int>(
            std::min({std::tuple_size_v<std::remove_cvref_t<decltype(std::declval<Rec&>().*Members)>>...}));
    }

    template <class Rec>
    static void put(FileBody& b, const Rec& r)
    {
        int n = std::clamp<int>(r.*Count, 0, capacity<Rec>());
        b.setByteData(static_cast<std::uint8_t>(n));
        for (int k = 0; k < n; ++k)
            (Encs::put(b, (r.*Members)[k]), ...);
    }
    template <class Rec>
    static void get(FileBody& b, Rec& r)
    {
        int n = b.getByteData();
        if (n > capacity<Rec>())
            throw FileBodyError("a member count of " + std::to_string(n) + " is more than the list holds");
        r.*Count = static_cast<std::remove_reference_t<decltype(r.*Count)>>(n);
        for (int k = 0; k < n; ++k)
            (Encs::get(b, (r.*Members)[k]), ...);
    }
    template <class Rec>
    static void assign(Rec& r, double) { r.*Count = 0; }
    // The count into what the arrays hold, then the members it covers.
    template <class Rec>
    static void fit(Rec& r)
    {
        fitInto(r.*Count, 0, capacity<Rec>());
        for (int k = 0; k < r.*Count; ++k)
            (Encs::fit((r.*Members)[k]), ...);
    }
    // The counts, then the members the count covers.
    template <class Rec>
    static bool same(const Rec& a, const Rec& b)
    {
        if (a.*Count != b.*Count)
            return false;
        int n = std::clamp<int>(a.*Count, 0, capacity<Rec>());
        for (int k = 0; k < n; ++k) {
            if (!(Encs::same((a.*Members)[k], (b.*Members)[k]) && ...))
                return false;
        }
        return true;
    }
};

// Every element of an array, each in Enc.
template <class Enc>
struct Each {
    template <class A>
    static void put(FileBody& b, const A& array)
    {
        for (const auto& e : array)
            Enc::put(b, e);
    }
    template <class A>
    static void get(FileBody& b, A& array)
    {
        for (auto& e : array)
            Enc::get(b, e);
    }
    template <class A>
    static void assign(A& array, double x)
    {
        for (auto& e : array)
            Enc::assign(e, x);
    }
    template <class A>
    static void fit(A& array)
    {
        for (auto& e : array)
            Enc::fit(e);
    }
    template <class A>
    static bool same(const A& a, const A& b)
    {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!Enc::same(a[i], b[i]))
                return false;
        }
        return true;
    }
};

// Every element of an array of records, each as its items in turn.
template <class... Items>
struct EachOf;

template <auto... Members, class... Encs>
struct EachOf<Item<Members, Encs>...> {
    template <class A>
    static void put(FileBody& b, const A& array)
    {
        for (const auto& e : array)
            (Encs::put(b, e.*Members), ...);
    }
    template <class A>
    static void get(FileBody& b, A& array)
    {
        for (auto& e : array)
            (Encs::get(b, e.*Members), ...);
    }
    template <class A>
    static void assign(A& array, double x)
    {
        for (auto& e : array)
            (Encs::assign(e.*Members, x), ...);
    }
    template <class A>
    static void fit(A& array)
    {
        for (auto& e : array)
            (Encs::fit(e.*Members), ...);
    }
    template <class A>
    static bool same(const A& a, const A& b)
    {
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (!(Encs::same(a[i].*Members, b[i].*Members) && ...))
                return false;
        }
        return true;
    }
};

// Newer in versions above Version, Older up to it: a field whose width grew.
template <int Version, class Newer, class Older>
struct ByVersion {
    template <class V>
    static void put(FileBody& b, const V& v)
    {
        b.version() > Version ? Newer::put(b, v) : Older::put(b, v);
    }
    template <class V>
    static void get(FileBody& b, V& v)
    {
        b.version() > Version ? Newer::get(b, v) : Older::get(b, v);
    }
    template <class V>
    static void assign(V& v, double x) { Newer::assign(v, x); }
    template <class V>
    static bool same(const V& a, const V& b) { return Newer::same(a, b); }
    // Every save writes the newest form.
    template <class V>
    static void fit(V& v) { Newer::fit(v); }
};

} // namespace code

// ---- building fields ----

// Reaches a field through a generic lambda that returns a reference.
template <class L>
struct RefAccess {
    template <class Rec>
    static decltype(auto) value(const Rec& r) { return L{}(r); }
    template <class Rec, class F>
    static void update(Rec& r, F&& f) { f(L{}(r)); }
};

// Reaches a field through a getter and a setter.
template <class Get, class Set>
struct GetSetAccess {
    template <class Rec>
    static auto value(const Rec& r) { return Get{}(r); }
    template <class Rec, class F>
    static void update(Rec& r, F&& f)
    {
        auto v = Get{}(r);
        f(v);
        Set{}(r, v);
    }
};

// A field description not yet tied to its record type; it becomes a
// Field<R> where it is placed in a field list of R.
template <class Enc, class Access, class When = void>
struct FieldEntry {
    std::string_view name;
    Gate gate{};
    Absent absent{};

    constexpr FieldEntry above(int version) const { return with([&](FieldEntry& f) { f.gate.above = version; }); }
    constexpr FieldEntry absentValue(double v) const
    {
        return with([&](FieldEntry& f) { f.absent = {Absent::Value, v}; });
    }
    constexpr FieldEntry absentRxLimit(Absent::Kind which, int bandSlot) const
    {
        return with([&](FieldEntry& f) { f.absent = {which, static_cast<double>(bandSlot)}; });
    }
    // Carried only while the condition holds for the record.
    template <class Condition>
    constexpr FieldEntry<Enc, Access, Condition> when(Condition) const { return {name, gate, absent}; }

    template <class Rec>
    constexpr operator Field<Rec>() const
    {
        bool (*condition)(const Rec&) = nullptr;
        if constexpr (!std::is_void_v<When>)
            condition = [](const Rec& r) { return static_cast<bool>(When{}(r)); };
        return Field<Rec>{
            name,
            [](FileBody& b, const Rec& r) { Enc::put(b, Access::value(r)); },
            [](FileBody& b, Rec& r) { Access::update(r, [&](auto& v) { Enc::get(b, v); }); },
            [](Rec& r, double x) { Access::update(r, [&](auto& v) { Enc::assign(v, x); }); },
            [](Rec& r) { Access::update(r, [](auto& v) { Enc::fit(v); }); },
            [](const Rec& a, const Rec& b) { return Enc::same(Access::value(a), Access::value(b)); },
            condition,
            gate,
            absent,
        };
    }

private:
    template <class Change>
    constexpr FieldEntry with(Change change) const
    {
        FieldEntry f = *this;
        change(f);
        return f;
    }
};

template <class Enc, class L>
constexpr FieldEntry<Enc, RefAccess<L>> field(std::string_view name, L)
{
    return {name};
}

template <class Enc, class Get, class Set>
constexpr FieldEntry<Enc, GetSetAccess<Get, Set>> field(std::string_view name, Get, Set)
{
    return {name};
}

// A field of the record reached by a member path ("Name", "DigiUpChan[3]",
// "CallTarget.Code"), in the encoding that follows: QM_BODY(RX_Fre, D<5, 4>).
#define QM_BODY(path, ...) ::qm::body::field<__VA_ARGS__>(#path, [](auto& r) -> auto& { return r.path; })
// An encoding that carries the whole record (member lists, texts whose width
// is another field).
#define QM_BODY_RECORD(name, ...) ::qm::body::field<__VA_ARGS__>(name, [](auto& r) -> auto& { return r; })

// ---- blocks ----

template <class>
struct MemberClass;
template <class C, class V>
struct MemberClass<V C::*> {
    using type = C;
};

// The in-use field of a record, as a ListBlock wants it.
template <auto Member>
constexpr std::int16_t& inUseField(typename MemberClass<decltype(Member)>::type& r)
{
    return r.*Member;
}

// A list's records as a ListBlock wants them: records = QM_RECORDS(Zones)
// for the data set.
template <class T, std::size_t N>
constexpr std::span<T> asSpan(std::array<T, N>& records)
{
    return records;
}
// The same for the body of another kind of file: QM_RECORDS_IN(K212RxBody, Zones).
#define QM_RECORDS_IN(Body, path) [](Body& d) { return ::qm::body::asSpan(d.path); }
#define QM_RECORD_IN(Body, path) [](Body& d) -> auto& { return d.path; }
#define QM_RECORDS(path) QM_RECORDS_IN(::qm::DataSet, path)
#define QM_RECORD(path) QM_RECORD_IN(::qm::DataSet, path)

// How a count or an index is written.
enum class Number : std::uint8_t { B, U16, N2, N3 };

// A single record's fields, in order. A record that the file carries but
// that is not the user's data (the header, stamped at every save) is left
// out of the change detection.
template <class R, class Body = DataSet>
struct RecordBlock {
    int section;
    std::string_view title;
    R& (*record)(Body&);
    std::span<const Field<R>> fields;
    Gate gate = {};
    bool compared = true;
};

// Which entries of a list with an in-use field the change detection compares
// field by field; the in-use fields themselves are always compared.
enum class Compared : std::uint8_t {
    InUse,     // entries in use (in-use field above 0)
    InUseOne,  // entries whose in-use field is exactly 1
    Every,     // every entry, whatever its in-use field
};

// A record list written as a count and then, per entry, its index and
// fields. The entries written are those whose in-use field is above 0, or,
// for a list without one, those its selection picks (entries in use, or
// entries that differ from their default).
template <class R, class Body = DataSet>
struct ListBlock {
    int section;
    std::string_view title;
    std::span<R> (*records)(Body&);
    Number count;
    Number index;
    int firstIndex;                                   // the index of the first record: 0 or 1
    std::int16_t& (*inUse)(R&);                       // nullptr for a list without an in-use field
    bool (*selected)(const R&, int slot);             // for a list without one
    std::span<const Field<R>> fields;
    Gate gate = {};
    void (*tidy)(R&) = nullptr;                       // run on every record before the count is taken
    // What every record holds before a reader puts the file's entries in:
    // the list's empty record for its slot (0-based).
    void (*reset)(R&, int slot) = nullptr;
    Compared compared = Compared::InUse;
};

// A list whose entries in use (Valid above 0) are written, each after its
// index.
template <class R, class Body = DataSet>
constexpr ListBlock<R, Body> inUseList(int section, std::string_view title,
                                       std::type_identity_t<std::span<R> (*)(Body&)> records,
                                       std::span<const Field<R>> fields, void (*reset)(R&, int slot),
                                       Number count = Number::B, Number index = Number::B, int firstIndex = 0,
                                       Gate gate = {}, Compared compared = Compared::InUse)
{
    return {section, title,  records, count, index, firstIndex, inUseField<&R::Valid>, nullptr, fields, gate,
            nullptr, reset, compared};
}

// A list without an in-use field: a byte count, then the entries that
// `selected` picks, each after its index (a byte). Every entry is compared.
template <class R, class Body = DataSet>
constexpr ListBlock<R, Body> selectedList(int section, std::string_view title,
                                          std::type_identity_t<std::span<R> (*)(Body&)> records,
                                          bool (*selected)(const R&, int slot), std::span<const Field<R>> fields,
                                          void (*reset)(R&, int slot), int firstIndex = 0)
{
    return {section, title, records, Number::B, Number::B, firstIndex, nullptr, selected, fields, {},
            nullptr, reset, Compared::Every};
}

// Every record of an array, with no count and no index. Records from
// tailFrom on are carried only where tailGate lets them through; versions
// without them leave them as they were.
template <class R, class Body = DataSet>
struct FixedListBlock {
    int section;
    std::string_view title;
    std::span<R> (*records)(Body&);
    std::span<const Field<R>> fields;
    Gate gate = {};
    bool keptWhenAbsent = false;  // a version without the block leaves the records as they were
    int tailFrom = -1;
    Gate tailGate = {};
    void (*prepare)(R&) = nullptr;  // run by a reader on every record before the block
    // False for a table that only the file-image set holds: the working set's
    // table of that type is another one, never saved, so nothing compares them.
    bool compared = true;
};

// One more run of fields for each record in use, with no count and no
// index (the zone hide flags after the zone list).
template <class R, class Body = DataSet>
struct InUseRunBlock {
    int section;
    std::string_view title;
    std::span<R> (*records)(Body&);
    std::int16_t& (*inUse)(R&);
    std::span<const Field<R>> fields;
    Gate gate = {};
};

// The contact packing flag: 1 when the digital contacts are packed.
struct PackFlagBlock {
    int section;
    std::string_view title;
    Gate gate = {};
    std::int16_t absentFlag = 1;
};

// A contact list as a packed store: its length (N3, or N4 where
// lengthBytes says so, or for versions above widerLengthAfter), then its
// bytes. When `plain` is given, the list is
// written in that plain form instead while the packing flag is not 1.
// `fields` are those the packed form carries besides the record number;
// `reset` empties a record before a reader fills the list. A record number
// may name any slot below `slots` (the records' count when 0): a reader
// keeps the records that fall into `records` and only counts the others
// (a list the program does not keep has no records at all).
template <class Body = DataSet>
struct PackedStoreBlock {
    int section;
    std::string_view title;
    std::span<ContactData> (*records)(Body&);  // nullptr: checked, counted and dropped
    std::span<const Field<ContactData>> fields;
    void (*reset)(ContactData&, int slot);
    const ListBlock<ContactData, Body>* plain = nullptr;
    int lengthBytes = 3;
    int slots = 0;
    int widerLengthAfter = 0;  // above 0: versions above it hold the length in 4 bytes

    int lengthBytesIn(int version) const { return widerLengthAfter > 0 && version > widerLengthAfter ? 4 : lengthBytes; }
};
using PackedContactsBlock = PackedStoreBlock<DataSet>;

// The friend marks of the received contacts: a count (N2), then the index
// (N3) of every friend, below `slots` (the records' count when 0). A
// reader of a list the program does not keep only checks the indexes.
template <class Body = DataSet>
struct FriendListBlock {
    int section;
    std::string_view title;
    std::span<ContactData> (*records)(Body&);  // nullptr: checked and dropped
    Gate gate = {};
    int slots = 0;
};
using FriendMarksBlock = FriendListBlock<DataSet>;

// Where a walk through the body is: the block's title, the record's number
// as the list pages show it (slot + 1) and the field, for the message of a
// walk that stopped.
struct WalkPosition {
    std::string_view title;
    int entry = -1;
    std::string_view field;

    void enter(std::string_view blockTitle)
    {
        title = blockTitle;
        entry = -1;
        field = {};
    }
    std::string where() const
    {
        std::string s(title);
        if (entry >= 0)
            s += ", record " + std::to_string(entry + 1);
        if (!field.empty())
            s += ", field " + std::string(field);
        return s;
    }
};

// The friends a data file lists are those the friends dialog counts.
using qm::isFriend;

} // namespace qm::body
