#include "codeplug/data_parts.h"

#include "platform/shared_pages.h"

#include <atomic>
#include <optional>
#include <tuple>
#include <utility>

namespace qm {
namespace {

std::atomic<std::uint64_t> bytesCopied{0};

template <class T>
std::size_t byteSize(const T&)
{
    return sizeof(T);
}
std::size_t byteSize(const std::vector<std::uint8_t>& v) { return v.size(); }

// The members that make up one part.
template <auto... Members>
struct Part {
    static std::size_t bytes(const DataSet& d) { return (byteSize(d.*Members) + ...); }
    static void copy(const DataSet& from, DataSet& to) { ((to.*Members = from.*Members), ...); }
};

// In the order of DataPart.
using Parts = std::tuple<Part<&DataSet::Globe>, Part<&DataSet::Channels>, Part<&DataSet::RadioIDs>,
                         Part<&DataSet::Zones>, Part<&DataSet::ScanLists>, Part<&DataSet::AddressBook>,
                         Part<&DataSet::Contacts>, Part<&DataSet::RxContacts>, Part<&DataSet::Legacy44>,
                         Part<&DataSet::Sms>, Part<&DataSet::FM>,
                         Part<&DataSet::Legacy52, &DataSet::LegacyBlobs, &DataSet::LegacyBlobBytes>,
                         Part<&DataSet::GroupLists>, Part<&DataSet::CodePairs>, Part<&DataSet::AutoRepFreqs>,
                         Part<&DataSet::Tone2Decode>, Part<&DataSet::ToneTips>, Part<&DataSet::GpsExampleText>,
                         Part<&DataSet::Aprs>, Part<&DataSet::RoamChannels>, Part<&DataSet::RoamZones>,
                         Part<&DataSet::OptionEx>, Part<&DataSet::TxAlias>, Part<&DataSet::AesKeys>,
                         Part<&DataSet::Arc4Keys>, Part<&DataSet::PositionZones>>;
static_assert(std::tuple_size_v<Parts> == DataPartCount);

// Calls f(Part{}) for every part in parts.
template <class F>
void forEachPart(DataParts parts, F f)
{
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        ((parts.has(static_cast<DataPart>(I)) ? f(std::tuple_element_t<I, Parts>{}) : void()), ...);
    }(std::make_index_sequence<DataPartCount>{});
}

template <class P>
void copyPart(P part, const DataSet& from, DataSet& to)
{
    part.copy(from, to);
    bytesCopied.fetch_add(part.bytes(from), std::memory_order_relaxed);
}

// Every part but the position zones lies in the pages two sets may share,
// all but the legacy blobs' bytes wholly.
bool coversSharedPages(DataParts parts) { return (parts | DataParts{DataPart::PositionZones}) == DataParts::all(); }

// Copies the parts of from into to: when they cover the pages two sets may
// share, those pages whole by copyPages where it can (it returns the bytes
// it copied), then the parts in each set's own pages; otherwise part by part.
void copyThrough(const DataSet& from, DataSet& to, DataParts parts,
                 std::optional<std::size_t> (*copyPages)(const void* from, void* to))
{
    if (coversSharedPages(parts)) {
        if (std::optional<std::size_t> copied = copyPages(&from, &to)) {
            bytesCopied.fetch_add(*copied, std::memory_order_relaxed);
            copyPart(Part<&DataSet::LegacyBlobBytes>{}, from, to);
            if (parts.has(DataPart::PositionZones))
                copyPart(Part<&DataSet::PositionZones>{}, from, to);
            return;
        }
    }
    forEachPart(parts, [&](auto part) { copyPart(part, from, to); });
}

} // namespace

std::size_t partBytes(const DataSet& d, DataParts parts)
{
    std::size_t n = 0;
    forEachPart(parts, [&](auto part) { n += part.bytes(d); });
    return n;
}

void copyParts(const DataSet& from, DataSet& to, DataParts parts)
{
    // Sharing copies only the pages from wrote since the two last shared
    // (or from once).
    copyThrough(from, to, parts, sharePages);
}

std::unique_ptr<DataSet> scratchWith(const DataSet& from, DataParts parts)
{
    // Plain memory: whatever fills a scratch set writes most of it (a load
    // resets every list), and through shared pages each write would first
    // copy its page. It shares once it is kept. The pages from shares are
    // read without being mapped.
    std::unique_ptr<DataSet> scratch = makeDataSet();
    copyThrough(from, *scratch, parts, copyOutOfView);
    return scratch;
}

void commitScratch(std::unique_ptr<DataSet>& target, std::unique_ptr<DataSet> scratch, DataParts parts)
{
    if (partBytes(*scratch, parts) <= partBytes(*target, ~parts)) {
        copyParts(*scratch, *target, parts);
        return;
    }
    copyParts(*target, *scratch, ~parts);
    std::swap(target, scratch);
}

std::uint64_t dataBytesCopied() { return bytesCopied.load(std::memory_order_relaxed); }

} // namespace qm
