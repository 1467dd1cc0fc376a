#pragma once
// A code plug, an image and a transfer plan for one encode or decode, with a
// scripted user interface that records the codec's messages.

#include "codeplug/data_set.h"
#include "support/shown_texts.h"
#include "radio/image/codec_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qm::test {

inline constexpr int NameCodePage = 936;
inline constexpr int AnsiCodePage = 1252;

class CodecFixture : public ::testing::Test {
protected:
    std::unique_ptr<DataSet> data = makeDataSet();
    RadioImage image;
    UnitMap plan;
    BlockMarkingState marking;
    BlockMarker marker{marksInto(plan), marking};
    ScriptedUi ui;
    TransferObjSel sel{0, 1};  // "Other Data"
    CommLog log;
    bool logging = false;

    EncodeContext encodeContext() { return {*data, image, marker, NameCodePage, ui, sel}; }
    DecodeContext decodeContext() { return {*data, image, NameCodePage, AnsiCodePage, ui, sel, logging ? &log : nullptr}; }
    // The messages shown so far.
    std::vector<std::u16string> shown() const { return shownTexts(ui); }
    void run(void (*encoder)(EncodeContext&))
    {
        auto ctx = encodeContext();
        encoder(ctx);
    }
    void run(void (*decoder)(DecodeContext&))
    {
        auto ctx = decodeContext();
        decoder(ctx);
    }

    std::vector<std::uint8_t> bytes(std::uint32_t address, std::uint32_t length) const
    {
        auto b = image.bytes(address, length);
        return {b.begin(), b.end()};
    }
    void putBytes(std::uint32_t address, std::initializer_list<std::uint8_t> values)
    {
        for (std::uint8_t v : values)
            image.put(address++, v);
    }
    // Marked units of the plan, as addresses.
    std::vector<std::uint32_t> markedAddresses() const
    {
        std::vector<std::uint32_t> out;
        auto e = plan.entries();
        for (std::uint32_t u = 0; u < e.size(); ++u)
            if (e[u])
                out.push_back(u * UnitSize);
        return out;
    }
    bool marked(std::uint32_t address) const { return plan.entries()[address / UnitSize] != 0; }
};

} // namespace qm::test
