#include "codeplug/record_counts.h"

#include <algorithm>
#include <span>
#include <vector>

namespace qm {
namespace {

// Calls f(entry, records, blocks) for lists 0..16 of the count table; blocks
// is the companion list that moves with the records (legacy list E with
// legacy list D), empty for the others.
template <class Set, class F>
void forEachCountedList(Set& d, F&& f)
{
    using Blocks = std::conditional_t<std::is_const_v<Set>, const LegacyBlobData, LegacyBlobData>;
    const std::span<Blocks> none;
    f(0, std::span(d.Channels), none);
    f(1, std::span(d.RadioIDs), none);
    f(2, std::span(d.Zones), none);
    f(3, std::span(d.ScanLists), none);
    f(4, std::span(d.AddressBook), none);
    f(5, std::span(d.Contacts), none);
    f(6, std::span(d.RxContacts), none);
    for (int k = 0; k < Legacy44ListCount; ++k)
        f(7 + k, std::span(d.Legacy44[k]), none);
    for (int k = 0; k < SmsListCount; ++k)
        f(10 + k, std::span(d.Sms[k]), none);
    f(14, std::span(d.FM), none);
    f(15, std::span(d.Legacy52), std::span<Blocks>(d.LegacyBlobs));
    f(16, std::span(d.GroupLists), none);
}

// Places the first `stored` records of one list by their IDs.
template <class R>
class Placement {
public:
    Placement(std::span<R> records, std::span<LegacyBlobData> blocks, int stored)
        : records_(records), blocks_(blocks), stored_(std::clamp(stored, 0, static_cast<int>(records.size())))
    {
    }

    void run()
    {
        for (std::size_t s = static_cast<std::size_t>(stored_); s < records_.size(); ++s)
            records_[s].Valid = 0;
        claimSlots();
        for (int i = 0; i < stored_; ++i)
            if (!owns(i))
                records_[static_cast<std::size_t>(i)].Valid = 0;  // another record took its slot
        for (int i = 0; i < stored_; ++i)
            if (mustMove(i))
                moveChainFrom(i);
        for (std::size_t s = 0; s < records_.size(); ++s)
            records_[s].ID = static_cast<decltype(R::ID)>(s + 1);
    }

private:
    // Each stored record names a slot (its own when its ID names none); of
    // the records naming one slot, the first stored gets it.
    void claimSlots()
    {
        target_.resize(static_cast<std::size_t>(stored_));
        owner_.assign(records_.size(), -1);
        moved_.assign(static_cast<std::size_t>(stored_), false);
        for (int i = stored_ - 1; i >= 0; --i) {
            const auto id = static_cast<std::int64_t>(records_[static_cast<std::size_t>(i)].ID);
            const bool names = id >= 1 && id <= static_cast<std::int64_t>(records_.size());
            target_[static_cast<std::size_t>(i)] = names ? static_cast<int>(id - 1) : i;
            owner_[static_cast<std::size_t>(target_[static_cast<std::size_t>(i)])] = i;
        }
    }

    bool owns(int i) const { return owner_[static_cast<std::size_t>(target_[static_cast<std::size_t>(i)])] == i; }
    bool mustMove(int i) const
    {
        return owns(i) && target_[static_cast<std::size_t>(i)] != i && !moved_[static_cast<std::size_t>(i)];
    }

    void copy(int from, int to)
    {
        records_[static_cast<std::size_t>(to)] = records_[static_cast<std::size_t>(from)];
        if (!blocks_.empty())
            blocks_[static_cast<std::size_t>(to)] = blocks_[static_cast<std::size_t>(from)];
    }

    // Records whose slots hold records still to be placed move after those:
    // the chain from i is placed from its far end back, a cycle through a
    // spare copy of one record.
    void moveChainFrom(int first)
    {
        chain_.assign(1, first);
        for (int next = target_[static_cast<std::size_t>(first)]; next < stored_ && next != first && mustMove(next);
             next = target_[static_cast<std::size_t>(next)])
            chain_.push_back(next);
        const int last = chain_.back();
        const bool cycle = target_[static_cast<std::size_t>(last)] == first;
        R spare{};
        LegacyBlobData spareBlock{};
        if (cycle) {
            spare = records_[static_cast<std::size_t>(last)];
            if (!blocks_.empty())
                spareBlock = blocks_[static_cast<std::size_t>(last)];
        } else {
            copy(last, target_[static_cast<std::size_t>(last)]);
            records_[static_cast<std::size_t>(last)].Valid = 0;
        }
        for (std::size_t k = chain_.size() - 1; k > 0; --k) {
            copy(chain_[k - 1], chain_[k]);
            records_[static_cast<std::size_t>(chain_[k - 1])].Valid = 0;
        }
        if (cycle) {
            records_[static_cast<std::size_t>(first)] = spare;
            if (!blocks_.empty())
                blocks_[static_cast<std::size_t>(first)] = spareBlock;
        }
        for (int i : chain_)
            moved_[static_cast<std::size_t>(i)] = true;
    }

    std::span<R> records_;
    std::span<LegacyBlobData> blocks_;
    int stored_;
    std::vector<int> target_;  // slot each stored record names
    std::vector<int> owner_;   // stored record that gets each slot, -1 none
    std::vector<bool> moved_;
    std::vector<int> chain_;
};

} // namespace

RecordCounts countUsedRecords(const DataSet& d)
{
    RecordCounts counts{};
    forEachCountedList(d, [&](int entry, const auto& records, const auto&) { counts[entry] = countInUse(records); });
    counts[PlacedListCount] = countInUse(d.Tone2Decode);
    return counts;
}

void placeRecordsByID(DataSet& d, const RecordCounts& counts)
{
    forEachCountedList(d, [&](int entry, auto records, std::span<LegacyBlobData> blocks) {
        using R = typename decltype(records)::element_type;
        Placement<R>(records, blocks, counts[static_cast<std::size_t>(entry)]).run();
    });
}

} // namespace qm
