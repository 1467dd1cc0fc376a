/*
 * Decodes the radio's directory units into RecordInfo entries by one of two byte layouts, filters
 * them and orders them by start time. buildRecordList drives the path: decodeDirectoryUnit for
 * each unit, then recordFilterPass, then sortByRecordTime through the TimeOrder helper, then, with
 * the duration filter on, a pass that keeps only entries with a close neighbour. recordFilterPass
 * must run before the sort, because it is what sets recordTime. TimeOrder borrows the list by
 * reference for one order() call.
 */
#include "recordings/record_list.h"

#include "platform/number_text.h"

#include <algorithm>
#include <cstdlib>

namespace qm {

namespace {

using namespace std::chrono;

// Unit layouts: where each field lies, by format.
struct UnitLayout {
    // Byte offsets into the unit's data; the record ID is always read at offset 0 and has no entry
    // here.
    std::size_t duration, year, month, day, hour, minute, kind, callType, callNumber;
    // Empty when the layout has no seconds byte; the entry's second is then 0.
    std::optional<std::size_t> second;
    // Empty when the layout has no folder bytes; the entry's folders then stay 0.
    std::optional<std::size_t> txFolder, rxFolder;
    bool callNumberOnlyDigital;  // the call number is read only for digital kinds
};

// The older layout has no seconds and no folders, and it reads the call number for every kind.
constexpr UnitLayout OlderLayout{12, 14, 16, 17, 18, 19, 20, 21, 24, std::nullopt, std::nullopt, std::nullopt, false};
// In the files layout seconds sit at 12, the transmit folder at 28 and the receive folder at 29,
// and only digital kinds carry a call number.
constexpr UnitLayout FilesLayout{4, 6, 8, 9, 10, 11, 13, 14, 15, 12, 28, 29, true};

// Little-endian: bytes 34 12 give 0x1234.
std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t le32(const std::uint8_t* p)
{
    // Each byte is widened before the shift, so the top byte can reach bit 31 without overflowing
    // a signed int.
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Eight BCD digits, most significant first; 0 when one is no decimal digit.
std::int32_t bcdNumber(const std::uint8_t* p)
{
    std::int32_t value = 0;
    // Bytes 00 01 23 45 give 12345; a nibble from A to F anywhere makes the whole number 0.
    for (int i = 0; i < 4; ++i) {
        for (const int nibble : {p[i] >> 4, p[i] & 0x0F}) {
            if (nibble > 9)
                return 0;
            value = value * 10 + nibble;
        }
    }
    return value;
}

// A byte from first to last inclusive is kept as a character, for example 'C' for a transmit
// folder; any other byte gives 0, meaning no folder.
char16_t folderChar(std::uint8_t b, char16_t first, char16_t last)
{
    return b >= first && b <= last ? static_cast<char16_t>(b) : char16_t{0};
}

// Positions of the list in time order, entries of equal times as the
// queue rule says. Each time's entries form a queue held in an implicit
// treap (a sequence with split and join in O(log n)); the moves to the back
// that the earlier entries cause are counted with a Fenwick tree over the
// distinct times and applied as one rotation when the queue is next touched.
class TimeOrder {
public:
    // Only a reference to the list is kept, so the list must outlive this object and stay
    // unchanged until order() returns.
    explicit TimeOrder(const std::vector<RecordInfo>& list) : list_(list)
    {
        nodes_.reserve(list.size());
    }

    std::vector<std::size_t> order()
    {
        // Sorting the distinct times gives each time a rank, and that rank indexes both the groups
        // and the Fenwick tree.
        std::vector<RecordTime> times;
        times.reserve(list_.size());
        for (const RecordInfo& e : list_)
            times.push_back(e.recordTime);
        std::ranges::sort(times);
        times.erase(std::unique(times.begin(), times.end()), times.end());
        std::vector<Group> groups(times.size());
        fenwick_.assign(times.size() + 1, 0);

        // Before an entry joins the back of its time's queue, the moves owed by earlier-time
        // entries seen since that queue was last touched are applied. Example: a@T2, b@T1, c@T2,
        // d@T1. The T2 queue becomes [a], and b's move does nothing to a single entry; then c
        // makes it [a,c]. d's move is applied at the end, turning it into [c,a], so the result is
        // b, d, c, a.
        for (std::size_t pos = 0; pos < list_.size(); ++pos) {
            const auto rank = static_cast<std::size_t>(std::ranges::lower_bound(times, list_[pos].recordTime) -
                                                       times.begin());
            Group& g = groups[rank];
            rotate(g, earlierSeen(rank));
            g.root = join(g.root, newNode(pos));
            ++g.size;
            // earlierSeen counts only lower ranks, so an entry never moves its own queue, only the
            // queues of later times.
            add(rank);
        }
        std::vector<std::size_t> result;
        result.reserve(list_.size());
        // Ranks ascend, so the groups come out in time order; each queue first takes the moves it
        // still owes for all earlier-time entries.
        for (std::size_t rank = 0; rank < groups.size(); ++rank) {
            rotate(groups[rank], earlierSeen(rank));
            collect(groups[rank].root, result);
        }
        return result;
    }

private:
    static constexpr int None = -1;
    struct Node {
        std::size_t pos;
        std::uint32_t priority;
        int left = None, right = None;
        std::size_t size = 1;
    };
    struct Group {
        int root = None;
        std::size_t size = 0;
        // rotate applies only the difference between this count and the current count of
        // earlier-time entries.
        std::size_t earlierApplied = 0;  // earlier entries whose moves are in the queue
    };

    // The entries seen so far whose time ranks below `rank`.
    std::size_t earlierSeen(std::size_t rank) const
    {
        std::size_t sum = 0;
        // This sums slots 1..rank, which hold the counts of ranks 0..rank-1; i & (~i + 1) is the
        // lowest set bit of i.
        for (std::size_t i = rank; i > 0; i -= i & (~i + 1))
            sum += fenwick_[i];
        return sum;
    }
    void add(std::size_t rank)
    {
        // Rank r is counted in slot r + 1, so slot 0 stays unused as the Fenwick tree needs.
        for (std::size_t i = rank + 1; i < fenwick_.size(); i += i & (~i + 1))
            ++fenwick_[i];
    }

    void rotate(Group& g, std::size_t earlier)
    {
        // The count of entries seen only grows, so earlier is never below earlierApplied and this
        // difference does not wrap.
        const std::size_t moves = earlier - g.earlierApplied;
        g.earlierApplied = earlier;
        // A queue of 3 entries given 4 moves sends just one entry to the back; a multiple of the
        // size changes nothing.
        if (g.size < 2 || moves % g.size == 0)
            return;
        auto [front, back] = split(g.root, moves % g.size);
        g.root = join(back, front);
    }

    int newNode(std::size_t pos)
    {
        // A xorshift step makes the priorities pseudo-random but repeatable from the fixed seed,
        // so the same list always builds the same trees.
        seed_ ^= seed_ << 13;
        seed_ ^= seed_ >> 17;
        seed_ ^= seed_ << 5;
        nodes_.push_back({pos, seed_});
        return static_cast<int>(nodes_.size() - 1);
    }
    std::size_t sizeOf(int n) const { return n == None ? 0 : nodes_[n].size; }
    void update(int n) { nodes_[n].size = 1 + sizeOf(nodes_[n].left) + sizeOf(nodes_[n].right); }

    // Puts sequence a before sequence b and keeps the higher priority on top, which keeps the
    // expected depth logarithmic.
    int join(int a, int b)
    {
        if (a == None)
            return b;
        if (b == None)
            return a;
        if (nodes_[a].priority > nodes_[b].priority) {
            nodes_[a].right = join(nodes_[a].right, b);
            update(a);
            return a;
        }
        nodes_[b].left = join(a, nodes_[b].left);
        update(b);
        return b;
    }

    // The first k entries, and the rest.
    std::pair<int, int> split(int n, std::size_t k)
    {
        if (n == None)
            return {None, None};
        // The split point lies in the left subtree, so this node and its right side go to the
        // second part.
        if (sizeOf(nodes_[n].left) >= k) {
            auto [a, b] = split(nodes_[n].left, k);
            nodes_[n].left = b;
            update(n);
            return {a, n};
        }
        // This node is among the first k, so one fewer than k minus the left size remains to take
        // from the right subtree.
        auto [a, b] = split(nodes_[n].right, k - sizeOf(nodes_[n].left) - 1);
        nodes_[n].right = a;
        update(n);
        return {n, b};
    }

    void collect(int n, std::vector<std::size_t>& out) const
    {
        // In order, without recursion: the tree may be deep on unlucky draws.
        std::vector<int> stack;
        while (n != None || !stack.empty()) {
            while (n != None) {
                stack.push_back(n);
                n = nodes_[n].left;
            }
            n = stack.back();
            stack.pop_back();
            out.push_back(nodes_[n].pos);
            n = nodes_[n].right;
        }
    }

    const std::vector<RecordInfo>& list_;
    std::vector<Node> nodes_;
    std::vector<std::size_t> fenwick_;
    std::uint32_t seed_ = 2463534242u;
};

} // namespace

RecordInfo decodeDirectoryUnit(const ToolUnit& unit, RecordFormat format)
{
    // Any format other than Files reads as the older layout.
    const UnitLayout& at = format == RecordFormat::Files ? FilesLayout : OlderLayout;
    const std::uint8_t* d = unit.data.data();
    RecordInfo e;
    e.unitIndex = unit.index;
    const std::uint32_t id = le32(d);
    // A record ID with bit 31 set becomes 0 instead of a negative number.
    e.recordId = id & 0x80000000u ? 0 : static_cast<std::int32_t>(id);
    e.duration = le16(d + at.duration);
    e.year = le16(d + at.year);
    e.month = d[at.month];
    e.day = d[at.day];
    e.hour = d[at.hour];
    e.minute = d[at.minute];
    e.second = at.second ? d[*at.second] : std::uint8_t{0};
    e.kind = d[at.kind];
    e.callType = d[at.callType];
    // In the files layout only odd kinds, the digital ones, have their BCD call number read;
    // analogue entries get 0.
    e.callNumber = !at.callNumberOnlyDigital || (e.kind & 1) ? bcdNumber(d + at.callNumber) : 0;
    if (at.txFolder)
        e.txFolder = folderChar(d[*at.txFolder], u'A', u'J');
    if (at.rxFolder)
        e.rxFolder = folderChar(d[*at.rxFolder], u'0', u'9');
    return e;
}

std::optional<RecordTime> recordTimeOf(const RecordInfo& e)
{
    const year_month_day ymd{year{e.year}, month{e.month}, day{e.day}};
    // Taking each value mod 100 first means a stored minute of 125 counts as 25.
    const unsigned h = e.hour % 100, m = e.minute % 100, s = e.second % 100;
    // ymd.ok() accepts years far outside 1..9999, so the year range is checked here as well.
    if (e.year < 1 || e.year > 9999 || !ymd.ok() || h > 23 || m > 59 || s > 59)
        return std::nullopt;
    return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}

bool recordFilterPass(RecordInfo& e, const RecordFilter& f)
{
    const auto time = recordTimeOf(e);
    if (!time)
        return false;
    // The time is stored before any test, so an entry rejected by a later test still carries it.
    e.recordTime = *time;
    // Both ends of the time range, and of the duration range below, are inclusive.
    if (f.byTime > 0 && (e.recordTime < f.startTime || e.recordTime > f.endTime))
        return false;
    if (f.byTime2 > 0 && (e.duration < f.startDuration || e.duration > f.endDuration))
        return false;
    // A kind or call-type setting at or above its All value applies no filter on that field.
    if (f.recKind < RecordFilter::AllKinds && e.kind != f.recKind)
        return false;
    if (f.recAttr < RecordFilter::AllCallTypes && e.callType != f.recAttr)
        return false;
    // When parseNumber yields no value the call ID filters nothing; otherwise the call number must
    // equal it exactly.
    if (const auto wanted = parseNumber(f.callId); wanted && static_cast<double>(e.callNumber) != *wanted)
        return false;
    return true;
}

bool isIntervalPair(const RecordInfo& a, const RecordInfo& b, const RecordFilter& f)
{
    // The absolute difference in seconds, so swapping a and b gives the same answer.
    const std::int64_t distance = std::abs((a.recordTime - b.recordTime).count());
    return distance >= f.startInterval && distance <= f.endInterval;
}

void sortByRecordTime(std::vector<RecordInfo>& list)
{
    // order() returns the original positions in sorted order; the entries are copied out by those
    // positions and the list is replaced whole.
    const std::vector<std::size_t> order = TimeOrder(list).order();
    std::vector<RecordInfo> sorted;
    sorted.reserve(list.size());
    for (const std::size_t pos : order)
        sorted.push_back(list[pos]);
    list = std::move(sorted);
}

std::vector<RecordInfo> buildRecordList(std::span<const ToolUnit> units, RecordFormat format,
                                        const RecordFilter& filter)
{
    std::vector<RecordInfo> list;
    list.reserve(units.size());
    for (const ToolUnit& unit : units) {
        RecordInfo e = decodeDirectoryUnit(unit, format);
        if (recordFilterPass(e, filter))
            list.push_back(e);
    }
    // The sort must follow the filter pass, because that pass is what sets recordTime.
    sortByRecordTime(list);
    if (filter.byTime2 > 0) {
        // Every entry with a neighbour in time within the interval range,
        // in time order.
        std::vector<RecordInfo> grouped;
        // With an interval of 5..20, times 0, 10 and 100 keep 0 and 10, which lie 10 s apart, and
        // drop 100.
        for (std::size_t i = 0; i < list.size(); ++i) {
            const bool before = i > 0 && isIntervalPair(list[i - 1], list[i], filter);
            const bool after = i + 1 < list.size() && isIntervalPair(list[i], list[i + 1], filter);
            if (before || after)
                grouped.push_back(list[i]);
        }
        list = std::move(grouped);
    }
    return list;
}

} // namespace qm
