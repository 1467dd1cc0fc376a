/*
 * Record types for the quick calls, state texts and one-touch keys of the global record, grouped
 * in OneKeyData as 4, 32 and 18 entries. Each struct compares field by field through its defaulted
 * ==, and its Layout specialization lists its fields in declaration order through QM_FIELD.
 */
#pragma once
// One-touch keys, quick calls and the state texts of the global record.

#include "codeplug/record_layout.h"

namespace qm {

struct QuickCallEntry {
    std::int16_t Kind;
    std::int16_t Call_ID;     // 1-based, 0 none

    // Two entries are equal only when Kind and Call_ID both match.
    bool operator==(const QuickCallEntry&) const = default;
};

template <>
struct Layout<QuickCallEntry> {
    using T = QuickCallEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Kind), QM_FIELD(T, Call_ID));
};

struct StateTextEntry {
    std::int16_t Valid;
    std::int16_t ID;          // 1..32
    FixedText<32> Content;

    bool operator==(const StateTextEntry&) const = default;
};

template <>
struct Layout<StateTextEntry> {
    using T = StateTextEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Valid), QM_FIELD(T, ID), QM_FIELD(T, Content));
};

struct OneKeyEntry {
    std::int16_t Kind;
    std::int16_t MenuType;
    std::int16_t CallAttr;    // 2: CallList names a digital contact
    std::int32_t CallList;    // 1-based contact number when CallAttr is 2, 0 none
    std::int16_t CallKind;
    std::int16_t Content_ID;
    std::int16_t KeyRefA;
    std::int16_t KeyRefB;

    bool operator==(const OneKeyEntry&) const = default;
};

template <>
struct Layout<OneKeyEntry> {
    using T = OneKeyEntry;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Kind), QM_FIELD(T, MenuType), QM_FIELD(T, CallAttr),
                                                   QM_FIELD(T, CallList), QM_FIELD(T, CallKind),
                                                   QM_FIELD(T, Content_ID), QM_FIELD(T, KeyRefA),
                                                   QM_FIELD(T, KeyRefB));
};

struct OneKeyData {
    // Four quick call slots; an entry with Call_ID 0 calls no one.
    std::array<QuickCallEntry, 4> Q_Call;
    std::array<StateTextEntry, 32> S_Content;
    std::array<OneKeyEntry, 18> OneKeys;

    bool operator==(const OneKeyData&) const = default;
};

// Lists the three arrays in declaration order; each element type has its own Layout specialization
// above.
template <>
struct Layout<OneKeyData> {
    using T = OneKeyData;
    static constexpr auto fields = std::make_tuple(QM_FIELD(T, Q_Call), QM_FIELD(T, S_Content),
                                                   QM_FIELD(T, OneKeys));
};

} // namespace qm
