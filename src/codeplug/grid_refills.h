#pragma once
// The list grids that an edit left out of date. The data functions only
// collect them; the command that called them refills each grid once, when
// it is done.

#include "codeplug/list_type.h"

#include <cstdint>

namespace qm {

class GridRefills {
public:
    GridRefills() = default;

    void add(int listType)
    {
        if (listType >= 0 && listType < ListTypeCount)
            bits_ |= 1u << listType;
    }
    bool contains(int listType) const { return listType >= 0 && listType < ListTypeCount && (bits_ >> listType & 1u); }
    bool empty() const { return bits_ == 0; }

    GridRefills& operator|=(GridRefills other)
    {
        bits_ |= other.bits_;
        return *this;
    }
    bool operator==(const GridRefills&) const = default;

    // Calls f(listType) for each grid, in list type order.
    template <class F>
    void forEach(F&& f) const
    {
        for (int t = 0; t < ListTypeCount; ++t)
            if (contains(t))
                f(t);
    }

private:
    std::uint32_t bits_ = 0;
};

inline GridRefills refillOf(int listType)
{
    GridRefills r;
    r.add(listType);
    return r;
}

} // namespace qm
