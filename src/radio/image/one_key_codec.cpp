#include "radio/image/one_key_codec.h"

#include "radio/image/radio_areas.h"
#include "radio/image/record_io.h"

namespace qm {

namespace {

// Call kinds of a key whose content is a prepared SMS or a one-touch text.
constexpr int MessageCall = 4;
constexpr int TextCall = 6;
constexpr int LastText = 31;
constexpr int LastMessage = SmsCount - 1;
// The largest contact number a key stores, and the largest stored value
// read back as one.
constexpr int LastContactNumber = ContactCount;
constexpr int LastContactStored = ContactCount - 1;
constexpr std::uint32_t TextBytes = 31;

// The last entry number a quick call of each kind (DTMF, 2-tone, 5-tone)
// may name, stored one below; other kinds name none.
int lastQuickCallStored(int kind)
{
    switch (kind) {
    case 1: return 15;
    case 2: return 23;
    case 3: return 99;
    default: return -1;
    }
}

template <class IO>
void quickCall(IO& io, QuickCallEntry& q)
{
    io.byte(0, q.Kind);
    io.listIndex(1, 255, lastQuickCallStored(q.Kind), q.Call_ID);
}

// The last content number a key's call kind names, stored one below; -1
// for kinds whose content number the radio does not give back.
int lastContentStored(int callKind)
{
    return callKind == MessageCall ? LastMessage : callKind == TextCall ? LastText : -1;
}

template <class IO>
void key(IO& io, OneKeyEntry& k)
{
    io.byte(0, k.Kind);
    io.byte(1, k.MenuType);
    io.listIndex(2, 255, 1, k.CallAttr);
    io.listIndex(3, 255, 5, k.CallKind);
    io.indexLong(4, LastContactNumber, LastContactStored, k.CallList);
    const int lastContent = lastContentStored(k.CallKind);
    if (!IO::reading || lastContent >= 0)
        io.listIndex(8, 255, lastContent, k.Content_ID);
}

// The content a key names, as it is written: a prepared SMS or one-touch
// text that is not in use is none.
std::int16_t checkedContent(const DataSet& d, const OneKeyData& keys, const OneKeyEntry& k)
{
    int v = k.Content_ID - 1;
    if (v >= 0 && k.CallKind == MessageCall && !(v <= LastMessage && inUse(d.preparedSms()[v].Valid)))
        v = -1;
    if (v >= 0 && k.CallKind == TextCall && !(v <= LastText && inUse(keys.S_Content[v].Valid)))
        v = -1;
    return static_cast<std::int16_t>(v + 1);
}

} // namespace

void setCommDataByOneKey(EncodeContext& ctx)
{
    OneKeyData keys = ctx.data.Globe.OneKey;
    for (int q = 0; q < static_cast<int>(keys.Q_Call.size()); ++q) {
        RecordWriter writer(ctx, area::QuickCalls.address(q));
        quickCall(writer, keys.Q_Call[q]);
    }
    for (int t = 0; t < static_cast<int>(keys.S_Content.size()); ++t) {
        StateTextEntry& text = keys.S_Content[t];
        ctx.image.orBit(area::OneTouchTextInUse.address, t, text.Valid > 0);
        std::uint32_t slot = area::OneTouchTexts.address(t);
        setStrToCommData(ctx.image.all(), slot, text.Valid > 0 ? text.Content.text() : std::u16string(), TextBytes,
                         ctx.codePage);
        ctx.image.put(slot + TextBytes, 0);
    }
    for (int k = 0; k < static_cast<int>(keys.OneKeys.size()); ++k) {
        OneKeyEntry& entry = keys.OneKeys[k];
        entry.Content_ID = checkedContent(ctx.data, keys, entry);
        RecordWriter writer(ctx, area::OneTouchKeys.address(k));
        key(writer, entry);
    }
    ctx.marker.markArea(BlockArea::OneTouchKeys, area::OneTouchArea.address, area::OneTouchArea.length);
    ctx.marker.markArea(BlockArea::OneTouchKeys, area::OneTouchTextInUse.address, area::OneTouchTextInUse.length);
}

void getOneKeyFromCommData(DecodeContext& ctx)
{
    auto showAt = [&ctx](int i) {
        ctx.position.areas(i, {{area::QuickCalls.address(i), area::QuickCalls.size},
                               {area::OneTouchTexts.address(i), area::OneTouchTexts.size},
                               {area::OneTouchKeys.address(i), area::OneTouchKeys.size}});
    };
    OneKeyData keys = ctx.data.Globe.OneKey;
    for (int q = 0; q < static_cast<int>(keys.Q_Call.size()); ++q) {
        showAt(q);
        RecordReader reader(ctx, area::QuickCalls.address(q));
        quickCall(reader, keys.Q_Call[q]);
    }
    for (int t = 0; t < static_cast<int>(keys.S_Content.size()); ++t) {
        showAt(t);
        StateTextEntry& text = keys.S_Content[t];
        text.Valid = ctx.image.bit(area::OneTouchTextInUse.address, t) ? 1 : 0;
        if (text.Valid == 0) {
            text.Content.assign(u"");
            continue;
        }
        std::u16string s = getStrFromCommData(ctx.image.all(), area::OneTouchTexts.address(t),
                                              area::OneTouchTexts.size, ctx.codePage);
        if (s.empty())
            text.Valid = 0;
        else
            text.Content.assignWithNul(s);
    }
    for (int k = 0; k < static_cast<int>(keys.OneKeys.size()); ++k) {
        showAt(k);
        RecordReader reader(ctx, area::OneTouchKeys.address(k));
        key(reader, keys.OneKeys[k]);
    }
    ctx.data.Globe.OneKey = keys;
}

void fitOneKeys(FitContext& ctx)
{
    OneKeyData& keys = ctx.data.Globe.OneKey;
    RecordFitter fitter(ctx.ansiCodePage);
    for (QuickCallEntry& q : keys.Q_Call)
        quickCall(fitter, q);
    for (OneKeyEntry& k : keys.OneKeys)
        key(fitter, k);
}

} // namespace qm
