// Encode and decode of a full code plug: 4,000 channels, 250 zones of 250
// members, 250 radio IDs, 128 address-book entries, 100 prepared SMS and
// 101 FM channels. Target: under 100 ms each.

#include "app/program_context.h"
#include "codeplug/defaults.h"
#include "radio/image/whole_image.h"

#include <benchmark/benchmark.h>

#include <string>

namespace qm {
namespace {

constexpr int NameCodePage = 936;

// Answers every message box without showing it.
class QuietUi : public UserInterface {
public:
    Answer message(std::u16string_view, Buttons, Icon, std::u16string_view) override { return Answer::Ok; }
    std::optional<std::filesystem::path> chooseOpenFile(std::u16string_view, std::u16string_view,
                                                        const std::filesystem::path&) override
    {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseSaveFile(std::u16string_view, std::u16string_view,
                                                        const std::filesystem::path&) override
    {
        return std::nullopt;
    }
    void progress(int, std::u16string_view) override {}
    void progressDone() override {}
};

std::u16string numbered(std::u16string_view prefix, int n)
{
    std::u16string s(prefix);
    for (char c : std::to_string(n))
        s.push_back(static_cast<char16_t>(c));
    return s;
}

void fillCodePlug(DataSet& d)
{
    for (int i = 0; i < ChannelCount; ++i) {
        ChannelData& c = d.Channels[i];
        c.ID = static_cast<std::int16_t>(i + 1);
        c.Valid = 1;
        c.RX_Fre = 400 + i * 0.0125;
        c.Offset_Fre = 5;
        c.Dup = 1;
        c.Type = static_cast<std::int16_t>(i % 2);
        c.GroupID = static_cast<std::int16_t>(1 + i % 250);
        c.Name.assign(numbered(u"Channel ", i + 1));
    }
    for (int i = 0; i < ZoneCount; ++i) {
        ZoneData& z = d.Zones[i];
        z.Valid = 1;
        z.CHs = ZoneData::MaxMembers;
        for (int k = 0; k < z.CHs; ++k)
            z.CH_Index[k] = static_cast<std::int16_t>((i * 16 + k) % ChannelRows);
        z.CurWorkCH = z.CH_Index[0];
        z.CurWorkCH_Sub = z.CH_Index[1];
        z.ZoneName.assign(numbered(u"Zone ", i + 1));
    }
    for (int i = 0; i < RadioIdCount; ++i) {
        d.RadioIDs[i].Valid = 1;
        d.RadioIDs[i].Code = 1000000 + i;
        d.RadioIDs[i].Name.assign(numbered(u"Radio ", i + 1));
    }
    for (int i = 0; i < AddressBookCount; ++i) {
        d.AddressBook[i].Valid = 1;
        d.AddressBook[i].CallID.assign(numbered(u"5550", i));
        d.AddressBook[i].Num = static_cast<std::int16_t>(d.AddressBook[i].CallID.text().size());
        d.AddressBook[i].CBName.assign(numbered(u"Book ", i + 1));
    }
    for (int i = 0; i < SmsCount; ++i) {
        PreSMSData& m = d.preparedSms()[i];
        m.Valid = 1;
        m.Context.assign(numbered(u"A prepared message of some length, number ", i + 1));
    }
    for (int i = 0; i < FmCount; ++i) {
        d.FM[i].Valid = 1;
        d.FM[i].Scan = 1;
        d.FM[i].RxFre = 76 + i * 0.3;
    }
}

struct Setup {
    ProgramContext ctx;
    RadioImage image;
    UnitMap plan;
    QuietUi ui;

    Setup()
    {
        initAllData(ctx);
        fillCodePlug(*ctx.working);
    }
    bool encode()
    {
        image.clear();
        plan.clear();
        return encodeForWrite(ctx, image, marksInto(plan), {0, 1}, NameCodePage, ui);
    }
};

void BM_EncodeFullCodePlug(benchmark::State& state)
{
    Setup s;
    for (auto _ : state) {
        if (!s.encode())
            state.SkipWithError("encode failed");
    }
}
BENCHMARK(BM_EncodeFullCodePlug)->Unit(benchmark::kMillisecond);

// The end of a read: the decode into a scratch copy of the working data
// and its commit.
void BM_DecodeFullCodePlug(benchmark::State& state)
{
    Setup s;
    s.encode();
    RadioBand band{u"UHF{400 - 480 MHz}", 0};
    for (auto _ : state) {
        if (!decodeRadioRead(s.ctx, s.image, band, {0, 1}, NameCodePage, s.ui))
            state.SkipWithError("decode failed");
    }
}
BENCHMARK(BM_DecodeFullCodePlug)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm
