/*
 * Builds and orders the keys of the contact ID tables. contactKey turns an ID and a call type into
 * a key through the ID's BCD form. sortIdTable orders the entries with a Tournament, a winners'
 * tree whose leaves are list positions, so each step finds the smallest remaining key in
 * logarithmic time. dropSharedKeys filters the contact keys against the received ones.
 */
#include "radio/image/contact_id_table.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_set>
#include <utility>

namespace qm {

namespace {

// The largest ID with eight decimal digits, the most that bcdValue reads.
constexpr std::int32_t MaxBcdCode = 99'999'999;

// The decimal digits of code read as hexadecimal digits.
std::int64_t bcdValue(std::int32_t code)
{
    std::int64_t v = 0;
    // Takes eight digits from the ten-millions down, each one becoming a hexadecimal digit: 123
    // gives 0x00000123 = 291.
    for (std::int64_t digit = 10'000'000; digit > 0; digit /= 10)
        v = v * 16 + code / digit % 10;
    return v;
}

// The winners' tree of the selection: every inner node holds the position
// of the smallest key below it, the first such position on equal keys.
class Tournament {
public:
    // The leaf count is rounded up to a power of two: 5 entries give 8 leaves and a 16-node tree
    // with node 0 unused, and leaves past the entries stay None.
    explicit Tournament(std::span<const IdTableEntry> entries)
        : entries_(entries), leaves_(std::bit_ceil(std::max<std::size_t>(entries.size(), 1))),
          tree_(2 * leaves_, None)
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            tree_[leaves_ + i] = i;
        // Built from the last inner node up to the root at 1, so both children of each node are
        // ready; the loop ends when node reaches 0.
        for (std::size_t node = leaves_ - 1; node >= 1; --node)
            tree_[node] = better(tree_[2 * node], tree_[2 * node + 1]);
    }

    std::size_t winner() const { return tree_[1]; }

    // The key at position changed.
    void update(std::size_t position) { replay(position, position); }
    // The position takes no further part.
    void remove(std::size_t position) { replay(position, None); }

private:
    static constexpr std::size_t None = std::numeric_limits<std::size_t>::max();

    std::size_t better(std::size_t a, std::size_t b) const
    {
        if (a == None)
            return b;
        if (b == None)
            return a;
        const auto ka = entries_[a].key, kb = entries_[b].key;
        // A lower key wins; on equal keys the lower position wins, like the first-found minimum of
        // a selection sort. None always loses.
        return kb < ka || (kb == ka && b < a) ? b : a;
    }

    void replay(std::size_t position, std::size_t leaf)
    {
        std::size_t node = leaves_ + position;
        tree_[node] = leaf;
        // Only the nodes on the leaf's path to the root change.
        for (node /= 2; node >= 1; node /= 2)
            tree_[node] = better(tree_[2 * node], tree_[2 * node + 1]);
    }

    std::span<const IdTableEntry> entries_;
    std::size_t leaves_;
    std::vector<std::size_t> tree_;
};

} // namespace

std::int64_t contactKey(std::int32_t code, std::int16_t callType)
{
    std::int64_t v = code >= 0 && code <= MaxBcdCode ? bcdValue(code) : 0;
    // Example: ID 123 with call type 1 gives 2 × 291 + 1 = 583.
    return 2 * v + callType % 2;
}

void sortIdTable(std::span<IdTableEntry> entries, const std::function<void(std::size_t)>& onStep)
{
    const std::size_t n = entries.size();
    if (n == 0)
        return;
    Tournament tournament(entries);
    for (std::size_t b = 0; b < n; ++b) {
        if (onStep && b + 1 < n)
            onStep(b);
        // Positions below b have been removed, so the winner is the first smallest key from b on.
        std::size_t m = tournament.winner();
        if (m > b) {
            std::swap(entries[b], entries[m]);
            // The entry that was at b now sits at m, so m's path is replayed; position b holds the
            // winner and then leaves the contest.
            tournament.update(m);
        }
        tournament.remove(b);
    }
}

void dropSharedKeys(std::vector<IdTableEntry>& contacts, std::span<const IdTableEntry> received)
{
    if (received.empty())
        return;
    std::unordered_set<std::int64_t> receivedKeys;
    receivedKeys.reserve(received.size());
    for (const auto& e : received)
        receivedKeys.insert(e.key);
    // Keys match exactly, call-type bit included.
    std::erase_if(contacts, [&](const IdTableEntry& e) { return receivedKeys.contains(e.key); });
}

} // namespace qm
