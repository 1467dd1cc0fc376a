#pragma once
// The lookups of the re-link after an import, over the lists of one data
// set: hash indexes built once, each answering with the record the search
// in index order over the whole list would find (the first record in use
// that matches; for roaming zones the last). Names are compared cleaned
// (rtrimNullView) on both sides, exactly and case-sensitively; frequencies
// as their "#0.00000" texts, a channel's transmit text from its receive
// frequency, direction and offset.

#include "codeplug/data_set.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qm::csv {

// Keys of the indexes: a cleaned name, then each further part after a
// NUL (cleaned names hold none).
class IndexKey {
public:
    explicit IndexKey(std::u16string_view cleanedName) : text_(cleanedName) {}
    IndexKey& with(std::u16string_view part);
    IndexKey& with(std::int64_t number);
    const std::u16string& text() const { return text_; }

private:
    std::u16string text_;
};

// Index of each key's first record; later records with the same key are
// not taken.
class FirstIndex {
public:
    void add(const IndexKey& key, int index) { map_.try_emplace(key.text(), index); }
    // Replaces an earlier record's entry (a search from the end).
    void put(const IndexKey& key, int index) { map_.insert_or_assign(key.text(), index); }
    int find(const IndexKey& key) const;  // -1 when none
    void reserve(std::size_t n) { map_.reserve(n); }

private:
    std::unordered_map<std::u16string, int> map_;
};

class ChannelIndex {
public:
    explicit ChannelIndex(const DataSet& d);

    // The first channel in use (0..4001) with that name; -1.
    int byName(std::u16string_view name) const;
    // ... and with those receive and transmit texts; -1.
    int byNameFre(std::u16string_view name, double rx, double tx) const;
    // type above 0: only channels whose type bit 0 equals type take part;
    // otherwise every channel in use. The first taking part with that name
    // (and frequencies); else the first taking part; else the default.
    int orFirstByName(std::u16string_view name, int defaultIndex, int type) const;
    int orFirstByNameFre(std::u16string_view name, double rx, double tx, int defaultIndex, int type) const;

private:
    int orFirst(const FirstIndex& all, const FirstIndex& digital, const IndexKey& key, int defaultIndex,
                int type) const;

    FirstIndex names_, digitalNames_, withFre_, digitalWithFre_;
    int first_ = -1, firstDigital_ = -1;
};

class ContactIndex {
public:
    explicit ContactIndex(const DataSet& d);

    // As findContactByName: the name, the ID when id >= 1, the call type
    // when callType >= 0; else the first contact in use when useFirst and
    // there is one; else the default.
    long byName(std::u16string_view name, long defaultIndex, bool useFirst, std::int32_t id, int callType) const;
    // The first group call contact (call type 1) with that name; -1.
    int groupByName(std::u16string_view name) const;
    // ... whose ID equals id; -1.
    int groupByNameId(std::u16string_view name, std::int32_t id) const;

private:
    FirstIndex names_, withType_, withId_, withIdType_;
    int first_ = -1;
};

// The named lists the references name: the first in use of a name
// (roaming zones: the last).
class NamedListIndex {
public:
    explicit NamedListIndex(const DataSet& d);

    int radioIdByName(std::u16string_view name, int defaultIndex) const;  // else the first in use
    int scanListByName(std::u16string_view name, int defaultIndex) const;
    int groupListByName(std::u16string_view name, int defaultNumber) const;  // number (index + 1)
    int roamZoneByName(std::u16string_view name, int base) const;  // 0 empty or none
    int roamChannelByName(std::u16string_view name) const;       // -1

private:
    FirstIndex radioIds_, scanLists_, groupLists_, roamZones_, roamChannels_;
    int firstRadioId_ = -1;
};

} // namespace qm::csv
